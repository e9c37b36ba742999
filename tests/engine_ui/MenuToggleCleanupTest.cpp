// A toggle keeps the sub-items it does not show out of the tree. One that still runs an action when
// it is switched out (a press feedback cut short by the switch) is paused there; it must still go
// when the toggle is cleaned up, and not stay behind in the action manager for ever.
#include <gtest/gtest.h>

#include "engine/ActionsInterval.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "support/SceneTestHost.h"

using engine::MenuItemSprite;
using engine::MenuItemToggle;
using engine::Node;

namespace {

TEST(MenuToggleCleanup, AHiddenSubItemStillRunningAnActionGoesWithTheToggle) {
    testsupport::SceneTestHost ui;
    const size_t before = Node::getLiveCount();
    engine::Menu* menu = engine::Menu::create();
    ui.scene->addChild(menu);
    MenuItemSprite* on = MenuItemSprite::create(Node::create());
    MenuItemSprite* off = MenuItemSprite::create(Node::create());
    MenuItemToggle* toggle = MenuItemToggle::create(nullptr, on, off);
    menu->addChild(toggle);
    ui.step();
    on->runAction(engine::ScaleTo::create(5.0f, 1.2f));
    toggle->setSelectedIndex(1);  // `on` leaves the tree with its action paused
    ui.step();
    EXPECT_EQ(on->getNumberOfRunningActions(), 1u);

    menu->removeFromParentAndCleanup(true);
    ui.step(2);
    EXPECT_EQ(Node::getLiveCount(), before);
}

TEST(MenuToggleCleanup, ASubItemSwitchedBackInFinishesItsAction) {
    testsupport::SceneTestHost ui;
    engine::Menu* menu = engine::Menu::create();
    ui.scene->addChild(menu);
    MenuItemSprite* on = MenuItemSprite::create(Node::create());
    MenuItemToggle* toggle = MenuItemToggle::create(nullptr, on, MenuItemSprite::create(Node::create()));
    menu->addChild(toggle);
    ui.step();
    on->runAction(engine::ScaleTo::create(0.1f, 1.2f));
    toggle->setSelectedIndex(1);
    ui.step(30);
    toggle->setSelectedIndex(0);
    ui.step(10);
    EXPECT_FLOAT_EQ(on->getScale(), 1.2f);
}

}  // namespace
