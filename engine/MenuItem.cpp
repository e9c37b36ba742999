/*
 * Implements the pressable items: a plain one that runs a callback, one that swaps pictures, and
 * one that cycles through sub-items. The base class keeps the enabled and selected flags and the
 * callback; the derived classes call its version first and then bring their children in line with
 * the new state. Each create function deletes the object when its init fails and otherwise returns
 * it autoreleased, so a caller that wants to keep it must retain it or add it to a parent.
 */
#include "engine/MenuItem.h"

namespace engine {

// --- MenuItem

MenuItem* MenuItem::create(const Callback& callback) {
    MenuItem* item = new MenuItem();
    if (item->initWithCallback(callback)) {
        item->autorelease();
        return item;
    }
    delete item;
    return nullptr;
}

bool MenuItem::initWithCallback(const Callback& callback) {
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    m_callback = callback;
    m_enabled = true;
    m_selected = false;
    return true;
}

void MenuItem::activate() {
    if (!m_enabled || !m_callback) return;
    // The callback may replace itself or drop the last reference to this item.
    const Callback callback = m_callback;
    // Balanced by the release below, after which this item may be gone, so no member may be
    // touched from there on.
    retain();
    callback(this);
    release();
}

void MenuItem::selected() {
    m_selected = true;
}

void MenuItem::unselected() {
    m_selected = false;
}

void MenuItem::setEnabled(bool enabled) {
    m_enabled = enabled;
}

// Subtracts the anchor offset from the position: position (100, 50), size 40 x 20 and anchor (0.5,
// 0.5) give an origin of (80, 40).
Rect MenuItem::rect() const {
    const Vec2 anchor = getAnchorPointInPoints();
    return Rect(getPosition() - anchor, getContentSize());
}

// --- MenuItemSprite

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled, const Callback& callback) {
    MenuItemSprite* item = new MenuItemSprite();
    if (item->initWithNormalSprite(normal, selected, disabled, callback)) {
        item->autorelease();
        return item;
    }
    delete item;
    return nullptr;
}

bool MenuItemSprite::initWithNormalSprite(Node* normal, Node* selected, Node* disabled, const Callback& callback) {
    // The normal picture is required, since the size is taken from it and it is the fallback
    // whenever another picture is absent.
    if (!normal || !initWithCallback(callback)) return false;
    setImage(m_normalImage, normal);
    setImage(m_selectedImage, selected);
    setImage(m_disabledImage, disabled);
    setContentSize(normal->getContentSize());
    updateImagesVisibility();
    return true;
}

// A null image leaves the slot as it was. The image must not have a parent yet, because addChild
// ignores a node that has one. The slot is a plain pointer; the child list holds the reference.
void MenuItemSprite::setImage(Node*& slot, Node* image) {
    if (!image || image == slot) return;
    if (slot) removeChild(slot, true);
    addChild(image);
    image->setAnchorPoint(Vec2::ZERO);
    image->setPosition(Vec2::ZERO);
    slot = image;
}

void MenuItemSprite::selected() {
    MenuItem::selected();
    updateImagesVisibility();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    updateImagesVisibility();
}

void MenuItemSprite::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    updateImagesVisibility();
}

void MenuItemSprite::updateImagesVisibility() {
    Node* shown = m_normalImage;
    // Disabled wins over selected. A disabled item without a disabled picture shows the normal
    // one, even while it is selected.
    if (!isEnabled() && m_disabledImage) shown = m_disabledImage;
    else if (isEnabled() && isSelected() && m_selectedImage) shown = m_selectedImage;
    for (Node* image : {m_normalImage, m_selectedImage, m_disabledImage}) {
        if (image) image->setVisible(image == shown);
    }
}

// --- MenuItemToggle

MenuItemToggle* MenuItemToggle::createWithItems(const Callback& callback, const std::vector<MenuItem*>& items) {
    MenuItemToggle* toggle = new MenuItemToggle();
    if (toggle->initWithItems(callback, items)) {
        toggle->autorelease();
        return toggle;
    }
    delete toggle;
    return nullptr;
}

MenuItemToggle::~MenuItemToggle() {
    // These are the toggle's own references; the one for the shown sub-item as a child is separate
    // and is released by the Node destructor.
    for (MenuItem* item : m_subItems) item->release();
}

bool MenuItemToggle::initWithItems(const Callback& callback, const std::vector<MenuItem*>& items) {
    if (!initWithCallback(callback)) return false;
    for (MenuItem* item : items) {
        if (!item) continue;
        item->retain();
        m_subItems.push_back(item);
    }
    // At least one non-null sub-item is required. The modulo in activate and the unchecked
    // getSelectedItem() calls rely on this.
    if (m_subItems.empty()) return false;
    // With three sub-items the index becomes 3, so getSelectedItem() returns null and
    // setSelectedIndex(0) is not taken for a repeat of the current index.
    m_selectedIndex = static_cast<unsigned>(m_subItems.size());  // none shown yet
    setSelectedIndex(0);
    return true;
}

MenuItem* MenuItemToggle::getSelectedItem() const {
    return m_selectedIndex < m_subItems.size() ? m_subItems[m_selectedIndex] : nullptr;
}

void MenuItemToggle::setSelectedIndex(unsigned index) {
    if (index >= m_subItems.size() || index == m_selectedIndex) return;
    // Taken out without cleanup, so its actions and timers remain for its next turn; the reference
    // in m_subItems keeps it alive.
    if (MenuItem* old = getSelectedItem()) removeChild(old, false);
    m_selectedIndex = index;
    MenuItem* item = m_subItems[index];
    addChild(item);
    // Placing the anchor at its own offset puts the lower-left corner at (0, 0): size 40 x 20 with
    // a centred anchor goes to (20, 10).
    item->setPosition(item->getAnchorPointInPoints());
    setContentSize(item->getContentSize());
}

void MenuItemToggle::activate() {
    if (!isEnabled()) return;
    // With three sub-items, index 2 wraps to 0. A toggle with one sub-item keeps its index but
    // still calls the callback.
    setSelectedIndex((m_selectedIndex + 1) % static_cast<unsigned>(m_subItems.size()));
    // Runs the toggle's own callback; the sub-items' callbacks are not called.
    MenuItem::activate();
}

void MenuItemToggle::selected() {
    MenuItem::selected();
    getSelectedItem()->selected();
}

void MenuItemToggle::unselected() {
    MenuItem::unselected();
    getSelectedItem()->unselected();
}

void MenuItemToggle::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    // Hidden sub-items are included, so each has the right state by the time it is shown.
    for (MenuItem* item : m_subItems) item->setEnabled(enabled);
}

void MenuItemToggle::cleanup() {
    MenuItem::cleanup();
    for (MenuItem* item : m_subItems) {
        // The shown sub-item was already reached as a child by the base call.
        if (item->getParent() != this) item->cleanup();
    }
}

}  // namespace engine
