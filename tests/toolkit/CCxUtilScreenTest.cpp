/*
 * Checks how CCxUtilScreen turns a frame and a design size into a window, an active area and
 * sprite scales. Each test that calls init first builds a HeadlessHost of the wanted size, because
 * init gets no frame size as an argument. Results are then read from the screen's public fields or
 * from the sprites it has fitted. The expected numbers rest on a 640 by 1024 design with a bottom
 * band of 100.
 */
#include <gtest/gtest.h>

#include "ccx/CCxUtilScreen.h"
#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/HeadlessHost.h"
#include "engine/Sprite.h"

using ccx::CCxUtilScreen;
using engine::Size;
using engine::Vec2;

namespace {

TEST(CCxUtilScreenTest, StartsEmptyWithUnitViewScale) {
    CCxUtilScreen screen;
    EXPECT_EQ(screen.m_winWidth, 0);
    EXPECT_EQ(screen.m_activeCY, 0);
    EXPECT_EQ(screen.m_activeRect, engine::Rect());
    EXPECT_EQ(screen.m_viewScale, 1.0f);
}

TEST(CCxUtilScreenTest, FitsTheDesignSizeToTheFrame) {
    struct Case {
        Size frame;
        float winWidth, winHeight, viewScale;
    };
    // The view scale is the smaller of the two frame to design ratios, and the window is the frame
    // divided by it. For 1080 by 1920 the ratios are 1.6875 and 1.875, so the height becomes 1920
    // / 1.6875 = 1137.78. For 1536 by 2048 height decides, and the width grows to 768.
    const Case cases[] = {
        {Size(1080, 1920), 640, 1137.78f, 1.6875f},
        {Size(1536, 2048), 768, 1024, 2},
        {Size(640, 1024), 640, 1024, 1},
        {Size(540, 960), 640, 1137.78f, 0.84375f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame.width);
        engine::HeadlessHost host(c.frame);
        CCxUtilScreen screen;
        screen.init(CCxUtilScreen::Fit::kShowAll, ccx::kDesignWidth, ccx::kDesignHeight, 0, ccx::kDesignBottomBand);
        EXPECT_NEAR(screen.m_winWidth, c.winWidth, 0.01f);
        EXPECT_NEAR(screen.m_winHeight, c.winHeight, 0.01f);
        EXPECT_NEAR(screen.m_viewScale, c.viewScale, 1e-5f);
        EXPECT_EQ(screen.m_designWidth, 640);
        EXPECT_EQ(screen.m_designHeight, 1024);
        EXPECT_EQ(screen.m_screenRight, screen.m_winWidth);
        EXPECT_EQ(screen.m_screenTop, screen.m_winHeight);
        EXPECT_EQ(screen.m_activeBottom, 100);
        EXPECT_EQ(screen.m_activeTop, screen.m_winHeight);
        EXPECT_NEAR(screen.m_activeHeight, c.winHeight - 100, 0.01f);
        EXPECT_EQ(screen.m_activeCX, screen.m_winWidth * 0.5f);
        // The centre is that of the active area, not of the window: half the active height, raised
        // by the bottom band.
        EXPECT_NEAR(screen.m_activeCY, (c.winHeight - 100) * 0.5f + 100, 0.01f);
        EXPECT_EQ(screen.m_activeRect, engine::Rect(0, 100, screen.m_winWidth, screen.m_activeHeight));
        EXPECT_EQ(screen.m_screenRect, engine::Rect(0, 0, screen.m_winWidth, screen.m_winHeight));
    }
}

TEST(CCxUtilScreenTest, TallPhoneGeometryAndScaledOffsets) {
    engine::HeadlessHost host(Size(1080, 1920));
    CCxUtilScreen screen;
    screen.init(CCxUtilScreen::Fit::kShowAll, ccx::kDesignWidth, ccx::kDesignHeight, 0, ccx::kDesignBottomBand);
    EXPECT_NEAR(screen.m_activeTop, 1137.78f, 0.01f);
    EXPECT_NEAR(screen.m_activeCX, 320, 1e-4f);
    EXPECT_NEAR(screen.m_activeCY, 618.89f, 0.01f);
    EXPECT_EQ(screen.getScaledActiveCX(0), screen.m_activeCX);
    EXPECT_FLOAT_EQ(screen.getScaledActiveCX(100), screen.m_activeCX + 100);
    // The vertical offset is stretched by window height over design height before the centre is
    // added: -368 * 1.1111 + 618.89 is about 210. The window width equals the design width here,
    // so the horizontal offset of 100 above stays 100.
    EXPECT_NEAR(screen.getScaledActiveCY(-368), -368 * 1137.78f / 1024 + 618.89f, 0.01f);
    // The window size the engine reports afterwards is the fitted design size.
    EXPECT_NEAR(engine::Director::getInstance()->getWinSize().height, 1137.78f, 0.01f);
}

TEST(CCxUtilScreenTest, MarginsShapeTheActiveArea) {
    engine::HeadlessHost host(Size(640, 1024));
    CCxUtilScreen screen;
    // The top margin lowers the active top to 1024 - 24 = 1000; with the band of 100 below, 900
    // remain, centred at 450 + 100 = 550.
    screen.init(CCxUtilScreen::Fit::kKeep, ccx::kDesignWidth, ccx::kDesignHeight, 24, ccx::kDesignBottomBand);
    EXPECT_EQ(screen.m_activeTop, 1000);
    EXPECT_EQ(screen.m_activeHeight, 900);
    EXPECT_EQ(screen.m_activeCY, 550);
}

TEST(CCxUtilScreenTest, FitsSpritesOverTheWindow) {
    engine::HeadlessHost host(Size(1080, 1920));
    CCxUtilScreen screen;
    screen.init(CCxUtilScreen::Fit::kShowAll, ccx::kDesignWidth, ccx::kDesignHeight, 0, ccx::kDesignBottomBand);
    engine::Sprite* stretched = engine::Sprite::create();
    stretched->setTextureRect(engine::Rect(0, 0, 320, 512));
    // An off-origin position makes the reset to zero below observable.
    stretched->setPosition(Vec2(9, 9));
    screen.fitSpriteInWindowShowAll(stretched);
    EXPECT_FLOAT_EQ(stretched->getScaleX(), 2);
    EXPECT_NEAR(stretched->getScaleY(), 1137.78f / 512, 1e-4f);
    EXPECT_EQ(stretched->getAnchorPoint(), Vec2::ZERO);
    EXPECT_EQ(stretched->getPosition(), Vec2::ZERO);

    engine::Sprite* covered = engine::Sprite::create();
    covered->setTextureRect(engine::Rect(0, 0, 320, 512));
    screen.fitSpriteInWindowFixAspect(covered);
    // One scale serves both axes, the larger of 640 / 320 = 2 and 1137.78 / 512 = 2.2222, so the
    // sprite covers the window and overhangs it at the sides.
    EXPECT_NEAR(covered->getScaleX(), 1137.78f / 512, 1e-4f);
    EXPECT_EQ(covered->getScaleX(), covered->getScaleY());
    EXPECT_EQ(covered->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(covered->getPosition(), Vec2(screen.m_winWidth * 0.5f, screen.m_winHeight * 0.5f));

    // Nothing is asserted here; the test passes if both calls return when given no sprite.
    screen.fitSpriteInWindowShowAll(nullptr);
    screen.fitSpriteInWindowFixAspect(nullptr);
}

}  // namespace
