/*
 * Gives a full-screen layer its touch blocking, its menu and its back key, with setEnable
 * switching the three together. init blocks touches and adds the menu, while the key listener is
 * made later, on the first enabling. A back key press goes from the listener through onKeyBack to
 * the chosen menu item.
 */
#include "app/CxLayerCommon.h"

#include "app/CxHelper.h"
#include "ccx/CCxMenuItemSprite.h"
#include "ccx/CCxUtilScreen.h"
#include "engine/Director.h"
#include "engine/Event.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListener.h"
#include "engine/LayerColor.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"

namespace {

// The back key's listener comes after the scene-graph listeners.
constexpr int kKeyListenerPriority = 1;

}  // namespace

CxLayerCommon* CxLayerCommon::create() {
    CxLayerCommon* layer = new (std::nothrow) CxLayerCommon();
    if (layer && layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

CxLayerCommon::~CxLayerCommon() {
    // The listener's callback holds a plain pointer to this layer, so it must not outlive it.
    setKeyboardListenerEnabled(false);
}

bool CxLayerCommon::init() {
    if (!ccx::CCxLayerTouchable::init()) return false;
    // Both questions are virtual, so a subclass's answer already counts here and must not depend
    // on what its own init sets up later.
    if (isEnableScreenTouch()) {
        m_touchAnywhere = true;
        setTouchListenerEnabled(true);
    }
    m_menu = engine::Menu::create();
    if (!m_menu) return false;
    m_menu->setPosition(0, 0);
    addChild(m_menu, kMenuZOrder, kMenuTag);
    return true;
}

void CxLayerCommon::onExit() {
    setEnable(false);
    ccx::CCxLayerTouchable::onExit();
}

void CxLayerCommon::setEnable(bool enable) {
    // Needs the menu made by init, so this must not be called earlier.
    m_menu->setEnabled(enable);
    if (isEnableScreenTouch()) setTouchListenerEnabled(enable);
    if (isEnableKey()) setKeyboardListenerEnabled(enable);
}

bool CxLayerCommon::isEnableScreenTouch() {
    return true;
}

bool CxLayerCommon::isEnableKey() {
    return true;
}

void CxLayerCommon::onKeyBack() {
    if (m_backKeyItem) m_backKeyItem->activate();
}

void CxLayerCommon::setKeyboardListenerEnabled(bool enable) {
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    if (enable && !m_keyListener) {
        m_keyListener = engine::EventListenerKeyboard::create();
        // The layer keeps its own reference so that the same listener can be handed back for
        // removal later.
        m_keyListener->retain();
        m_keyListener->onKeyPressed = [this](engine::EventKeyboard::KeyCode code, engine::Event*) {
            if (code == engine::EventKeyboard::KeyCode::Back) onKeyBack();
        };
        dispatcher->addEventListenerWithFixedPriority(m_keyListener, kKeyListenerPriority);
    } else if (!enable && m_keyListener) {
        dispatcher->removeEventListener(m_keyListener);
        engine::safeRelease(m_keyListener);
    }
}

engine::Sprite* CxLayerCommon::createBackgroundSprite(const char* frameName, const engine::Color4B& colour, int z) {
    engine::Sprite* sprite = frameName ? CxHelper::createSprite(frameName) : nullptr;
    if (!sprite) return nullptr;
    sprite->setColor(engine::Color3B(colour.r, colour.g, colour.b));
    sprite->setOpacity(colour.a);
    ccx::CCxUtilScreen::m_thisGlobal.fitSpriteInWindowShowAll(sprite);
    // The extra 1 places a background asked for at z 0 at 1, still far below the menu at 100.
    addChild(sprite, z + 1);
    return sprite;
}

engine::LayerColor* CxLayerCommon::createBackgroundColor(const engine::Color4B& colour, int z) {
    engine::LayerColor* layer = engine::LayerColor::create(colour);
    if (!layer) return nullptr;
    addChild(layer, z + 1);
    return layer;
}
