/*
 * Drives the game scene into the ending through its menu handler, with the progress written
 * straight into the model instead of played. Each test prepares the model, opens a last stage with
 * play(), presses a result button by its tag and then steps the host through the fade to see which
 * scene runs. The model is global, so its loaded flag is put back afterwards.
 */
#include "ending/CxLayerEnding.h"
#include "ending/CxSceneEnding.h"
#include "engine/Director.h"
#include "play/CxLayerVantoResult.h"
#include "play/CxSceneVantoGame.h"
#include "stages/CxStageWorld.h"
#include "stages/CxStageWorldMeta.h"
#include "support/TempDir.h"
#include "tests/ending/EndingTestHost.h"

namespace {

// The game scene's way into the ending, from the result layer's buttons.
class GameSceneEndingTest : public endingtest::EndingTest {
protected:
    void SetUp() override {
        endingtest::EndingTest::SetUp();
        // The writable path moves to the temporary directory before the loaded flag lets the model
        // save.
        ui.host.setWritablePath(saves.path());
        loadedBefore = model().m_loaded;
        model().m_loaded = true;  // as after the start-up load, so that the model saves
    }
    void TearDown() override {
        // The flag goes back first, so the base class resets the model in the loaded state the
        // test found.
        model().m_loaded = loadedBefore;
        endingtest::EndingTest::TearDown();
    }
    CxGameEntity& model() { return CxGameEntity::m_thisGlobal; }
    // Every stage of world 0 cleared and unlocked.
    void clearWorld0() {
        const CxStageWorldMeta* world = CxStageWorld::getMeta(0);
        // lastIndex is inclusive: the stage that the test goes on to play is cleared as well.
        for (unsigned i = world->firstIndex; i <= world->lastIndex; ++i) {
            model().m_stagePlays[i].unlock = 1;
            model().m_stagePlays[i].clearCount = 1;
            model().m_stagePlays[i].highRank = 3;
        }
    }
    // Gives null when the scene cannot be created or refuses to start. The game kind is set first
    // so that it is in place during start(), and the single step gives the scene change a frame to
    // happen before a button is pressed.
    CxSceneVantoGame* play(int gameKind, unsigned stage) {
        model().m_gameKind = gameKind;
        CxSceneVantoGame* scene = CxSceneVantoGame::create();
        EXPECT_NE(scene, nullptr);
        if (!scene || !scene->start(stage, CxSceneVantoGame::kSkipHowto)) return nullptr;
        engine::Director::getInstance()->replaceScene(scene);
        ui.step();
        return scene;
    }
    // The handler is called directly with a bare node carrying the tag, so no result layer has to
    // be on screen.
    void press(CxSceneVantoGame* scene, int tag) {
        engine::Node* sender = engine::Node::create();
        sender->setTag(tag);
        scene->onMenu(sender);
    }
    // The running ending's kind after the fade, or -1.
    int runningEnding() {
        // 0.6 s is 36 frames: 0.6 * 60 + 0.5 = 36.5, cut to 36. Any other running scene gives -1.
        ui.step(endingtest::frames(0.6));
        auto* ending = dynamic_cast<CxSceneEnding*>(engine::Director::getInstance()->getRunningScene());
        return ending ? ending->m_kind : -1;
    }

    testsupport::TempDir saves;
    bool loadedBefore = false;
};

TEST_F(GameSceneEndingTest, TheFirstTourClearOfWorld0LeadsToTheEndingOnce) {
    clearWorld0();
    const unsigned last = CxStageWorld::getMeta(0)->lastIndex;
    CxSceneVantoGame* scene = play(CxGameEntity::kGameKindTour, last);
    ASSERT_NE(scene, nullptr);
    // Asked before the press, because the press sets shownEnding and the answer then turns false,
    // as the second half shows.
    ASSERT_TRUE(model().isEnableEnding());
    press(scene, CxLayerVantoResult::kTagRetry);
    EXPECT_EQ(scene->m_phase, CxSceneVantoGame::kPhaseLeaving);
    EXPECT_EQ(model().m_worldPlays[0].shownEnding, 1);
    EXPECT_FALSE(model().m_dirty) << "saved";
    EXPECT_EQ(runningEnding(), CxGameEntity::kGameKindTour);

    // World 0 is still fully cleared here; the ending already shown is what makes the same button
    // a plain retry.
    CxSceneVantoGame* again = play(CxGameEntity::kGameKindTour, last);
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(model().isEnableEnding());
    press(again, CxLayerVantoResult::kTagRetry);
    EXPECT_EQ(runningEnding(), -1) << "a retry now";
}

TEST_F(GameSceneEndingTest, TheLastStageOfADuraRunLeadsToItsEnding) {
    // The last stage over all worlds, not that of world 0. The run's fields are filled in before
    // play() so that the ending is already due when the button is pressed.
    const unsigned last = CxStageWorld::getMetaTotal().lastIndex;
    model().m_duraPlay.curClearStage = last;
    model().m_duraPlay.curSuccessCount = 1;
    model().m_duraPlay.curLeftOwnGame = 1;
    CxSceneVantoGame* scene = play(CxGameEntity::kGameKindDura, last);
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(model().isEnableEnding());
    press(scene, CxLayerVantoResult::kTagNext);
    EXPECT_EQ(runningEnding(), CxGameEntity::kGameKindDura);
}

}  // namespace
