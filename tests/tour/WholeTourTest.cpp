// A tour as a player makes it: the game starts through its delegate on a 640 × 1024 window, the start
// button leads to world 0's stage select, stage icons are tapped, every stage is played with the
// input of its committed replay, the result screen's buttons lead on, and the title shows what was
// won. Every press goes through the touch path, at the place the button is drawn.
#include "tests/tour/WholeTour.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace wholetour {
namespace {

TEST_F(WholeTour, TheFirstStagesPlayedFromTheTitleShowTheirRecordsOnTheStageSelect) {
    constexpr unsigned kStages = 5;
    for (unsigned stage = 0; stage < kStages; ++stage)
        ASSERT_TRUE(std::filesystem::exists(replayPath(stage))) << replayPath(stage);

    launch();
    CxSceneTitle* title = waitForTitle(CxSceneTitle::kStateMenu);
    ASSERT_NE(title, nullptr) << "the splash never led to the title";
    ASSERT_TRUE(model().isFirstStart());
    ASSERT_TRUE(press(title->m_layerMenu->m_menu, CxLayerTitleMenu::kTagStart));
    title = waitForTitle(CxSceneTitle::kStateSelect);
    ASSERT_NE(title, nullptr) << "the first start leads to world 0's stage select";
    ASSERT_EQ(title->m_layerSelect->m_world, 0);

    engine::Sprite* icon = iconOf(title->m_layerSelect, 0);
    ASSERT_NE(icon, nullptr);
    tap(icon);

    std::vector<unsigned> stars;
    for (unsigned stage = 0; stage < kStages; ++stage) {
        CxSceneVantoGame* scene = playStage(stage);
        ASSERT_NE(scene, nullptr);
        ASSERT_EQ(scene->m_gameLayer->m_state, CxLayerVantoGame::kStateGameClear) << "stage " << stage;
        CxLayerVantoResult* result = waitForResult();
        ASSERT_NE(result, nullptr) << "stage " << stage;
        EXPECT_EQ(model().m_stagePlays[stage].clearCount, 1u);
        stars.push_back(model().m_stagePlays[stage].highRank);
        const bool last = stage + 1 == kStages;
        ASSERT_TRUE(press(result->m_menu, last ? CxLayerVantoResult::kTagSecond : CxLayerVantoResult::kTagNext))
            << "stage " << stage;
    }

    title = waitForTitle(CxSceneTitle::kStateSelect);
    ASSERT_NE(title, nullptr) << "the select button leads back to the stage select";
    EXPECT_EQ(title->m_layerSelect->m_world, 0);
    // A clear in world 0 opens the three stages after it: the fifth clear (stage 4) opens 5 to 7.
    constexpr unsigned kLastOpen = kStages + 2;
    for (unsigned stage = 0; stage <= kLastOpen + 1; ++stage) {
        EXPECT_EQ(model().m_stagePlays[stage].unlock, stage <= kLastOpen ? 1u : 0u) << "stage " << stage;
    }
    EXPECT_EQ(model().m_total.clearedCount, kStages);

    // What the select page shows: the cleared stages with their stars, the open ones without, the
    // next one locked.
    for (unsigned stage = 0; stage <= kLastOpen + 1; ++stage) {
        engine::Sprite* box = iconOf(title->m_layerSelect, stage);
        ASSERT_NE(box, nullptr) << "stage " << stage;
        auto* cell = dynamic_cast<CxSelectCell*>(box->getParent());
        ASSERT_NE(cell, nullptr);
        const int i = int(stage) - cell->m_firstStageIndex;
        EXPECT_EQ(isShown(cell->m_locks[i]), stage > kLastOpen) << "stage " << stage;
        EXPECT_EQ(isShown(cell->m_stars[i]), stage < kStages) << "stage " << stage;
    }

    // And the progress survives the next start of the game.
    const std::vector<unsigned> before = stars;
    CxGameEntity::m_thisGlobal.resetAllDataAndUnProtect();
    ASSERT_TRUE(CxGameEntity::m_thisGlobal.load(0));
    for (unsigned stage = 0; stage < kStages; ++stage) {
        EXPECT_EQ(model().m_stagePlays[stage].highRank, before[stage]) << "stage " << stage;
    }
}

TEST_F(WholeTour, ClearingWorld0sLastStageLeadsThroughTheTourEndingBackToTheStageSelect) {
    const CxStageWorldMeta* world = CxStageWorld::getMeta(0);
    ASSERT_NE(world, nullptr);
    const unsigned last = world->lastIndex;
    ASSERT_TRUE(std::filesystem::exists(replayPath(last))) << replayPath(last);
    // A save in which every stage of world 0 but its last has been cleared.
    for (unsigned i = world->firstIndex; i < last; ++i) clearStage(i);
    model().m_stagePlays[last].unlock = 1;
    ASSERT_TRUE(saveForLaunch());

    launch();
    CxSceneTitle* title = waitForTitle(CxSceneTitle::kStateMenu);
    ASSERT_NE(title, nullptr);
    ASSERT_EQ(model().m_stagePlays[last - 1].clearCount, 1u) << "the save was loaded";
    ASSERT_TRUE(press(title->m_layerMenu->m_menu, CxLayerTitleMenu::kTagStart));
    title = waitForTitle(CxSceneTitle::kStateWorld);
    ASSERT_NE(title, nullptr) << "later starts lead to the world select";
    ASSERT_TRUE(press(title->m_layerWorld->m_menu, CxLayerTitleWorld::kTagWorld0));
    title = waitForTitle(CxSceneTitle::kStateSelect);
    ASSERT_NE(title, nullptr);
    engine::Sprite* icon = iconOf(title->m_layerSelect, last);
    ASSERT_NE(icon, nullptr);
    tap(icon);

    CxSceneVantoGame* scene = playStage(last);
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->m_gameLayer->m_state, CxLayerVantoGame::kStateGameClear);
    EXPECT_TRUE(model().isClearedWorld(0));
    CxLayerVantoResult* result = waitForResult();
    ASSERT_NE(result, nullptr);
    ASSERT_TRUE(press(result->m_menu, CxLayerVantoResult::kTagNext));

