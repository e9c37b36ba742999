/*
 * Checks the play screen's HUD: its touch handling, back key, counters and show animation. Tests
 * that depend on the game kind or the own-game counts set them in the shared model before the HUD
 * is built, then step frames and read the labels and nodes. Time is counted in frames at 60 a
 * second, so step(150) is 2.5 s. The recorder callback puts what the menu reports into pressed,
 * which lets a tap and the back key be compared.
 */
#include "play/CxLayerVantoFront.h"

#include <algorithm>

#include "ccx/CCxLabelNumber.h"
#include "ccx/CCxMenuItemSprite.h"
#include "engine/ActionsInterval.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/RestartAction.h"
#include "engine/Sprite.h"
#include "tests/play/ScreensTestHost.h"

using engine::Color3B;
using engine::Vec2;

namespace {

class CxLayerVantoFrontTest : public screenstest::ScreensTest {
protected:
    CxLayerVantoFront* build() {
        CxLayerVantoFront* hud = CxLayerVantoFront::create();
        // EXPECT instead of ASSERT, because a fatal gtest assertion cannot be used in a function
        // that returns a value; the null check below ends the helper by hand.
        EXPECT_NE(hud, nullptr);
        if (!hud) return nullptr;
        ui.scene->addChild(hud, 2, 20003);
        hud->setMenuCallback(recorder());
        return hud;
    }
    // A Dura retry: the stage failed before and its new start has used an own game.
    void startDuraRetry(unsigned ownGamesLeft) {
        // Call this before build(): the own-game label already exists, or is missing, when build()
        // returns, so the game kind has been read by then.
        model().m_gameKind = CxGameEntity::kGameKindDura;
        model().m_stageIndex = 12;
        model().m_duraPlay.curSuccessCount = 0;
        // This is the count after the new start was paid for. With 2 here the HUD first shows "x3"
        // and later drops to "x2".
        model().m_duraPlay.curLeftOwnGame = ownGamesLeft;
    }
    // The node added to the HUD for the falling "-1", if any.
    static engine::Node* findMinusOwn(CxLayerVantoFront* hud) {
        for (engine::Node* node : hud->getChildren()) {
            for (engine::Node* child : node->getChildren()) {
                auto* label = dynamic_cast<engine::Label*>(child);
                // Number labels are also Labels, so a counter could match by its text alone; the
                // second cast rules them out. The result is the parent node, since that is what
                // falls and fades.
                if (label && !dynamic_cast<ccx::CCxLabelNumber*>(label) && label->getString() == "-1") return node;
            }
        }
        return nullptr;
    }
};

TEST_F(CxLayerVantoFrontTest, OnlyThePauseButtonTakesTouches) {
    CxLayerVantoFront* hud = build();
    int* below = ui.addCatchAllBelow();
    hud->runShowAction();
    ui.step(80);
    // The three points are away from the pause button, so the touches must reach the catch-all
    // below and leave pressed empty.
    for (const Vec2& p : {Vec2(320, 500), Vec2(600, 980), Vec2(100, 300)}) ui.tap(p);
    EXPECT_EQ(*below, 3);
    EXPECT_TRUE(pressed.empty());

    auto* pause = ccx::Node_getChild<ccx::CCxMenuItemSprite>(hud->m_menu, CxLayerVantoFront::kTagPause);
    ASSERT_NE(pause, nullptr);
    EXPECT_EQ(hud->m_backKeyItem, pause);
    EXPECT_EQ(pause->getPosition(), Vec2(screen().m_screenLeft + 10, screen().m_screenTop - 10));
    // A hit on the button is swallowed: the count below stays at 3 while pressed grows. The back
    // key then reports the same value as the tap, so 21001 appears twice.
    ui.tap(Vec2(screen().m_screenLeft + 50, screen().m_screenTop - 50));
    EXPECT_EQ(*below, 3);
    pressBack();
    EXPECT_EQ(pressed, std::vector<int>({21001, 21001}));

    hud->setMenuCallback(engine::MenuItem::Callback());  // cleared: the button does nothing
    pressBack();
    EXPECT_EQ(pressed.size(), 2u);
}

TEST_F(CxLayerVantoFrontTest, BackKeyIsIgnoredWhileTheLayerRunsAnAction) {
    CxLayerVantoFront* hud = build();
    hud->runShowActionFirst();  // the counters and the banner move; the layer itself does not
    ui.step(5);
    pressBack();
    EXPECT_EQ(pressed, std::vector<int>({21001}));

    // The delay lasts 30 frames. The presses at frame 0 and frame 20 are dropped, not stored for
    // later, and the one at frame 35 counts, which brings pressed from 1 to 2.
    hud->runAction(engine::DelayTime::create(0.5f));
    pressBack();
    ui.step(20);
    pressBack();
    EXPECT_EQ(pressed.size(), 1u);
    ui.step(15);
    pressBack();
    EXPECT_EQ(pressed.size(), 2u);
}

TEST_F(CxLayerVantoFrontTest, CountersAndColour) {
    struct Case {
        int gameKind;
        bool ownLabel;
    };
    // Only the Dura case has an own-game label. Its success count of 1 means no retry, so the
    // label shows the 4 from the model unchanged from the beginning.
    for (const Case& c : {Case{CxGameEntity::kGameKindTour, false}, Case{CxGameEntity::kGameKindDura, true}}) {
        SCOPED_TRACE(c.gameKind);
        model().m_gameKind = c.gameKind;
        model().m_duraPlay.curSuccessCount = 1;  // not a retry
        model().m_duraPlay.curLeftOwnGame = 4;
        CxLayerVantoFront* hud = build();
        EXPECT_FALSE(hud->m_hudNode->isVisible());
        EXPECT_EQ(hud->m_remainLabel->getParent(), hud->m_hudNode);
        hud->setRemain(7);
        EXPECT_EQ(hud->m_remainLabel->getString(), "7");
        EXPECT_EQ(hud->m_remainLabel->getColor(), Color3B::BLACK);
        ASSERT_EQ(hud->m_ownLabel != nullptr, c.ownLabel);

        const Color3B white(250, 250, 240);
        hud->setLabelColor(white);
        EXPECT_EQ(hud->m_labelColor, white);
        EXPECT_EQ(hud->m_remainLabel->getColor(), white);
        if (hud->m_ownLabel) {
            EXPECT_EQ(hud->m_ownLabel->getString(), "x4");
            EXPECT_EQ(hud->m_ownLabel->getColor(), white);
            // 200 frames is past the 2.5 s at which a retry would lower the counter.
            ui.step(200);
            EXPECT_EQ(hud->m_ownLabel->getString(), "x4") << "no retry, nothing is taken";
        }
        hud->runShowActionFirst();
        // In a retry the falling node is on the HUD from frame 150 at the latest until frame 324,
        // so a wrongly made one would still be found at frame 300.
        ui.step(300);
        EXPECT_EQ(findMinusOwn(hud), nullptr);
        // Takes this HUD out of the scene before the next case adds its own with the same tag.
        hud->removeFromParent();
    }
}

// The counter's rim lies under it with the same digits, black round a light counter and white round
// a dark one, whatever colour the stage gives.
TEST_F(CxLayerVantoFrontTest, TheAlienCounterHasARimOfTheOppositeLightness) {
    struct Case {
        Color3B counter;
        Color3B rim;
    };
    CxLayerVantoFront* hud = build();
    ASSERT_NE(hud->m_remainRim, nullptr);
    EXPECT_EQ(hud->m_remainRim->getParent(), hud->m_hudNode);
    const auto& drawn = hud->m_hudNode->getChildren();
    // Children are drawn in list order here, so the rim must come first. A rim missing from the
    // list gives end() and fails as well.
    EXPECT_LT(std::find(drawn.begin(), drawn.end(), hud->m_remainRim), std::find(drawn.begin(), drawn.end(), hud->m_remainLabel))
        << "drawn under the counter";
    EXPECT_EQ(hud->m_remainRim->getPosition(), hud->m_remainLabel->getPosition());
    hud->setRemain(17);
    EXPECT_EQ(hud->m_remainRim->getString(), "17");
    EXPECT_EQ(hud->m_remainRim->getColor(), Color3B::WHITE) << "round the black counter it starts with";
    // The greys put the change between 110 and 130. Red has a mean of only 85 yet counts as light,
    // and blue 200 counts as dark, so neither the mean nor the largest channel would give these
    // results.
    for (const Case& c : {Case{Color3B(250, 250, 240), Color3B::BLACK}, Case{Color3B(0, 0, 0), Color3B::WHITE},
                          Case{Color3B(130, 130, 130), Color3B::BLACK}, Case{Color3B(110, 110, 110), Color3B::WHITE},
                          Case{Color3B(255, 0, 0), Color3B::BLACK}, Case{Color3B(0, 0, 200), Color3B::WHITE}}) {
        hud->setLabelColor(c.counter);
        EXPECT_EQ(hud->m_remainRim->getColor(), c.rim) << int(c.counter.r) << " " << int(c.counter.g) << " " << int(c.counter.b);
    }
}

// The counter of aliens stays inside the window, right of its icon, for any count a stage can have;
// this window is as narrow as the screen fitting allows (640 units).
TEST_F(CxLayerVantoFrontTest, TheAlienCounterFitsBesideTheWindowsRightEdge) {
    CxLayerVantoFront* hud = build();
    hud->runShowAction();
    // Lets the show animation run before positions are measured in world space.
    ui.step(120);
    // Relies on the icon being the first child of the HUD node; putting another kind of node
    // before it makes the cast fail.
    auto* icon = dynamic_cast<engine::Sprite*>(hud->m_hudNode->getChildren().front());
    ASSERT_NE(icon, nullptr);
    const float iconRight = icon->convertToWorldSpace(Vec2(icon->getContentSize().width, 0)).x;
    for (int count : {1, 9, 10, 48, 88, 99}) {
        SCOPED_TRACE(count);
        hud->setRemain(count);
        ccx::CCxLabelNumber* label = hud->m_remainLabel;
        const engine::Size size = label->getContentSize();
        const Vec2 low = label->convertToWorldSpace(Vec2::ZERO);
        const Vec2 high = label->convertToWorldSpace(Vec2(size.width, size.height));
        EXPECT_GT(size.width, 0);
        EXPECT_LE(high.x, screen().m_screenRight);
        EXPECT_GE(low.x, iconRight);
        EXPECT_LE(high.y, screen().m_screenTop);
    }
}

TEST_F(CxLayerVantoFrontTest, ADuraRetryTakesTheOwnGameAwayInSight) {
    startDuraRetry(2);
    CxLayerVantoFront* hud = build();
    hud->setLabelColor(Color3B(10, 20, 30));
    hud->runShowActionFirst();
    ASSERT_NE(hud->m_ownLabel, nullptr);
    EXPECT_EQ(hud->m_ownLabel->getString(), "x3");
    // The counter changes on frame 150, which is 2.5 s: one frame earlier it must still read "x3".
    ui.step(149);
    EXPECT_EQ(hud->m_ownLabel->getString(), "x3");
    ui.step(1);
    EXPECT_EQ(hud->m_ownLabel->getString(), "x2");

    engine::Node* minus = findMinusOwn(hud);
    ASSERT_NE(minus, nullptr);
    for (engine::Node* child : minus->getChildren()) {
        if (dynamic_cast<engine::Label*>(child)) {
            EXPECT_EQ(child->getColor(), Color3B(10, 20, 30));
        }
    }
    const Vec2 start(screen().m_screenLeft + 90, screen().m_screenTop - 160);
    EXPECT_EQ(minus->getPosition(), start);
    // 150 + 29 frames is 2.98 s, so the node already waits at its start, hidden, and shows on
    // frame 180.
    ui.step(29);
    EXPECT_FALSE(minus->isVisible()) << "2.98 s";
    ui.step(1);
    EXPECT_TRUE(minus->isVisible()) << "3 s";
    // The fall covers 400 units in 144 frames. After 72 frames it is 200 down and still opaque;
    // after 108 it is 300 down and half faded.
    ui.step(72);
    EXPECT_FLOAT_EQ(minus->getPositionY(), start.y - 200);
    EXPECT_EQ(minus->getOpacity(), 255) << "no fading in the first half";
    ui.step(36);
    EXPECT_NEAR(minus->getPositionY(), start.y - 300, 0.01f);
    EXPECT_NEAR(minus->getOpacity(), 127, 1);
    // The children must fade with their parent, otherwise the digits would stay solid while only
    // the node's own value changed.
    for (engine::Node* child : minus->getChildren()) EXPECT_NEAR(child->getDisplayedOpacity(), 127, 1);
    // The node leaves its parent at the end of the fall, so this reference keeps it alive for the
    // last checks; release() below gives it back.
    minus->retain();
    ui.step(36);
    EXPECT_NEAR(minus->getPositionY(), start.y - 400, 0.01f);
    EXPECT_EQ(minus->getParent(), nullptr) << "gone after 5.4 s";
    minus->release();
}

}  // namespace
