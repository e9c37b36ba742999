// An endurance run as a player makes it from the title: every stage in play order, each played with
// the input of its committed replay, the result screen's next button after each, and the Dura
// ending at the end of the last.
#include "tests/tour/WholeTour.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace wholetour {
namespace {

TEST_F(WholeTour, AFullEnduranceRunFromTheTitleEndsInTheDuraEnding) {
    const unsigned count = CxStageFactorySet::getStageCount();
    for (unsigned stage = 0; stage < count; ++stage)
        ASSERT_TRUE(std::filesystem::exists(replayPath(stage))) << replayPath(stage);
    // Eight cleared stages open the endurance run on the world select; no run is under way.
    constexpr unsigned kCleared = 8;
    for (unsigned i = 0; i < kCleared; ++i) clearStage(i);
    ASSERT_TRUE(saveForLaunch());

    launch();
    CxSceneTitle* title = waitForTitle(CxSceneTitle::kStateMenu);
    ASSERT_NE(title, nullptr);
    ASSERT_FALSE(model().isContinueDuraGame());
    ASSERT_TRUE(press(title->m_layerMenu->m_menu, CxLayerTitleMenu::kTagStart));
    title = waitForTitle(CxSceneTitle::kStateWorld);
    ASSERT_NE(title, nullptr);
    ASSERT_TRUE(press(title->m_layerWorld->m_menu, CxLayerTitleWorld::kTagDura));

    for (unsigned stage = 0; stage < count; ++stage) {
        CxSceneVantoGame* scene = playStage(stage);
        ASSERT_NE(scene, nullptr) << "stage " << stage;
        ASSERT_EQ(scene->m_gameLayer->m_state, CxLayerVantoGame::kStateGameClear) << "stage " << stage;
        ASSERT_EQ(model().m_gameKind, CxGameEntity::kGameKindDura) << "stage " << stage;
        EXPECT_EQ(model().m_duraPlay.curClearStage, stage + 1) << "the run counts the clear";
        CxLayerVantoResult* result = waitForResult();
        ASSERT_NE(result, nullptr) << "stage " << stage;
        ASSERT_TRUE(press(result->m_menu, CxLayerVantoResult::kTagNext)) << "stage " << stage;
    }
    EXPECT_EQ(model().m_duraPlay.highClearStage, count) << "the run's record";

    CxLayerEnding* layer = waitForEnding(CxGameEntity::kGameKindDura);
    ASSERT_NE(layer, nullptr);
    EXPECT_NEAR(secondsToEndingMenu(layer), 99.0, 0.5) << "the Dura script reaches its menu at 99 s";
}

}  // namespace
}  // namespace wholetour
