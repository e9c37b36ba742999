/*
 * Sends simulated touches to menus in a running scene and checks which item reacts, in what order
 * its state changes, and whether an unused touch goes on to what lies below. Logging items write
 * each call to one list, so a test can compare whole sequences. Catch-all listeners placed below
 * the menu count the touches it refuses. The last tests call sprite and toggle items directly,
 * without touches.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "support/SceneTestHost.h"

using engine::Menu;
using engine::MenuItem;
using engine::MenuItemSprite;
using engine::MenuItemToggle;
using engine::Node;
using engine::Ref;
using engine::Size;
using engine::Vec2;

namespace {

// A 100 × 100 item centred at `centre` that writes what the menu does to it into a shared log.
class LoggingItem : public MenuItem {
public:
    // The log is borrowed and must outlive the item. The item is autoreleased, so it lives on only
    // once a parent or another owner retains it.
    static LoggingItem* create(const std::string& name, std::vector<std::string>* log, const Vec2& centre) {
        auto* item = new LoggingItem();
        item->initWithCallback([log, name](Ref*) { log->push_back(name + ":callback"); });
        item->m_name = name;
        item->m_log = log;
        item->setContentSize(Size(100, 100));
        item->setPosition(centre);
        item->autorelease();
        return item;
    }
    void selected() override {
        MenuItem::selected();
        m_log->push_back(m_name + ":selected");
    }
    void unselected() override {
        MenuItem::unselected();
        m_log->push_back(m_name + ":unselected");
    }
    void activate() override {
        // Logged before the base call, because that call runs the callback; the other way round
        // the log would show the callback ahead of the activation.
        m_log->push_back(m_name + ":activate");
        MenuItem::activate();
    }

private:
    std::string m_name;
    std::vector<std::string>* m_log = nullptr;
};

class MenuTest : public ::testing::Test {
protected:
    // Placed at the origin so that, directly under the scene, an item's centre is also the point
    // to touch. Without a parent argument the menu goes into the scene.
    Menu* addMenu(Node* parent = nullptr) {
        Menu* menu = Menu::create();
        menu->setPosition(Vec2::ZERO);
        (parent ? parent : ui.scene)->addChild(menu);
        return menu;
    }
    LoggingItem* addItem(Menu* menu, const std::string& name, const Vec2& centre, int z = 0) {
        LoggingItem* item = LoggingItem::create(name, &log, centre);
        menu->addChild(item, z);
        return item;
    }
    // Counts exact entries, so selections and activations of the same item are left out.
    int callbacks(const std::string& name) const {
        int n = 0;
        for (const auto& entry : log) n += entry == name + ":callback";
        return n;
    }

    testsupport::SceneTestHost ui;
    std::vector<std::string> log;
};

// The size matches the 640 × 1024 window. The cascade flags let a colour or opacity set on the
// menu reach its items.
TEST_F(MenuTest, MenuIsWindowSizedAndIgnoresTheAnchor) {
    Menu* menu = addMenu();
    EXPECT_EQ(menu->getContentSize(), Size(640, 1024));
    EXPECT_TRUE(menu->isIgnoreAnchorPointForPosition());
    EXPECT_TRUE(menu->isCascadeColorEnabled());
    EXPECT_TRUE(menu->isCascadeOpacityEnabled());
}

TEST_F(MenuTest, TouchGoesToTheTopmostVisibleEnabledItem) {
    struct Case {
        const char* name;
        bool topVisible, topEnabled, lowVisible, lowEnabled;
        // The expected number of callbacks for each item, and of touches that went past the menu.
        int topCalls, lowCalls, reachedBelow;
    };
    const Case cases[] = {
        {"both usable: the later, higher item wins", true, true, true, true, 1, 0, 0},
        {"top hidden", false, true, true, true, 0, 1, 0},
        {"top disabled", true, false, true, true, 0, 1, 0},
        {"neither usable: the touch passes down", false, true, true, false, 0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        int* below = ui.addCatchAllBelow();
        Menu* menu = addMenu();
        LoggingItem* low = addItem(menu, "low", Vec2(200, 200), 0);
        LoggingItem* top = addItem(menu, "top", Vec2(230, 230), 0);  // same z, added later
        top->setVisible(c.topVisible);
        top->setEnabled(c.topEnabled);
        low->setVisible(c.lowVisible);
        low->setEnabled(c.lowEnabled);
        // Inside both items: low covers 150 to 250 and top covers 180 to 280 on each axis, so only
        // state and order can decide.
        ui.tap(Vec2(215, 215));
        EXPECT_EQ(callbacks("top"), c.topCalls);
        EXPECT_EQ(callbacks("low"), c.lowCalls);
        EXPECT_EQ(*below, c.reachedBelow);
        // Takes this case's items out of the scene, or they would catch the tap of the next case.
        menu->removeFromParent();
    }
}

// The item with the higher z is added first, so insertion order alone would pick the other one.
TEST_F(MenuTest, HigherZBeatsLaterInsertion) {
    Menu* menu = addMenu();
    addItem(menu, "high", Vec2(200, 200), 5);
    addItem(menu, "late", Vec2(200, 200), 0);
    ui.tap(Vec2(200, 200));
    EXPECT_EQ(callbacks("high"), 1);
    EXPECT_EQ(callbacks("late"), 0);
}

// Whichever way the menu is blocked, the item must see nothing at all, not even a selection, and
// the touch must carry on to the listener below.
TEST_F(MenuTest, RefusesTouchesWhenDisabledOrHiddenOrUnderAHiddenAncestor) {
    enum class Block { MenuDisabled, MenuHidden, AncestorHidden };
    for (Block block : {Block::MenuDisabled, Block::MenuHidden, Block::AncestorHidden}) {
        SCOPED_TRACE(static_cast<int>(block));
        log.clear();
        int* below = ui.addCatchAllBelow();
        Node* panel = Node::create();
        ui.scene->addChild(panel);
        Menu* menu = addMenu(panel);
        LoggingItem* item = addItem(menu, "item", Vec2(300, 300));
        if (block == Block::MenuDisabled) menu->setEnabled(false);
        if (block == Block::MenuHidden) menu->setVisible(false);
        if (block == Block::AncestorHidden) panel->setVisible(false);
        ui.tap(Vec2(300, 300));
        EXPECT_TRUE(log.empty());
        EXPECT_EQ(*below, 1);
        // The item keeps its own state and works again once the menu does.
        EXPECT_TRUE(item->isEnabled());
        // All three are reset whichever one was changed, which spares a second set of branches.
        menu->setEnabled(true);
        menu->setVisible(true);
        panel->setVisible(true);
        ui.tap(Vec2(300, 300));
        EXPECT_EQ(callbacks("item"), 1);
        panel->removeFromParent();
    }
}

TEST_F(MenuTest, HitTestsThroughRotatedAndMovedParents) {
    // A panel turned 90° clockwise about its origin at (320, 512): item space (x, y) lands at
    // world (320 + y, 512 - x).
    Node* panel = Node::create();
    panel->setPosition(Vec2(320, 512));
    panel->setRotation(90);
    ui.scene->addChild(panel);
    Menu* menu = addMenu(panel);
    LoggingItem* item = addItem(menu, "item", Vec2(150, 50));  // covers x 100..200, y 0..100
    EXPECT_EQ(item->rect(), engine::Rect(100, 0, 100, 100));    // in the menu's space

    // World (470, 562) maps back to panel space as x = 512 - 562 = -50, y = 470 - 320 = 150,
    // outside the item.
    ui.tap(Vec2(150, 50) + Vec2(320, 512));  // where the item would be without the rotation
    EXPECT_EQ(callbacks("item"), 0);
    // The item's centre (150, 50) lands at (320 + 50, 512 - 150) = (370, 362).
    ui.tap(Vec2(320 + 50, 512 - 150));
    EXPECT_EQ(callbacks("item"), 1);

    panel->setPosition(Vec2(100, 600));  // a moving panel: the hit test follows
    ui.tap(Vec2(100 + 50, 600 - 150));
    EXPECT_EQ(callbacks("item"), 2);
}

// Sliding from one item to another leaves the old one before entering the new one, so two items
// are never selected together. Lifting the finger clears the selection first and activates
// afterwards.
TEST_F(MenuTest, CallOrderIsSelectedThenUnselectedThenActivate) {
    Menu* menu = addMenu();
    addItem(menu, "a", Vec2(100, 100));
    addItem(menu, "b", Vec2(400, 100));

    ui.down(Vec2(100, 100));
    ui.move(Vec2(110, 100));  // still on a: nothing new
    ui.move(Vec2(400, 100));
    ui.move(Vec2(250, 500));  // off every item
    ui.move(Vec2(100, 100));
    ui.up(Vec2(100, 100));
    const std::vector<std::string> expected = {"a:selected",   "a:unselected", "b:selected", "b:unselected",
                                               "a:selected",   "a:unselected", "a:activate", "a:callback"};
    EXPECT_EQ(log, expected);

    log.clear();
    ui.down(Vec2(400, 100));
    // A cancelled touch clears the selection like a lift, but must not activate the item.
    ui.cancel(Vec2(400, 100));
    EXPECT_EQ(log, (std::vector<std::string>{"b:selected", "b:unselected"}));

    log.clear();
    ui.down(Vec2(400, 100));
    ui.move(Vec2(250, 500));
    ui.up(Vec2(250, 500));  // lifted off every item: nothing activates
    EXPECT_EQ(log, (std::vector<std::string>{"b:selected", "b:unselected"}));
}

// The refused second touch goes to the listener below, and its end must not finish or disturb the
// first one, which still activates its own item.
TEST_F(MenuTest, TracksOneTouchAtATime) {
    int* below = ui.addCatchAllBelow();
    Menu* menu = addMenu();
    addItem(menu, "a", Vec2(100, 100));
    addItem(menu, "b", Vec2(400, 100));
    ui.down(Vec2(100, 100), 1);
    ui.down(Vec2(400, 100), 2);  // refused while the first is tracked
    ui.up(Vec2(400, 100), 2);
    ui.up(Vec2(100, 100), 1);
    EXPECT_EQ(callbacks("a"), 1);
    EXPECT_EQ(callbacks("b"), 0);
    EXPECT_EQ(*below, 1);
}

// Activation called from code checks only the enabled flag; visibility matters to touches alone.
TEST_F(MenuTest, EmptyCallbackDoesNothingAndActivateIgnoresVisibility) {
    int calls = 0;
    MenuItem* item = MenuItem::create([&calls](Ref* sender) {
        EXPECT_NE(sender, nullptr);
        ++calls;
    });
    item->setVisible(false);
    item->activate();  // invisible but enabled: the callback runs
    EXPECT_EQ(calls, 1);
    item->setEnabled(false);
    item->activate();
    EXPECT_EQ(calls, 1);
    item->setEnabled(true);
    item->setCallback(MenuItem::Callback());
    item->activate();  // the old callback is gone and nothing else happens
    EXPECT_EQ(calls, 1);
}

// The callback changes the menu while the menu is still handling the touch, and removal may drop
// the last reference to the item whose callback is running. The menu has to get through the rest
// of that touch.
TEST_F(MenuTest, CallbackMayRemoveHideOrDisableItsMenu) {
    enum class Action { Remove, Hide, Disable };
    for (Action action : {Action::Remove, Action::Hide, Action::Disable}) {
        SCOPED_TRACE(static_cast<int>(action));
        int* below = ui.addCatchAllBelow();
        Menu* menu = addMenu();
        int calls = 0;
        // The menu pointer is captured by value and the rest by reference; those locals last until
        // the end of the loop pass, after the final tap.
        MenuItem* item = MenuItem::create([&, menu](Ref*) {
            ++calls;
            if (action == Action::Remove) menu->removeFromParent();
            if (action == Action::Hide) menu->setVisible(false);
            if (action == Action::Disable) menu->setEnabled(false);
        });
        item->setContentSize(Size(100, 100));
        item->setPosition(Vec2(300, 300));
        menu->addChild(item);
        ui.tap(Vec2(300, 300));
        ui.step(2);  // the autorelease pool drains: a removed menu is gone
        ui.tap(Vec2(300, 300));
        EXPECT_EQ(calls, 1);
        // Only the second tap arrives here: the first was taken by the item, and a removed, hidden
        // or disabled menu lets the next one through.
        EXPECT_EQ(*below, 1);
        // After Remove the pointer may refer to a destroyed menu, so it must not be used again.
        if (action != Action::Remove) menu->removeFromParent();
    }
}

TEST_F(MenuTest, CallbackMayReplaceTheScene) {
    Menu* menu = addMenu();
    engine::Scene* next = engine::Scene::create();
    MenuItem* item = MenuItem::create([next](Ref*) { engine::Director::getInstance()->replaceScene(next); });
    item->setContentSize(Size(100, 100));
    item->setPosition(Vec2(300, 300));
    menu->addChild(item);
    // Holds the scene until the final check, independent of the autorelease pool and the director;
    // the release at the end balances it.
    next->retain();
    ui.tap(Vec2(300, 300));
    // Gives the director frames in which to make the switch before the running scene is compared.
    ui.step(2);
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), next);
    next->release();
}

TEST(MenuItemSpriteTest, ShowsThePictureOfItsState) {
    testsupport::SceneTestHost ui;
    Node* normal = Node::create();
    normal->setContentSize(Size(80, 40));
    // Position and anchor start away from zero so that the checks below prove the item resets both
    // when it adopts the picture.
    normal->setPosition(Vec2(5, 5));
    normal->setAnchorPoint(Vec2(0.5f, 0.5f));
    Node* pressed = Node::create();
    Node* disabled = Node::create();
    MenuItemSprite* item = MenuItemSprite::create(normal, pressed, disabled);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getNormalImage(), normal);
    EXPECT_EQ(normal->getParent(), item);
    EXPECT_EQ(normal->getPosition(), Vec2::ZERO);
    EXPECT_EQ(normal->getAnchorPoint(), Vec2::ZERO);
    // The item takes its size, and so its touch area, from the normal picture.
    EXPECT_EQ(item->getContentSize(), Size(80, 40));

    // Visibility in the order normal, pressed, disabled; with all three pictures present exactly
    // one may be true.
    auto shown = [&] {
        return std::vector<bool>{normal->isVisible(), pressed->isVisible(), disabled->isVisible()};
    };
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));
    item->selected();
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, false}));
    item->unselected();
    item->setEnabled(false);
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, true}));
    item->setEnabled(true);
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));

    // Without extra pictures the normal one is always shown.
    Node* only = Node::create();
    MenuItemSprite* plain = MenuItemSprite::create(only);
    plain->selected();
    plain->setEnabled(false);
    EXPECT_TRUE(only->isVisible());
    // The normal picture is required: without it there is no item, while the other two may be left
    // out.
    EXPECT_EQ(MenuItemSprite::create(nullptr), nullptr);
}

TEST(MenuItemToggleTest, ActivateAdvancesBeforeCallingBack) {
    testsupport::SceneTestHost ui;
    MenuItem* on = MenuItem::create();
    MenuItem* off = MenuItem::create();
    MenuItem* mute = MenuItem::create();
    on->setContentSize(Size(50, 50));
    off->setContentSize(Size(60, 70));
    std::vector<unsigned> seen;
    // Declared ahead of the create call because the callback captures it by reference; it is read
    // only when the callback runs, by which time it has been assigned.
    MenuItemToggle* toggle = nullptr;
    toggle = MenuItemToggle::create([&](Ref* sender) {
        EXPECT_EQ(sender, toggle);
        seen.push_back(toggle->getSelectedIndex());
    }, on, off, mute);
    ASSERT_NE(toggle, nullptr);
    EXPECT_EQ(toggle->getSelectedIndex(), 0u);
    // Only the sub-item being shown is a child; the others are kept outside the tree until their
    // turn.
    EXPECT_EQ(toggle->getChildrenCount(), 1u);
    EXPECT_EQ(on->getParent(), toggle);

    toggle->activate();
    EXPECT_EQ(toggle->getSelectedItem(), off);
    EXPECT_EQ(off->getParent(), toggle);
    EXPECT_EQ(on->getParent(), nullptr);
    // The size follows the sub-item on show, here changing from 50 × 50 to 60 × 70.
    EXPECT_EQ(toggle->getContentSize(), Size(60, 70));
    toggle->activate();
    toggle->activate();
    // The callback reads the index after the step, so the first entry is 1, and the third
    // activation wraps from 2 back to 0.
    EXPECT_EQ(seen, (std::vector<unsigned>{1, 2, 0}));

    toggle->setSelectedIndex(7);  // out of range: ignored
    EXPECT_EQ(toggle->getSelectedIndex(), 0u);
    // The pressed state is passed on to the sub-item being shown, which is the first one again
    // after the wrap.
    toggle->selected();
    EXPECT_TRUE(on->isSelected());
    toggle->unselected();
    EXPECT_FALSE(on->isSelected());

    toggle->setEnabled(false);
    toggle->activate();
    EXPECT_EQ(seen.size(), 3u);
    // The second sub-item is not on show at this point, so disabling the toggle must reach the
    // hidden ones as well.
    EXPECT_FALSE(off->isEnabled());
}

}  // namespace
