/*
 * Checks a menu button built around a picture: its press and release feedback, its guard against
 * quick repeated taps, its disabled look, and the choice of the node that the feedback acts on.
 * Some tests send taps through a menu in a running scene, others call selected() and unselected()
 * directly and step frames until the feedback has finished. The last test covers helpers that
 * fetch a child by tag and type and that set a menu item's callback.
 */
#include <gtest/gtest.h>

#include "ccx/CCxMenuItemSprite.h"
#include "engine/ActionsInterval.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "support/SceneTestHost.h"

using ccx::CCxMenuItemSprite;
using engine::Color3B;
using engine::Node;
using engine::Size;
using engine::Vec2;

namespace {

class CCxMenuItemSpriteTest : public ::testing::Test {
protected:
    void SetUp() override {
        picture = engine::Sprite::create();
        picture->setTextureRect(engine::Rect(0, 0, 100, 60));
        // The lambda captures the fixture, so it reads item when a tap arrives, by which time the
        // member has been assigned.
        item = CCxMenuItemSprite::create(picture, [this](engine::Ref* sender) {
            EXPECT_EQ(sender, item);
            ++calls;
        });
        ASSERT_NE(item, nullptr);
        item->setPosition(Vec2(300, 300));  // covers 250..350 × 270..330
        menu = engine::Menu::create();
        menu->setPosition(Vec2::ZERO);
        menu->addChild(item);
        ui.scene->addChild(menu);
    }
    void tap() { ui.tap(Vec2(300, 300)); }

