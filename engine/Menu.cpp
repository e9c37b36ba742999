/*
 * Turns one touch at a time into selected, unselected and activate calls on the menu's items. The
 * listener set up in init feeds the four touch handlers, which share m_tracking and
 * m_selectedItem: began claims a touch, moved shifts the selection, and ended or cancelled clears
 * both. The selected item is held by a reference that takeSelectedItem hands to its caller, so an
 * item can leave the menu in mid-touch without leaving a dangling pointer.
 */
#include "engine/Menu.h"

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListener.h"
#include "engine/MenuItem.h"
#include "engine/Touch.h"

namespace engine {

Menu* Menu::create() {
    Menu* menu = new Menu();
    if (menu->init()) {
        menu->autorelease();
        return menu;
    }
    delete menu;
    return nullptr;
}

Menu::~Menu() {
    safeRelease(m_selectedItem);
}

bool Menu::init() {
    Director* director = Director::getInstance();
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(director->getWinSize());
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);

    EventListenerTouchOneByOne* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    // The callbacks capture a raw this. The listener is registered for this node, and the Node
    // destructor removes the listeners of its target.
    listener->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
    listener->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
    listener->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
    listener->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
    director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    return true;
}

bool Menu::isShownInTree() const {
    for (const Node* n = this; n; n = n->getParent()) {
        if (!n->isVisible()) return false;
    }
    return true;
}

MenuItem* Menu::getItemForTouch(const Touch* touch) const {
    const auto& children = getChildren();
    // Children are kept in drawing order: the last one is drawn on top.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        // Children that are not menu items are allowed; they are skipped here and do not block an
        // item below them.
        MenuItem* item = dynamic_cast<MenuItem*>(*it);
        if (!item || !item->isVisible() || !item->isEnabled()) continue;
        // Item space starts at the lower-left corner of the content whatever the anchor is, so the
        // hit box runs from (0, 0) to the content size.
        const Vec2 local = item->convertToNodeSpace(touch->getLocation());
        if (Rect(Vec2::ZERO, item->getContentSize()).containsPoint(local)) return item;
    }
    return nullptr;
}

void Menu::setSelectedItem(MenuItem* item) {
    assignRetained(m_selectedItem, item);
}

// Passes the reference on without releasing it: a caller that gets an item must release it.
// Tracking ends even when no item was selected.
MenuItem* Menu::takeSelectedItem() {
    MenuItem* item = m_selectedItem;
    m_selectedItem = nullptr;
    m_tracking = false;
    return item;
}

bool Menu::onTouchBegan(Touch* touch, Event*) {
    if (!m_enabled || m_tracking || !isShownInTree()) return false;
    MenuItem* item = getItemForTouch(touch);
    if (!item) return false;
    m_tracking = true;
    setSelectedItem(item);
    item->selected();
    return true;
}

void Menu::onTouchMoved(Touch* touch, Event*) {
    if (!m_tracking) return;
    MenuItem* item = getItemForTouch(touch);
    // Also covers a finger that stays off the items, where both are null. Tracking goes on there,
    // so sliding back onto an item selects it again.
    if (item == m_selectedItem) return;
    if (m_selectedItem) m_selectedItem->unselected();
    setSelectedItem(item);
    if (item) item->selected();
}

void Menu::onTouchEnded(Touch*, Event*) {
    if (!m_tracking) return;
    // The activation may remove this menu, its layer or the scene: keep both alive until done.
    retain();
    // The members are cleared before the callback runs, so an onExit or removeChild that it
    // triggers finds no selection to release a second time.
    if (MenuItem* item = takeSelectedItem()) {
        // Must come before activate: a toggle switches its sub-item there, and the one that got
        // selected() has to be the one that gets unselected().
        item->unselected();
        item->activate();
        item->release();
    }
    release();
}

void Menu::onTouchCancelled(Touch*, Event*) {
    if (!m_tracking) return;
    if (MenuItem* item = takeSelectedItem()) {
        item->unselected();
        item->release();
    }
}

void Menu::removeChild(Node* child, bool cleanup) {
    // Only the reference is dropped. m_tracking stays set, so the same touch can still move on to
    // another item.
    if (child && child == m_selectedItem) {
        m_selectedItem->release();
        m_selectedItem = nullptr;
    }
    Node::removeChild(child, cleanup);
}

void Menu::onExit() {
    // A touch tracked while leaving the scene graph never ends here: drop it.
    if (MenuItem* item = takeSelectedItem()) {
        item->unselected();
        item->release();
    }
    Node::onExit();
}

}  // namespace engine
