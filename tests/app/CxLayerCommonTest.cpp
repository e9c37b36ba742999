/*
 * Checks the base layer of the screens: its menu, its blocking of touches, its back-key handling
 * and its backgrounds. The fixture puts the layer above a catch-all that counts the touches
 * reaching it, and gives the layer one button that counts its activations. Most tests tap or press
 * back and compare the two counters. The listener pointers show whether touch and key handling are
 * registered at that moment.
 */
#include <gtest/gtest.h>

#include "app/CxLayerCommon.h"
#include "ccx/CCxMenuItemSprite.h"
#include "ccx/CCxUtilScreen.h"
#include "engine/LayerColor.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "support/SceneTestHost.h"
#include "tests/app/ContentPack.h"

using engine::Color3B;
using engine::Color4B;
using engine::Vec2;

namespace {

// The button serves both as a menu item and as the back-key target, so activations counts taps and
// back presses alike. A tap that hits neither the button nor the catch-all was swallowed by the
// layer.
class CxLayerCommonTest : public ::testing::Test {
protected:
    void SetUp() override {
        below = ui.addCatchAllBelow();
        layer = CxLayerCommon::create();
        ASSERT_NE(layer, nullptr);
        ui.scene->addChild(layer);

        // A 100 × 60 button at (100, 100)–(200, 160), which is also the back-key button.
        engine::Sprite* picture = engine::Sprite::create();
        picture->setContentSize(engine::Size(100, 60));
        button = ccx::CCxMenuItemSprite::create(picture, [this](engine::Ref*) { ++activations; });
        button->setFixedMode();
        button->setPosition(150, 130);
        layer->m_menu->addChild(button);
        layer->m_backKeyItem = button;
        ui.step();
    }

