#pragma once
#include "engine/Color.h"
#include "engine/MenuItem.h"

namespace engine {
class Action;
class Sprite;
}  // namespace engine

namespace ccx {

// The button of every screen: a sprite menu item from one picture, with press feedback, an optional
// repeat guard against double taps, and a grey look while disabled. Colour and opacity cascade to
// the picture and to any labels added as children.
class CCxMenuItemSprite : public engine::MenuItemSprite {
public:
    enum PressMode { PRESS_MODE_FIXED = 0, PRESS_MODE_ZOOM = 1, PRESS_MODE_TINT = 2, PRESS_MODE_CUSTOM = 3 };

    // Tag of every press and release action the item runs.
    static constexpr int PRESS_ACTION_TAG = 0x1FFFFFFE;
    // An action-node tag that selects the normal picture.
    static constexpr int ACTION_NODE_NORMAL_IMAGE = 0x1FFFFFFD;

    static CCxMenuItemSprite* create(engine::Node* normal, const Callback& callback);
    static CCxMenuItemSprite* create(engine::Node* normal);
    ~CCxMenuItemSprite() override;
    bool initWithNormalSprite(engine::Node* normal, const Callback& callback);

    void setFixedMode();
    void setZoomMode(float duration, float scale);
    void setTintMode(float duration, const engine::Color3B& color);
    // Either action may be null; the item keeps both and runs a fresh clone at each press or release.
    void setCustomMode(engine::Action* selectedAction, engine::Action* unselectedAction);
    // Seconds during which the item ignores activation and press feedback after each activation;
    // 0 or less: none.
    void setRepeatPeriod(float seconds) { m_repeatPeriod = seconds; }
    // -1: the item itself; ACTION_NODE_NORMAL_IMAGE: its picture; else the child with that tag
    // (the item itself when there is none).
    void setActionNodeTag(int tag) { m_actionNodeTag = tag; }
    void setDisabledColor(const engine::Color3B& color) { m_disabledColor = color; }

    void activate() override;
    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

    // Ends the repeat guard.
    void onEnableForRepeat(float dt);

protected:
    CCxMenuItemSprite() = default;

    float m_repeatPeriod = 0;
    bool m_enabledForRepeat = true;
    engine::Color3B m_disabledColor = engine::Color3B::GRAY;
    int m_pressMode = PRESS_MODE_ZOOM;
    int m_actionNodeTag = -1;
    float m_actionDuration = 0.1f;
    float m_zoomScale = 1.2f;
    float m_originalScale = 1.0f;
    engine::Color3B m_tintColor = engine::Color3B::WHITE;
    engine::Color3B m_originalColor = engine::Color3B::WHITE;
    engine::Action* m_customSelectedAction = nullptr;    // retained
    engine::Action* m_customUnselectedAction = nullptr;  // retained

private:
    engine::Node* getActionNode();
    void runPressAction(engine::Node* node, engine::Action* action);
};

// Sets the callback of `parent`'s child with `tag` when that child is a menu item.
void MenuItem_setCallback(engine::Node* parent, int tag, const engine::MenuItem::Callback& callback);

// `parent`'s child with `tag` as a T, or null when absent or of another type.
template <typename T>
T* Node_getChild(engine::Node* parent, int tag) {
    return parent ? dynamic_cast<T*>(parent->getChildByTag(tag)) : nullptr;
}

extern template engine::Node* Node_getChild<engine::Node>(engine::Node*, int);
extern template engine::MenuItem* Node_getChild<engine::MenuItem>(engine::Node*, int);
extern template engine::Sprite* Node_getChild<engine::Sprite>(engine::Node*, int);
extern template CCxMenuItemSprite* Node_getChild<CCxMenuItemSprite>(engine::Node*, int);

}  // namespace ccx