    // The tour ending, marked as shown and saved, plays its script to the menu.
    CxLayerEnding* layer = waitForEnding(CxGameEntity::kGameKindTour);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(model().m_worldPlays[0].shownEnding, 1u);
    EXPECT_NEAR(secondsToEndingMenu(layer), 90.7, 0.5) << "the tour script reaches its menu at 90.7 s";
    ASSERT_TRUE(press(layer->m_menu, CxLayerEnding::kTagBack));
    title = waitForTitle(CxSceneTitle::kStateSelect);
    ASSERT_NE(title, nullptr) << "the ending's back button leads to the stage select";

    // Saved: a new start finds the ending shown and the world cleared.
    model().resetAllDataAndUnProtect();
    ASSERT_TRUE(model().load(0));
    EXPECT_EQ(model().m_worldPlays[0].shownEnding, 1u);
    EXPECT_TRUE(model().isClearedWorld(0));
}

TEST_F(WholeTour, AnEnduranceRunContinuedToItsLastStagesEndsInTheDuraEnding) {
    // A save in which eight stages are cleared, which opens the endurance run, and a run stands
    // before its last stages with two own games left.
    constexpr unsigned kCleared = 8;
    constexpr unsigned kRunAt = 137;
    const unsigned count = CxStageFactorySet::getStageCount();
    for (unsigned stage = kRunAt; stage < count; ++stage)
        ASSERT_TRUE(std::filesystem::exists(replayPath(stage))) << replayPath(stage);
    for (unsigned i = 0; i < kCleared; ++i) clearStage(i);
    model().m_duraPlay.curClearStage = kRunAt;
    model().m_duraPlay.curLeftOwnGame = 2;
    ASSERT_TRUE(saveForLaunch());

    launch();
    CxSceneTitle* title = waitForTitle(CxSceneTitle::kStateMenu);
    ASSERT_NE(title, nullptr);
    ASSERT_TRUE(model().isContinueDuraGame());
    ASSERT_TRUE(press(title->m_layerMenu->m_menu, CxLayerTitleMenu::kTagStart));
    title = waitForTitle(CxSceneTitle::kStateWorld);
    ASSERT_NE(title, nullptr);
    ASSERT_TRUE(press(title->m_layerWorld->m_menu, CxLayerTitleWorld::kTagDura));
    title = waitForTitle(CxSceneTitle::kStateQuery);
    ASSERT_NE(title, nullptr) << "the endurance button asks whether to continue the run";
    ASSERT_TRUE(press(title->m_layerQuery->m_menu, CxLayerQuery::kTagButton2));

    for (unsigned stage = kRunAt; stage < count; ++stage) {
        CxSceneVantoGame* scene = playStage(stage);
        ASSERT_NE(scene, nullptr) << "stage " << stage;
        ASSERT_EQ(scene->m_gameLayer->m_state, CxLayerVantoGame::kStateGameClear) << "stage " << stage;
        EXPECT_EQ(model().m_gameKind, CxGameEntity::kGameKindDura);
        CxLayerVantoResult* result = waitForResult();
        ASSERT_NE(result, nullptr) << "stage " << stage;
        ASSERT_TRUE(press(result->m_menu, CxLayerVantoResult::kTagNext)) << "stage " << stage;
    }
    EXPECT_EQ(model().m_duraPlay.highClearStage, count) << "the run's record";

    CxLayerEnding* layer = waitForEnding(CxGameEntity::kGameKindDura);
    ASSERT_NE(layer, nullptr);
    EXPECT_NEAR(secondsToEndingMenu(layer), 99.0, 0.5) << "the Dura script reaches its menu at 99 s";

    // The finished run is over: back on the title, the endurance button starts a new one at once.
    ASSERT_TRUE(press(layer->m_menu, CxLayerEnding::kTagBack));
    title = waitForTitle(CxSceneTitle::kStateSelect);
    ASSERT_NE(title, nullptr);
    EXPECT_FALSE(model().isContinueDuraGame());
    EXPECT_EQ(model().m_duraPlay.curClearStage, 0u);
    EXPECT_EQ(model().m_duraPlay.highClearStage, count);
    ASSERT_TRUE(press(title->m_layerSelect->m_menu, CxLayerTitleSelect::kTagBack));
    title = waitForTitle(CxSceneTitle::kStateWorld);
    ASSERT_NE(title, nullptr);
    ASSERT_TRUE(press(title->m_layerWorld->m_menu, CxLayerTitleWorld::kTagDura));
    ASSERT_TRUE(waitFor([&] { return dynamic_cast<CxSceneVantoGame*>(runningScene()) != nullptr; }))
        << "a finished run asks no question: play starts";
    EXPECT_EQ(model().m_stageIndex, 0u);
    EXPECT_EQ(model().m_duraPlay.curLeftOwnGame, 1u);
}

}  // namespace
}  // namespace wholetour
