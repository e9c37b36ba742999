#pragma once
#include <functional>
#include <vector>

#include "engine/Node.h"

namespace engine {

// A node that a Menu can press. The menu calls selected() when a finger comes onto the item,
// unselected() when it leaves or lifts, and activate() when it lifts on the item.
// Colour and opacity cascade to the item's children.
class MenuItem : public Node {
public:
    using Callback = std::function<void(Ref* sender)>;

    static MenuItem* create(const Callback& callback = Callback());
    bool initWithCallback(const Callback& callback);

    void setCallback(const Callback& callback) { m_callback = callback; }

    // Calls the callback with the item as sender when the item is enabled and a callback is set.
    // Visibility plays no part. The callback may remove the item, its menu or the whole scene.
    virtual void activate();
    virtual void selected();
    virtual void unselected();
    bool isSelected() const { return m_selected; }

    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }

    // The item's rectangle in its parent's space, ignoring rotation and scale.
    Rect rect() const;

protected:
    MenuItem() = default;

private:
    Callback m_callback;
    bool m_selected = false;
    bool m_enabled = true;
};

// A menu item made of pictures: the normal one always, a selected and a disabled one optionally.
// The normal picture sits at (0, 0) with anchor (0, 0) and gives the item its content size.
class MenuItemSprite : public MenuItem {
public:
    static MenuItemSprite* create(Node* normal, Node* selected = nullptr, Node* disabled = nullptr,
                                  const Callback& callback = Callback());
    bool initWithNormalSprite(Node* normal, Node* selected, Node* disabled, const Callback& callback);

    Node* getNormalImage() const { return m_normalImage; }

    void selected() override;
    void unselected() override;
    // Sets the enabled state and shows the picture that goes with it.
    void setEnabled(bool enabled) override;

protected:
    MenuItemSprite() = default;

private:
    void setImage(Node*& slot, Node* image);
    void updateImagesVisibility();

    Node* m_normalImage = nullptr;
    Node* m_selectedImage = nullptr;
    Node* m_disabledImage = nullptr;
};

// A menu item that cycles through sub-items; only the selected sub-item is shown (as its only child,
// with its lower-left corner at the toggle's origin). activate() advances the index first, wrapping
// round, and then calls the callback, so the callback sees the new index.
class MenuItemToggle : public MenuItem {
public:
    template <typename... Items>
    static MenuItemToggle* create(const Callback& callback, Items*... items) {
        return createWithItems(callback, std::vector<MenuItem*>{items...});
    }
    static MenuItemToggle* createWithItems(const Callback& callback, const std::vector<MenuItem*>& items);
    ~MenuItemToggle() override;
    bool initWithItems(const Callback& callback, const std::vector<MenuItem*>& items);

    // Indices outside the sub-items are ignored.
    void setSelectedIndex(unsigned index);
    unsigned getSelectedIndex() const { return m_selectedIndex; }
    MenuItem* getSelectedItem() const;

    void activate() override;
    void selected() override;
    void unselected() override;
    // Also enables or disables every sub-item.
    void setEnabled(bool enabled) override;
    // Also cleans up the sub-items not shown: they are out of the tree, and an action a hidden
    // sub-item still holds (a press feedback cut short by the switch) would keep it alive for ever.
    void cleanup() override;

protected:
    MenuItemToggle() = default;

private:
    std::vector<MenuItem*> m_subItems;  // retained
    unsigned m_selectedIndex = 0;
};

}  // namespace engine
