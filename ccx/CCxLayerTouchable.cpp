/*
 * Connects a layer to the engine's touch events through one listener whose handlers call the
 * layer's own virtual methods. onTouchBegan decides whether a touch is claimed; the end or cancel
 * of a claimed touch leads to notifyTouchEnd and so to the callback. The listener exists between
 * enabling and disabling, and a non-null m_touchListener is the sign that handling is on.
 */
#include "ccx/CCxLayerTouchable.h"

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListener.h"
#include "engine/Touch.h"

namespace ccx {

CCxLayerTouchable* CCxLayerTouchable::create() {
    CCxLayerTouchable* layer = new CCxLayerTouchable();
    if (layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

CCxLayerTouchable::~CCxLayerTouchable() {
    // The handlers capture `this`, so the listener must be removed before the layer is gone.
    setTouchListenerEnabled(false);
}

void CCxLayerTouchable::setTouchListenerEnabled(bool enable) {
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    if (enable && !m_touchListener) {
        m_touchListener = engine::EventListenerTouchOneByOne::create();
        // The layer keeps its own reference for the later removal; the release at disabling pairs
        // with it.
        m_touchListener->retain();
        m_touchListener->setSwallowTouches(true);
        m_touchListener->onTouchBegan = [this](engine::Touch* t, engine::Event* e) { return onTouchBegan(t, e); };
        m_touchListener->onTouchMoved = [this](engine::Touch* t, engine::Event* e) { onTouchMoved(t, e); };
        m_touchListener->onTouchEnded = [this](engine::Touch* t, engine::Event* e) { onTouchEnded(t, e); };
        m_touchListener->onTouchCancelled = [this](engine::Touch* t, engine::Event* e) { onTouchCancelled(t, e); };
        dispatcher->addEventListenerWithSceneGraphPriority(m_touchListener, this);
    } else if (!enable && m_touchListener) {
        dispatcher->removeEventListener(m_touchListener);
        engine::safeRelease(m_touchListener);
    }
}

bool CCxLayerTouchable::onTouchBegan(engine::Touch* touch, engine::Event*) {
    if (!isVisible()) return false;
    if (m_touchAnywhere) return true;
    const engine::Size& size = getContentSize();
    const engine::Vec2& anchor = getAnchorPoint();
    const engine::Vec2 local = convertToNodeSpaceAnchored(touch->getLocation());
    // The rectangle is laid around the anchor point, the origin of `local`: 100 by 50 with anchor
    // (0.5, 0.5) spans -50..50 and -25..25.
    const engine::Rect rect(-size.width * anchor.x, -size.height * anchor.y, size.width, size.height);
    return rect.containsPoint(local);
}

void CCxLayerTouchable::onTouchMoved(engine::Touch*, engine::Event*) {}

void CCxLayerTouchable::onTouchEnded(engine::Touch*, engine::Event*) {
    notifyTouchEnd();
}

void CCxLayerTouchable::onTouchCancelled(engine::Touch*, engine::Event*) {
    notifyTouchEnd();
}

void CCxLayerTouchable::notifyTouchEnd() {
    // The callback may replace itself or remove this layer.
    const TouchCallback callback = m_touchCallback;
    if (callback) callback(this);
}

void CCxLayerTouchable::onExit() {
    setTouchListenerEnabled(false);
    engine::Layer::onExit();
}

}  // namespace ccx
