#pragma once
#include "engine/Node.h"

namespace engine {

class Event;
class MenuItem;
class Touch;

// A window-sized holder of menu items that turns touches into item presses. Its origin sits at its
// position (the anchor only serves as pivot). It registers one swallowing touch listener at its
// scene-graph priority and tracks one touch at a time:
// - began: refused while the menu is disabled, while the menu or any ancestor is invisible, or while
//   a touch is already tracked; otherwise the topmost visible, enabled item under the finger (higher
//   z first, then the later added; hit-tested in the item's own space through every parent's
//   transform) gets selected() and the touch is claimed; with no such item the touch passes on;
// - moved: when the item under the finger changes, the old one gets unselected(), the new one
//   selected();
// - ended: unselected(), then activate(); cancelled: unselected().
// Items keep their own enabled state. Colour and opacity cascade to the items.
class Menu : public Node {
public:
    static Menu* create();
    ~Menu() override;
    bool init() override;

    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }

    void removeChild(Node* child, bool cleanup = true) override;
    void onExit() override;

protected:
    Menu() = default;

    bool onTouchBegan(Touch* touch, Event* event);
    void onTouchMoved(Touch* touch, Event* event);
    void onTouchEnded(Touch* touch, Event* event);
    void onTouchCancelled(Touch* touch, Event* event);

private:
    MenuItem* getItemForTouch(const Touch* touch) const;
    bool isShownInTree() const;
    // Forgets the tracked touch; returns the item it was on (retained by the caller's reference).
    MenuItem* takeSelectedItem();
    void setSelectedItem(MenuItem* item);

    bool m_enabled = true;
    bool m_tracking = false;
    MenuItem* m_selectedItem = nullptr;  // retained while a touch is tracked on it
};

}  // namespace engine