    testsupport::SceneTestHost ui;
    int* below = nullptr;
    CxLayerCommon* layer = nullptr;
    ccx::CCxMenuItemSprite* button = nullptr;
    int activations = 0;
};

TEST_F(CxLayerCommonTest, OwnsOneMenuAndSwallowsEveryTouch) {
    ASSERT_EQ(layer->getChildByTag(CxLayerCommon::kMenuTag), layer->m_menu);
    EXPECT_EQ(layer->m_menu->getLocalZOrder(), 100);
    EXPECT_EQ(layer->m_menu->getTag(), 30001);
    EXPECT_EQ(layer->m_menu->getPosition(), Vec2(0, 0));
    EXPECT_EQ(layer->m_keyListener, nullptr);  // the back key is not handled yet

    // The layer draws nothing, yet nothing below it gets a touch.
    for (const Vec2& p : {Vec2(1, 1), Vec2(320, 512), Vec2(639, 1023)}) ui.tap(p);
    EXPECT_EQ(*below, 0);
    EXPECT_EQ(activations, 0);

    ui.tap(Vec2(150, 130));  // buttons of its menu still work
    EXPECT_EQ(activations, 1);
    EXPECT_EQ(*below, 0);
}

// Back presses count only between setEnable(true) and setEnable(false). A new layer already takes
// touches but ignores the key until the first enable, and an enabled layer with no button chosen
// ignores it too.
TEST_F(CxLayerCommonTest, BackKeyActivatesTheChosenButtonOnlyWhileEnabled) {
    ui.host.pressBack();
    ui.step();
    EXPECT_EQ(activations, 0) << "never enabled";

    layer->setEnable(true);
    ASSERT_NE(layer->m_keyListener, nullptr);
    button->setVisible(false);  // the back key works on a hidden button too
    ui.host.pressBack();
    ui.host.releaseBack();
    ui.step();
    EXPECT_EQ(activations, 1);

    layer->setEnable(false);
    EXPECT_EQ(layer->m_keyListener, nullptr);
    ui.host.pressBack();
    ui.step();
    EXPECT_EQ(activations, 1) << "disabled again";

    layer->setEnable(true);
    layer->m_backKeyItem = nullptr;
    ui.host.pressBack();
    ui.step();
    EXPECT_EQ(activations, 1) << "no back-key button";
}

// While disabled, both taps fall through to the catch-all, even the one on the button, hence 2.
// Once enabled, that count must stay at 2.
TEST_F(CxLayerCommonTest, SetEnableSwitchesMenuTouchBlockingAndKeyTogether) {
    layer->setEnable(false);
    EXPECT_FALSE(layer->m_menu->isEnabled());
    ui.tap(Vec2(150, 130));
    ui.tap(Vec2(400, 700));
    EXPECT_EQ(activations, 0);
    EXPECT_EQ(*below, 2);

    layer->setEnable(true);
    // A second enable must not register anything twice: the tap on the button below has to count
    // exactly once.
    layer->setEnable(true);  // twice changes nothing
    EXPECT_TRUE(layer->m_menu->isEnabled());
    ui.tap(Vec2(400, 700));
    EXPECT_EQ(*below, 2);
    ui.tap(Vec2(150, 130));
    EXPECT_EQ(activations, 1);
}

TEST_F(CxLayerCommonTest, LeavingTheSceneSwitchesEverythingOff) {
    layer->setEnable(true);
    // Removal drops the scene's reference, so the test holds its own to look at the members
    // afterwards.
    layer->retain();
    layer->removeFromParent();
    EXPECT_EQ(layer->m_keyListener, nullptr);
    EXPECT_EQ(layer->m_touchListener, nullptr);
    EXPECT_FALSE(layer->m_menu->isEnabled());
    ui.host.pressBack();
    ui.step();
    EXPECT_EQ(activations, 0);
    layer->release();
}

TEST_F(CxLayerCommonTest, ALayerDestroyedWhileEnabledLeavesNoBackKeyHandler) {
    // The pool holds the only reference, so the pointer must not be used after the next step.
    CxLayerCommon* loose = CxLayerCommon::create();
    loose->setEnable(true);  // never entered: only its destruction can remove the listener
    ASSERT_NE(loose->m_keyListener, nullptr);
    ui.step();               // the frame drains the pool and destroys it
    ui.host.pressBack();
    ui.step();
    EXPECT_EQ(activations, 0);
}

// A layer that handles neither touches nor keys.
class CxLayerPassive : public CxLayerCommon {
public:
    // The inherited create would build a plain CxLayerCommon without the two overrides, so the
    // subclass needs its own.
    static CxLayerPassive* create() {
        auto* layer = new CxLayerPassive();
        if (layer->init()) {
            layer->autorelease();
            return layer;
        }
        delete layer;
        return nullptr;
    }
    bool isEnableScreenTouch() override { return false; }
    bool isEnableKey() override { return false; }
};

TEST_F(CxLayerCommonTest, SubclassesMayLeaveTouchesAndKeysAlone) {
    // The fixture's layer swallows touches, so it has to go before a tap can show that the passive
    // one lets them through.
    layer->removeFromParent();
    CxLayerPassive* passive = CxLayerPassive::create();
    ui.scene->addChild(passive);
    passive->setEnable(true);
    EXPECT_EQ(passive->m_touchListener, nullptr);
    EXPECT_EQ(passive->m_keyListener, nullptr);
    EXPECT_TRUE(passive->m_menu->isEnabled());
    ui.tap(Vec2(400, 700));
    EXPECT_EQ(*below, 1);
}

// Both functions place the background one above the z they are given: 4 becomes 5 and -3 becomes
// -2. The colour's RGB part goes to the node's colour and its alpha to the opacity.
TEST_F(CxLayerCommonTest, BackgroundsCoverTheWindowAboveTheGivenZ) {
    ASSERT_TRUE(apptest::useContentPack({"common.plist"}));
    ccx::CCxUtilScreen::m_thisGlobal.init(ccx::CCxUtilScreen::Fit::kShowAll, ccx::kDesignWidth, ccx::kDesignHeight, 0,
                                          ccx::kDesignBottomBand);

    engine::Sprite* picture = layer->createBackgroundSprite("cu_panel_large.png", Color4B(10, 20, 30, 40), 4);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getParent(), layer);
    EXPECT_EQ(picture->getLocalZOrder(), 5);
    EXPECT_EQ(picture->getColor(), Color3B(10, 20, 30));
    EXPECT_EQ(picture->getOpacity(), 40);
    // Width and height are checked with their own scale factors, since the picture is stretched to
    // the window without keeping its proportions.
    EXPECT_FLOAT_EQ(picture->getContentSize().width * picture->getScaleX(), 640);
    EXPECT_FLOAT_EQ(picture->getContentSize().height * picture->getScaleY(), 1024);

    // A missing picture leaves an empty stand-in, which draws nothing, so the layer is still built.
    const size_t children = layer->getChildrenCount();
    engine::Sprite* missing = layer->createBackgroundSprite("no_such_frame.png", Color4B(), 0);
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->getContentSize(), engine::Size(0, 0));
    EXPECT_EQ(layer->getChildrenCount(), children + 1);
    EXPECT_EQ(layer->createBackgroundSprite(nullptr, Color4B(), 0), nullptr);
    EXPECT_EQ(layer->getChildrenCount(), children + 1);

    engine::LayerColor* colour = layer->createBackgroundColor(Color4B(1, 2, 3, 128), -3);
    ASSERT_NE(colour, nullptr);
    EXPECT_EQ(colour->getParent(), layer);
    EXPECT_EQ(colour->getLocalZOrder(), -2);
    EXPECT_EQ(colour->getColor(), Color3B(1, 2, 3));
    EXPECT_EQ(colour->getOpacity(), 128);
    EXPECT_EQ(colour->getContentSize(), engine::Size(640, 1024));
}

}  // namespace