    testsupport::SceneTestHost ui;
    engine::Sprite* picture = nullptr;
    CCxMenuItemSprite* item = nullptr;
    engine::Menu* menu = nullptr;
    int calls = 0;
};

// The button takes its size from the picture. Colour and opacity must cascade, since tinting or
// greying the item would otherwise not reach the picture. Without a picture, create() returns
// null.
TEST_F(CCxMenuItemSpriteTest, IsBuiltFromItsPicture) {
    EXPECT_EQ(item->getNormalImage(), picture);
    EXPECT_EQ(item->getContentSize(), Size(100, 60));
    EXPECT_TRUE(item->isCascadeColorEnabled());
    EXPECT_TRUE(item->isCascadeOpacityEnabled());
    tap();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(CCxMenuItemSprite::create(nullptr), nullptr);
}

TEST_F(CCxMenuItemSpriteTest, RepeatGuardIgnoresTapsDuringTheCoolDown) {
    item->setRepeatPeriod(1.5f);
    // A tap is a frame down and a frame up; the activation comes with the up.
    tap();
    EXPECT_EQ(calls, 1);
    ui.step(28);
    tap();  // 30 frames (0.5 s) after the first activation
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(item->getScale(), 1.0f);  // no press feedback either
    // The tap refused at frame 30 must not restart the cool-down. If it did, only 66 frames (1.1
    // s) would have passed by the next tap, less than the 1.5 s period, and that tap would be
    // refused too.
    ui.step(64);
    tap();  // 96 frames (1.6 s) after the first activation
    EXPECT_EQ(calls, 2);

    // A period of 0 turns the guard off, so three taps in a row all count: 2 + 3 = 5.
    item->setRepeatPeriod(0);
    ui.step(100);
    tap();
    tap();
    tap();
    EXPECT_EQ(calls, 5);
}

TEST_F(CCxMenuItemSpriteTest, ZoomFeedbackDoesNotCreepOnRepress) {
    // Starting from a scale other than 1 shows that the zoom is relative: 0.5 × 1.2 = 0.6.
    item->setScale(0.5f);
    item->selected();
    ui.step(6);  // 0.1 s
    EXPECT_FLOAT_EQ(item->getScale(), 0.6f);
    item->unselected();
    ui.step(3);  // half way back
    EXPECT_GT(item->getScale(), 0.5f);
    EXPECT_LT(item->getScale(), 0.6f);
    // Taking the current scale of about 0.55 as the new base would aim at about 0.66, and repeated
    // presses would make the button grow.
    item->selected();  // the release still runs: the press aims at 1.2 × the first scale again
    ui.step(10);
    EXPECT_FLOAT_EQ(item->getScale(), 0.6f);
    item->unselected();
    ui.step(10);
    EXPECT_FLOAT_EQ(item->getScale(), 0.5f);
    EXPECT_EQ(item->getNumberOfRunningActions(), 0u);
}

TEST_F(CCxMenuItemSpriteTest, DisabledItemIsGreyAndInert) {
    Node* label = Node::create();
    item->addChild(label);
    // The item gets a colour of its own first, so that enabling it again has something other than
    // the default to restore.
    item->setColor(Color3B(200, 100, 50));
    item->setEnabled(false);
    EXPECT_EQ(item->getColor(), Color3B::GRAY);
    EXPECT_EQ(picture->getDisplayedColor(), Color3B::GRAY);
    EXPECT_EQ(label->getDisplayedColor(), Color3B::GRAY);
    item->setEnabled(false);  // disabling twice keeps the colour to restore
    item->selected();
    EXPECT_EQ(item->getNumberOfRunningActions(), 0u);
    item->unselected();
    // Calling activate() directly bypasses the menu, so the item itself has to refuse while
    // disabled.
    item->activate();
    EXPECT_EQ(calls, 0);
    tap();
    EXPECT_EQ(calls, 0);
    item->setEnabled(true);
    EXPECT_EQ(item->getColor(), Color3B(200, 100, 50));
    // A second enable must leave the restored colour alone.
    item->setEnabled(true);
    EXPECT_EQ(item->getColor(), Color3B(200, 100, 50));

    item->setDisabledColor(Color3B(1, 2, 3));
    item->setEnabled(false);
    EXPECT_EQ(label->getDisplayedColor(), Color3B(1, 2, 3));
}

TEST_F(CCxMenuItemSpriteTest, ActionNodeFollowsTheTag) {
    Node* child = Node::create();
    item->addChild(child, 0, 77);
    // A tag of -1 selects the item itself, and a tag that no child carries, here 78, falls back to
    // the item as well.
    struct Case {
        int tag;
        Node* expected;
    };
    const Case cases[] = {{-1, item}, {CCxMenuItemSprite::ACTION_NODE_NORMAL_IMAGE, picture}, {77, child},
                          {78, item}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        item->setActionNodeTag(c.tag);
        item->selected();
        ui.step(6);
        // Checks all three nodes, so feedback on a wrong or an additional node fails too.
        for (Node* n : {static_cast<Node*>(item), static_cast<Node*>(picture), child}) {
            EXPECT_FLOAT_EQ(n->getScale(), n == c.expected ? 1.2f : 1.0f);
        }
        // The release brings the scale back to 1, the state that the next case starts from.
        item->unselected();
        ui.step(6);
        EXPECT_FLOAT_EQ(c.expected->getScale(), 1.0f);
    }
}

TEST_F(CCxMenuItemSpriteTest, TintAndCustomModes) {
    // The release returns to the colour the item had before the press, not to white. The tint
    // lasts 0.1 s, which is six frames.
    item->setColor(Color3B(10, 20, 30));
    item->setTintMode(0.1f, Color3B(255, 0, 0));
    item->selected();
    ui.step(6);
    EXPECT_EQ(item->getColor(), Color3B(255, 0, 0));
    item->unselected();
    ui.step(6);
    EXPECT_EQ(item->getColor(), Color3B(10, 20, 30));

    item->setCustomMode(nullptr, nullptr);  // nothing to run: no feedback, no failure
    item->selected();
    item->unselected();
    EXPECT_EQ(item->getNumberOfRunningActions(), 0u);

    // The two moves cancel each other out: y goes from 300 to 310 on the press and back to 300 on
    // the release.
    engine::MoveBy* press = engine::MoveBy::create(0.1f, Vec2(0, 10));
    engine::MoveBy* release = engine::MoveBy::create(0.1f, Vec2(0, -10));
    item->setCustomMode(press, release);
    item->selected();
    ui.step(6);
    EXPECT_EQ(item->getPosition(), Vec2(300, 310));
    EXPECT_EQ(press->getTarget(), nullptr);  // a clone ran, not the template
    item->unselected();
    ui.step(6);
    EXPECT_EQ(item->getPosition(), Vec2(300, 300));

    // Fixed mode replaces the custom mode set above, so a press starts no action under the press
    // tag.
    item->setFixedMode();
    item->selected();
    EXPECT_EQ(item->getActionByTag(CCxMenuItemSprite::PRESS_ACTION_TAG), nullptr);
}

TEST_F(CCxMenuItemSpriteTest, CallbackAndChildHelpers) {
    Node* parent = Node::create();
    Node* plain = Node::create();
    engine::Sprite* sprite = engine::Sprite::create();
    CCxMenuItemSprite* button = CCxMenuItemSprite::create(engine::Sprite::create());
    parent->addChild(plain, 0, 1);
    parent->addChild(sprite, 0, 2);
    parent->addChild(button, 0, 3);

    // A lookup gives null when the tag is absent, when the child has another type or when the
    // parent is null. A base type also matches, so the button is found both as a MenuItem and as
    // its own class.
    EXPECT_EQ(ccx::Node_getChild<Node>(parent, 1), plain);
    EXPECT_EQ(ccx::Node_getChild<engine::Sprite>(parent, 2), sprite);
    EXPECT_EQ(ccx::Node_getChild<engine::Sprite>(parent, 1), nullptr);
    EXPECT_EQ(ccx::Node_getChild<engine::MenuItem>(parent, 3), button);
    EXPECT_EQ(ccx::Node_getChild<CCxMenuItemSprite>(parent, 3), button);
    EXPECT_EQ(ccx::Node_getChild<CCxMenuItemSprite>(parent, 9), nullptr);
    EXPECT_EQ(ccx::Node_getChild<Node>(nullptr, 1), nullptr);

    int hits = 0;
    // The two calls with no usable target add 100 if they ever run, so a total of exactly 1 means
    // that just the button's callback was set and called once.
    ccx::MenuItem_setCallback(parent, 3, [&hits](engine::Ref*) { ++hits; });
    ccx::MenuItem_setCallback(parent, 1, [&hits](engine::Ref*) { hits += 100; });  // not a menu item
    ccx::MenuItem_setCallback(nullptr, 3, [&hits](engine::Ref*) { hits += 100; });
    button->activate();
    EXPECT_EQ(hits, 1);
}

}  // namespace
