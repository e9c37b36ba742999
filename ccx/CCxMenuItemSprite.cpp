/*
 * Gives a menu item press feedback by running actions on a chosen node, and blocks quick repeats
 * with a timer. selected remembers the node's resting scale or colour and starts the press action;
 * unselected starts the way back to those values. Both actions carry PRESS_ACTION_TAG, so a new
 * one can find and stop the one before. activate runs the callback first, then closes the guard
 * m_enabledForRepeat, which selected and activate test, until the scheduled onEnableForRepeat
 * opens it again.
 */
#include "ccx/CCxMenuItemSprite.h"

#include "engine/ActionsInterval.h"
#include "engine/Sprite.h"

namespace ccx {

namespace {
const char* const kRepeatKey = "ccx_menu_item_repeat";
}

CCxMenuItemSprite* CCxMenuItemSprite::create(engine::Node* normal, const Callback& callback) {
    CCxMenuItemSprite* item = new CCxMenuItemSprite();
    if (item->initWithNormalSprite(normal, callback)) {
        item->autorelease();
        return item;
    }
    delete item;
    return nullptr;
}

CCxMenuItemSprite* CCxMenuItemSprite::create(engine::Node* normal) {
    return create(normal, Callback());
}

CCxMenuItemSprite::~CCxMenuItemSprite() {
    engine::safeRelease(m_customSelectedAction);
    engine::safeRelease(m_customUnselectedAction);
}

bool CCxMenuItemSprite::initWithNormalSprite(engine::Node* normal, const Callback& callback) {
    // No selected or disabled picture is passed; both looks come from actions and colours instead.
    return MenuItemSprite::initWithNormalSprite(normal, nullptr, nullptr, callback);
}

void CCxMenuItemSprite::setFixedMode() {
    m_pressMode = PRESS_MODE_FIXED;
}

void CCxMenuItemSprite::setZoomMode(float duration, float scale) {
    m_pressMode = PRESS_MODE_ZOOM;
    m_actionDuration = duration;
    m_zoomScale = scale;
}

void CCxMenuItemSprite::setTintMode(float duration, const engine::Color3B& color) {
    m_pressMode = PRESS_MODE_TINT;
    m_actionDuration = duration;
    m_tintColor = color;
}

void CCxMenuItemSprite::setCustomMode(engine::Action* selectedAction, engine::Action* unselectedAction) {
    m_pressMode = PRESS_MODE_CUSTOM;
    engine::assignRetained(m_customSelectedAction, selectedAction);
    engine::assignRetained(m_customUnselectedAction, unselectedAction);
}

engine::Node* CCxMenuItemSprite::getActionNode() {
    engine::Node* node = this;
    if (m_actionNodeTag == ACTION_NODE_NORMAL_IMAGE) node = getNormalImage();
    else if (m_actionNodeTag != -1) node = getChildByTag(m_actionNodeTag);
    // Falls back to the item, so callers get a node even when the picture or tagged child is
    // absent.
    return node ? node : this;
}

void CCxMenuItemSprite::runPressAction(engine::Node* node, engine::Action* action) {
    // Null means no feedback, as in fixed mode or a custom mode without that action.
    if (!action) return;
    action->setTag(PRESS_ACTION_TAG);
    node->runAction(action);
}

void CCxMenuItemSprite::selected() {
    MenuItemSprite::selected();
    if (!isEnabled() || !m_enabledForRepeat) return;
    engine::Node* node = getActionNode();
    // With scale 1 and zoom 1.2, a press during the release at 1.1 still aims at 1.2, not 1.1 *
    // 1.2 = 1.32.
    if (node->getActionByTag(PRESS_ACTION_TAG)) {
        // A release still runs: press again from the values remembered at the first press.
        node->stopActionByTag(PRESS_ACTION_TAG);
    } else if (m_pressMode == PRESS_MODE_ZOOM) {
        m_originalScale = node->getScale();
    } else if (m_pressMode == PRESS_MODE_TINT) {
        m_originalColor = node->getColor();
    }
    engine::Action* action = nullptr;
    if (m_pressMode == PRESS_MODE_ZOOM) {
        action = engine::ScaleTo::create(m_actionDuration, m_originalScale * m_zoomScale);
    } else if (m_pressMode == PRESS_MODE_TINT) {
        action = engine::TintTo::create(m_actionDuration, m_tintColor);
    } else if (m_pressMode == PRESS_MODE_CUSTOM && m_customSelectedAction) {
        // The stored action serves as a template, since a running action holds its own target and
        // progress.
        action = m_customSelectedAction->clone();
    }
    runPressAction(node, action);
}

void CCxMenuItemSprite::unselected() {
    MenuItemSprite::unselected();
    engine::Node* node = getActionNode();
    // Stopped first, so that press and release do not both drive the node's scale or colour.
    node->stopActionByTag(PRESS_ACTION_TAG);
    engine::Action* action = nullptr;
    if (m_pressMode == PRESS_MODE_ZOOM) {
        action = engine::ScaleTo::create(m_actionDuration, m_originalScale);
    } else if (m_pressMode == PRESS_MODE_TINT) {
        action = engine::TintTo::create(m_actionDuration, m_originalColor);
    } else if (m_pressMode == PRESS_MODE_CUSTOM && m_customUnselectedAction) {
        action = m_customUnselectedAction->clone();
    }
    runPressAction(node, action);
}

void CCxMenuItemSprite::activate() {
    if (!isEnabled() || !m_enabledForRepeat) return;
    // The callback may drop the last reference to this item.
    retain();
    MenuItemSprite::activate();
    if (m_repeatPeriod > 0) {
        // onEnableForRepeat is public and may have opened the guard early; dropping the old timer
        // gives the new guard its full period.
        unschedule(kRepeatKey);
        m_enabledForRepeat = false;
        scheduleOnce([this](float dt) { onEnableForRepeat(dt); }, m_repeatPeriod, kRepeatKey);
    }
    release();
}

void CCxMenuItemSprite::onEnableForRepeat(float) {
    m_enabledForRepeat = true;
}

void CCxMenuItemSprite::setEnabled(bool enabled) {
    // Only a change of state touches the colour: disabling twice must not take the grey for the
    // colour to restore, and enabling an enabled item keeps its colour.
    const bool changed = enabled != isEnabled();
    MenuItemSprite::setEnabled(enabled);
    if (!changed) return;
    if (enabled) {
        setColor(m_originalColor);
    } else {
        m_originalColor = getColor();
        setColor(m_disabledColor);
    }
}

void MenuItem_setCallback(engine::Node* parent, int tag, const engine::MenuItem::Callback& callback) {
    if (engine::MenuItem* item = Node_getChild<engine::MenuItem>(parent, tag)) item->setCallback(callback);
}

// These pair with the `extern template` lines in the header, which keep including files from
// instantiating the same types themselves; a type listed there needs its definition here.
template engine::Node* Node_getChild<engine::Node>(engine::Node*, int);
template engine::MenuItem* Node_getChild<engine::MenuItem>(engine::Node*, int);
template engine::Sprite* Node_getChild<engine::Sprite>(engine::Node*, int);
template CCxMenuItemSprite* Node_getChild<CCxMenuItemSprite>(engine::Node*, int);

}  // namespace ccx
