/*
 * Builds the pause layer for a Tour and a Dura game and steps it frame by frame to check where its
 * parts come to rest, how they leave, and which menu tags reach the recorder. The game kind goes
 * into the shared model before the layer is created, and the show animation has to run past its 48
 * frames before the back key counts. Showing and hiding drive the same nodes, so one test cuts
 * each of them short with the other. Taps and back presses end up as tags in the fixture's
 * `pressed` list.
 */
#include "play/CxLayerVantoPause.h"

#include <cmath>

#include "ccx/CCxLabelNumber.h"
#include "engine/LayerColor.h"
#include "engine/Menu.h"
#include "engine/RestartAction.h"
#include "tests/play/ScreensTestHost.h"

using engine::Vec2;

namespace {

class CxLayerVantoPauseTest : public screenstest::ScreensTest {
protected:
    // The kind is stored before create(), because the layer takes no argument for it and the
    // layout checked below follows from it. The recorder turns button callbacks into entries of
    // `pressed`. If create() fails, the failure is recorded and null comes back.
    CxLayerVantoPause* build(int gameKind) {
        model().m_gameKind = gameKind;
        CxLayerVantoPause* layer = CxLayerVantoPause::create();
        EXPECT_NE(layer, nullptr);
        if (!layer) return nullptr;
        ui.scene->addChild(layer, 4, 20004);
        layer->setMenuCallback(recorder());
        return layer;
    }
    Vec2 centre() const { return Vec2(screen().m_activeCX, screen().m_activeCY); }
};

TEST_F(CxLayerVantoPauseTest, TheTwoLayoutsPlaceTheirButtons) {
    struct Case {
        int gameKind;
        bool retryOnce;
        Vec2 first, once, resume;
        float resumeScale;
        bool costMark;
    };
    // Offsets are measured from the active centre. Tour has three buttons, with resume above the
    // other two. Dura has no retry-once button, so `once` is an unused zero vector there, and
    // resume sits level with the first button at 0.8 scale.
    const Case cases[] = {
        {CxGameEntity::kGameKindTour, true, Vec2(-140, -200), Vec2(140, -200), Vec2(0, 100), 1.0f, false},
        {CxGameEntity::kGameKindDura, false, Vec2(-160, -100), Vec2(), Vec2(140, -100), 0.8f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gameKind);
        CxLayerVantoPause* layer = build(c.gameKind);
        ASSERT_NE(layer, nullptr);
        EXPECT_FALSE(layer->isVisible());
        layer->runShowAction();
        // Sixty frames run past the 48 of the show animation, so the opacity and the positions
        // below are resting values, not ones passed on the way.
        ui.step(60);
        EXPECT_TRUE(layer->isVisible());
        EXPECT_EQ(layer->m_fadeLayer->getOpacity(), 192);

        auto* first = ccx::Node_getChild<ccx::CCxMenuItemSprite>(layer->m_menu, CxLayerVantoPause::kTagFirst);
        auto* once = ccx::Node_getChild<ccx::CCxMenuItemSprite>(layer->m_menu, CxLayerVantoPause::kTagRetryOnce);
        auto* resume = ccx::Node_getChild<ccx::CCxMenuItemSprite>(layer->m_menu, CxLayerVantoPause::kTagContinue);
        ASSERT_NE(first, nullptr);
        ASSERT_NE(resume, nullptr);
        EXPECT_EQ(layer->m_backKeyItem, first);
        EXPECT_EQ(first->getPosition(), centre() + c.first);
        EXPECT_EQ(resume->getPosition(), centre() + c.resume);
        EXPECT_FLOAT_EQ(resume->getScale(), c.resumeScale);
        EXPECT_FLOAT_EQ(first->getRotation(), 0);
        ASSERT_EQ(once != nullptr, c.retryOnce);
        if (once) {
            EXPECT_EQ(once->getPosition(), centre() + c.once);
        }

        // Quitting a Dura run shows what it costs.
        bool costShown = false;
        // The cost mark is a number label under the button's normal image, so the search goes
        // through that image's children and not the button's own.
        for (engine::Node* child : first->getNormalImage()->getChildren()) {
            if (auto* label = dynamic_cast<ccx::CCxLabelNumber*>(child)) costShown = label->getString() == "-1";
        }
        EXPECT_EQ(costShown, c.costMark);

        // Panels pile down from cy + 380 in steps of 280, each leaning up to 8 degrees back from
        // the side the one above leans to.
        float previousLean = 0;
        // The first panel is compared with a lean of 0, so it leans 0 to 8 degrees. If it stands
        // at 5, the next may lie from 5 down to -3, and after -3 the following one may lie from -3
        // up to 5.
        for (int i = 0; i < CxLayerVantoPause::kPanelCount; ++i) {
            engine::Node* panel = layer->getChildByTag(CxLayerVantoPause::kTagFirstPanel + i);
            ASSERT_NE(panel, nullptr);
            EXPECT_EQ(panel->getLocalZOrder(), 4 - i);
            EXPECT_FLOAT_EQ(panel->getPositionY(), centre().y + 380 - 280 * i);
            EXPECT_NEAR(panel->getPositionX(), centre().x + 10, 40.001f);
            const float step = panel->getRotation() - previousLean;
            EXPECT_LE(std::abs(step), 8.0f) << "panel " << i;
            EXPECT_TRUE(previousLean > 0 ? step <= 0 : step >= 0) << "panel " << i;
            previousLean = panel->getRotation();
        }

        // Every button reaches the scene's handler, more games through the first panel's menu.
        tapOn(resume);
        if (once) tapOn(once);
        tapOn(first);
        auto* moreGame = ccx::Node_getChild<ccx::CCxMenuItemSprite>(layer->m_panelMenu, CxLayerVantoPause::kTagMoreGame);
        ASSERT_NE(moreGame, nullptr);
        tapOn(moreGame);
        // The list follows the order of the taps, so two swapped tags fail just as a missing one
        // does.
        std::vector<int> expected = {22002};
        if (once) expected.push_back(22003);
        expected.push_back(22004);
        expected.push_back(22006);
        EXPECT_EQ(pressed, expected);
        // Both cases share the recorder and the scene, so the list is emptied and the layer taken
        // out before the next layer comes in under the same tag.
        pressed.clear();
        layer->removeFromParent();
    }
}

TEST_F(CxLayerVantoPauseTest, TheSceneFindsItByTag) {
    CxLayerVantoPause* layer = build(CxGameEntity::kGameKindTour);
    EXPECT_EQ(ccx::Node_getChild<CxLayerVantoPause>(ui.scene, 20004), layer);
    EXPECT_EQ(ccx::Node_getChild<CxLayerVantoPause>(ui.scene, 20005), nullptr);
}

TEST_F(CxLayerVantoPauseTest, HidingSendsEverythingAwayAndHidesTheLayer) {
    CxLayerVantoPause* layer = build(CxGameEntity::kGameKindTour);
    layer->runShowAction();
    ui.step(60);
    layer->runHideAction();
    // The dimming takes 30 frames to lift and the layer stays visible for 18 more, 48 in all.
    // Looking one frame before each boundary and again on it pins both times exactly.
    ui.step(29);
    EXPECT_GT(layer->m_fadeLayer->getOpacity(), 0) << "the dimming still lifts";
    ui.step(1);
    EXPECT_EQ(layer->m_fadeLayer->getOpacity(), 0);
    ui.step(17);
    EXPECT_TRUE(layer->isVisible()) << "0.3 s more before the layer goes";
    ui.step(1);
    EXPECT_FALSE(layer->isVisible());
    for (int i = 0; i < CxLayerVantoPause::kPanelCount; ++i) {
        EXPECT_EQ(layer->getChildByTag(CxLayerVantoPause::kTagFirstPanel + i)->getPosition(),
                  Vec2(centre().x, screen().m_screenBottom - 400));
    }
    for (int tag : {22002, 22003, 22004}) {
        engine::Node* button = layer->m_menu->getChildByTag(tag);
        EXPECT_FLOAT_EQ(button->getPositionX(), screen().m_screenRight + 200) << tag;
        EXPECT_FLOAT_EQ(button->getRotation(), 0) << tag;
    }
}

TEST_F(CxLayerVantoPauseTest, RestartingBeforeTheEndLeavesOneAnimationPerNode) {
    CxLayerVantoPause* layer = build(CxGameEntity::kGameKindTour);
    std::vector<engine::Node*> nodes = {layer->m_fadeLayer};
    for (int i = 0; i < CxLayerVantoPause::kPanelCount; ++i) nodes.push_back(layer->getChildByTag(22007 + i));
    for (int tag : {22002, 22003, 22004}) nodes.push_back(layer->m_menu->getChildByTag(tag));

    layer->runShowAction();
    ui.step(10);
    layer->runHideAction();
    ui.step(20);
    layer->runShowAction();  // pausing again while the hide still runs
    for (engine::Node* node : nodes) {
        EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
        EXPECT_NE(node->getActionByTag(engine::kRestartActionTag), nullptr);
    }
    layer->runShowAction();
    for (engine::Node* node : nodes) EXPECT_EQ(node->getNumberOfRunningActions(), 1u);

    // The hide was cut off at frame 20 of 48, so a leftover of it would hide the layer 28 frames
    // after the restart. Ninety frames go well past that. The layer itself is not in `nodes`, so
    // its visibility is checked separately.
    ui.step(90);
    EXPECT_TRUE(layer->isVisible()) << "the interrupted hide never hides the layer";
    EXPECT_EQ(layer->m_fadeLayer->getOpacity(), 192);
    EXPECT_EQ(layer->m_menu->getChildByTag(22002)->getPosition(), centre() + Vec2(0, 100));
    for (engine::Node* node : nodes) EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(CxLayerVantoPauseTest, BackKeyWaitsForTheDimming) {
    CxLayerVantoPause* layer = build(CxGameEntity::kGameKindDura);
    layer->runShowAction();
    ui.step(10);
    pressBack();
    ui.step(30);
    pressBack();  // frame 42 of 48
    EXPECT_TRUE(pressed.empty());
    ui.step(10);
    pressBack();
    EXPECT_EQ(pressed, std::vector<int>({22004}));

    // Hiding dims back: the key waits again, and the cleared callback makes the button do nothing.
    layer->setMenuCallback(engine::MenuItem::Callback());
    layer->runHideAction();
    pressBack();
    // Sixty frames outlast the hide, so this last press meets a hidden layer. The list still holds
    // just the one press made before hiding.
    ui.step(60);
    pressBack();
    EXPECT_EQ(pressed, std::vector<int>({22004}));
}

}  // namespace
