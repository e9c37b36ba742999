// An endurance run played from the title, given up from the pause panel, the game sent to the
// background and killed: the next start offers the run again, and resuming it costs the own game
// the give-up owes.
#include "tests/tour/WholeTour.h"

#include <gtest/gtest.h>

#include "play/CxLayerVantoFront.h"
#include "play/CxLayerVantoPause.h"

namespace wholetour {
namespace {

TEST_F(WholeTour, AnEnduranceRunGivenUpBeforeAKillComesBackWithTheGiveUpsCost) {
    for (unsigned i = 0; i < 8; ++i) clearStage(i);  // eight clears open the endurance run
    // Saving also resets the model, so the eight clears reach the game only through the load at
    // launch.
    ASSERT_TRUE(saveForLaunch());

    launch();
    CxSceneTitle* title = waitForTitle(CxSceneTitle::kStateMenu);
    ASSERT_NE(title, nullptr);
    ASSERT_TRUE(press(title->m_layerMenu->m_menu, CxLayerTitleMenu::kTagStart));
    title = waitForTitle(CxSceneTitle::kStateWorld);
    ASSERT_NE(title, nullptr);
    ASSERT_TRUE(press(title->m_layerWorld->m_menu, CxLayerTitleWorld::kTagDura));

    // No run is under way yet, so the endurance button goes straight to stage 0 without the
    // question met after the relaunch.
    CxSceneVantoGame* scene = playStage(0);
    ASSERT_NE(scene, nullptr);
    CxLayerVantoResult* result = waitForResult();
    ASSERT_NE(result, nullptr);
    ASSERT_TRUE(press(result->m_menu, CxLayerVantoResult::kTagNext));
    // The stage just cleared may still be the running scene, so the wait also asks for stage index
    // 1 and the playing phase before `scene` is used for the pause button.
    ASSERT_TRUE(waitFor([&] {
        scene = dynamic_cast<CxSceneVantoGame*>(runningScene());
        return scene && model().m_stageIndex == 1 && scene->m_phase == CxSceneVantoGame::kPhasePlaying;
    }));
    ASSERT_TRUE(press(scene->m_frontLayer->m_menu, CxLayerVantoFront::kTagPause));
    CxLayerVantoPause* pause = nullptr;
    ASSERT_TRUE(waitFor([&] { return (pause = findIn<CxLayerVantoPause>(runningScene())) != nullptr; }));
    ASSERT_TRUE(press(pause->m_menu, CxLayerVantoPause::kTagFirst));  // give up
    ASSERT_NE(waitForTitle(CxSceneTitle::kStateWorld), nullptr);
    host->enterBackground();

    // A copy, because the relaunch resets the model and loads it anew. The test itself saves
    // nothing after the launch, so whatever is found later was written by the game.
    const CxGameEntity::DuraPlay left = model().m_duraPlay;
    EXPECT_EQ(left.curClearStage, 1u);
    EXPECT_EQ(left.curSuccessCount, 0u) << "the give-up counts as a failure";
    // One try for the cleared stage 0 and one for stage 1, which was given up.
    EXPECT_EQ(left.curTryCount, 2u);
    // The count is unsigned, so the `- 1` expected at the end would wrap round if no own game were
    // left.
    ASSERT_GT(left.curLeftOwnGame, 0u);

    relaunch();
    title = waitForTitle(CxSceneTitle::kStateMenu);
    ASSERT_NE(title, nullptr);
    // The whole run must come back unchanged, own games included: neither the give-up's saving nor
    // the new start has taken the cost yet.
    const CxGameEntity::DuraPlay& found = model().m_duraPlay;
    EXPECT_EQ(found.playCount, left.playCount);
    EXPECT_EQ(found.curTryCount, left.curTryCount);
    EXPECT_EQ(found.curSuccessCount, left.curSuccessCount);
    EXPECT_EQ(found.curLeftOwnGame, left.curLeftOwnGame);
    EXPECT_EQ(found.curClearStage, left.curClearStage);
    EXPECT_EQ(found.curTotalScore, left.curTotalScore);
    EXPECT_EQ(found.curTotalRank, left.curTotalRank);

    ASSERT_TRUE(press(title->m_layerMenu->m_menu, CxLayerTitleMenu::kTagStart));
    title = waitForTitle(CxSceneTitle::kStateWorld);
    ASSERT_NE(title, nullptr);
    ASSERT_TRUE(press(title->m_layerWorld->m_menu, CxLayerTitleWorld::kTagDura));
    // This time the button asks first, since a run with stage 0 cleared was loaded. The second
    // button continues it.
    title = waitForTitle(CxSceneTitle::kStateQuery);
    ASSERT_NE(title, nullptr) << "the run can be continued";
    ASSERT_TRUE(press(title->m_layerQuery->m_menu, CxLayerQuery::kTagButton2));
    ASSERT_TRUE(waitFor([&] { return dynamic_cast<CxSceneVantoGame*>(runningScene()) != nullptr; }));
    EXPECT_EQ(model().m_stageIndex, 1u);
    // The cost falls due only now, on continuing. The resumed stage 1 also counts as a new try,
    // taking the count from 2 to 3.
    EXPECT_EQ(model().m_duraPlay.curLeftOwnGame, left.curLeftOwnGame - 1) << "resuming after a give-up costs";
    EXPECT_EQ(model().m_duraPlay.curTryCount, left.curTryCount + 1);
}

}  // namespace
}  // namespace wholetour
