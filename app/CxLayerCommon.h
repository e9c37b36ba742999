#pragma once
#include "ccx/CCxLayerTouchable.h"
#include "engine/Color.h"

namespace engine {
class EventListenerKeyboard;
class LayerColor;
class Menu;
class Sprite;
}  // namespace engine

namespace ccx {
class CCxMenuItemSprite;
}

// The base of every full-screen layer of the game. It claims every touch so nothing below it gets
// one, owns one menu for its buttons, routes the back key to a chosen button and is switched on and
// off as a whole. The back key is handled from the first setEnable(true) on; leaving the scene graph
// switches everything off.
class CxLayerCommon : public ccx::CCxLayerTouchable {
public:
    static constexpr int kMenuZOrder = 100;
    static constexpr int kMenuTag = 30001;

    static CxLayerCommon* create();
    ~CxLayerCommon() override;

    bool init() override;
    void onExit() override;

    // The menu, the touch blocking (when the layer blocks touches) and the back key (when the layer
    // handles keys) together.
    virtual void setEnable(bool enable);
    virtual bool isEnableScreenTouch();
    virtual bool isEnableKey();
    // Activates the back-key button as if it had been tapped; nothing without one.
    virtual void onKeyBack();

    // Enabling creates the back-key listener (fixed priority 1) unless there is one; disabling
    // removes it.
    void setKeyboardListenerEnabled(bool enable);

    // A picture from the sprite frame `frameName`, coloured with the colour's red, green and blue and
    // the alpha as opacity, stretched over the window, added at z + 1. An empty sprite when the frame
    // is missing (CxHelper::createSprite); null for a null name.
    engine::Sprite* createBackgroundSprite(const char* frameName, const engine::Color4B& colour, int z);
    // A window-sized solid colour layer, added at z + 1.
    engine::LayerColor* createBackgroundColor(const engine::Color4B& colour, int z);

    engine::Menu* m_menu = nullptr;                       // child at z 100, tag 30001
    ccx::CCxMenuItemSprite* m_backKeyItem = nullptr;       // set by subclasses; not owned
    engine::EventListenerKeyboard* m_keyListener = nullptr;  // retained while the back key is handled

protected:
    CxLayerCommon() = default;
};
