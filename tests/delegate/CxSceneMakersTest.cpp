/*
 * Checks what the router's makers for title, play and ending scenes hand back, looking at each
 * scene straight from its maker without running it. The fixture names the atlases for the base
 * fixture to set up, and the play tests also depend on the progress model, which they share and
 * which is reset around every test.
 */
#include "delegate/CxSceneMakers.h"

#include <gtest/gtest.h>

#include "app/CxLayerCommon.h"
#include "ending/CxSceneEnding.h"
#include "play/CxSceneVantoGame.h"
#include "stages/CxStageFactorySet.h"
#include "support/SceneTest.h"
#include "title/CxSceneTitle.h"

namespace {

// The scenes the router hands out once the fixture has filled it with the screens' makers, as the
// application does at start-up.
class SceneMakersTest : public testsupport::SceneTest {
protected:
    SceneMakersTest()
        : SceneTest({"common.plist", "title_scene.plist", "title_scene_txt.plist", "game_ui_01.plist",
                     "game_ui_02.plist", "game_ui_txt.plist", "title_back.plist"}) {}

    void SetUp() override {
        // A fatal failure in the base set-up returns from here at once, so the model is not
        // touched and the test body does not run.
        ASSERT_NO_FATAL_FAILURE(SceneTest::SetUp());
        model().resetAllData();
    }
    void TearDown() override { model().resetAllData(); }

    const CxSceneRouter& router() const { return CxSceneRouter::m_thisGlobal; }
};

TEST_F(SceneMakersTest, ATitleSceneTurnsToTheAskedPage) {
    struct Case {
        CxSceneRouter::TitlePage page;
        int layerTag;
    };
    const Case cases[] = {
        {CxSceneRouter::TitlePage::kMenu, CxSceneTitle::kTagMenu},
        {CxSceneRouter::TitlePage::kSelect, CxSceneTitle::kTagSelect},
        {CxSceneRouter::TitlePage::kWorld, CxSceneTitle::kTagWorld},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layerTag);
        // The cast gives null both for a missing scene and for a scene of another type, so the one
        // check after it covers both.
        auto* title = dynamic_cast<CxSceneTitle*>(router().makeTitle(c.page));
        ASSERT_NE(title, nullptr);
        ASSERT_NE(title->m_currentLayer, nullptr);
        EXPECT_EQ(title->m_currentLayer->getTag(), c.layerTag);
    }
}

TEST_F(SceneMakersTest, AGameSceneStartsOnTheStageWithItsHowtoPage) {
    // The first stage, a tutorial with a how-to page, and the first stage without one.
    unsigned plain = 0;
    while (plain < CxStageFactorySet::getStageCount() && CxStageFactorySet::getHowtoId(plain) != 0) ++plain;
    // With a how-to page on stage 0 the search passes it, so `plain` is at least 1 and the loop
    // below covers two different stages. A search that finds nothing stops at the stage count and
    // fails the second check.
    ASSERT_NE(CxStageFactorySet::getHowtoId(0), 0u);
    ASSERT_LT(plain, CxStageFactorySet::getStageCount());
    ASSERT_TRUE(model().setStartVantoGame(CxGameEntity::kGameKindTour));
    for (unsigned stage : {0u, plain}) {
        SCOPED_TRACE(stage);
        // Unlocking comes before makePlay(), which gives null for a locked stage.
        ASSERT_TRUE(model().unlockStage(stage));
        auto* game = dynamic_cast<CxSceneVantoGame*>(router().makePlay(stage));
        ASSERT_NE(game, nullptr);
        EXPECT_EQ(model().m_stageIndex, stage);
        const bool hasHowto = CxStageFactorySet::getHowtoId(stage) != 0;
        // Phase and child must agree: stage 0 waits in kPhaseHowto with the page attached, `plain`
        // is already in kPhasePlaying without one.
        EXPECT_EQ(game->m_phase, hasHowto ? CxSceneVantoGame::kPhaseHowto : CxSceneVantoGame::kPhasePlaying);
        EXPECT_EQ(game->getChildByTag(CxSceneVantoGame::kTagHowto) != nullptr, hasHowto);
    }
}

TEST_F(SceneMakersTest, ALockedStageMakesNoGameScene) {
    ASSERT_TRUE(model().setStartVantoGame(CxGameEntity::kGameKindTour));
    // Nothing has unlocked stage 30 since the reset in SetUp(), and choosing a game kind alone
    // does not open it.
    EXPECT_EQ(router().makePlay(30), nullptr);
}

TEST_F(SceneMakersTest, AnEndingSceneStartsForTheGameKind) {
    for (int kind : {CxGameEntity::kGameKindTour, CxGameEntity::kGameKindDura}) {
        SCOPED_TRACE(kind);
        auto* ending = dynamic_cast<CxSceneEnding*>(router().makeEnding(kind));
        ASSERT_NE(ending, nullptr);
        EXPECT_EQ(ending->m_kind, kind);
        EXPECT_NE(ending->getChildByTag(CxSceneEnding::kTagLayer), nullptr);
    }
}

}  // namespace
