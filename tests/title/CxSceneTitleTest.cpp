/*
 * Runs the whole title scene and follows it from page to page and out into a stage. A press goes
 * to the scene's onMenu, which picks the next page from the tag, its state and the model, and
 * turns the current page away while the new one turns in. During a turn further requests are
 * ignored; at its end the new page becomes the current layer and its menu is enabled. Questions
 * use one dialog, and the scene remembers which page to return to. Starting a stage puts the scene
 * into a leaving state in which it makes no more turns.
 */
#include "title/CxSceneTitle.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "app/CxLayerHowto.h"
#include "engine/Diagnostics.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Transition.h"
#include "play/CxLayerVantoPause.h"
#include "play/CxSceneVantoGame.h"
#include "title/CxLayerQuery.h"
#include "title/CxLayerTitleAuthor.h"
#include "title/CxLayerTitleBackup.h"
#include "title/CxLayerTitleMenu.h"
#include "title/CxLayerTitleSelect.h"
#include "title/CxLayerTitleWorld.h"
#include "tests/title/TitleTestHost.h"

namespace {

// A turn (0.16 s delay and 0.6 s turn, or 0.76 s for the stage select) at 60 frames a second,
// with a frame to spare.
constexpr int kTurnFrames = 47;

class CxSceneTitleTest : public titletest::TitleTest {
protected:
    // Creates the scene and makes it the running one. Tests of showSelect and showWorld create it
    // themselves, because those calls have to come before the first frame.
    CxSceneTitle* title() {
        CxSceneTitle* scene = CxSceneTitle::create();
        EXPECT_NE(scene, nullptr);
        if (scene) run(scene);
        return scene;
    }
    // Calls the scene directly with a bare node carrying the tag. This gets past the menus, even
    // disabled ones, so a test can show that the scene itself turns a request down.
    static void press(CxSceneTitle* scene, int tag) {
        engine::Node* sender = engine::Node::create();
        sender->setTag(tag);
        scene->onMenu(sender);
    }
    // Presses and lets the turn finish.
    void pressAndTurn(CxSceneTitle* scene, int tag) {
        press(scene, tag);
        // The turn takes 0.76 s, which is 45.6 frames at 60 a second, so 46 are needed and one is
        // spare.
        ui.step(kTurnFrames);
    }
    static bool enabled(CxLayerCommon* layer) { return layer->m_menu->isEnabled(); }
    // One clear is enough to end the first start, so the start button then leads to the world
    // select instead of directly to the stages.
    void clearStage0() {
        model().m_stagePlays[0].clearCount = 1;
        model().m_stagePlays[0].highRank = 3;
    }
    // Enough clears and plays for the review prompt to be due.
    void makeReviewDue() {
        model().m_total.clearedCount = 8;
        model().m_stagePlays[0].playCount = 40;
        model().m_stagePlays[0].clearCount = 1;
        // A failed ASSERT leaves only this helper; the calling test would go on.
        ASSERT_TRUE(model().isNeedRequestReview());
    }
    // Null as long as another scene runs, which includes the transition during the fade. Tests
    // therefore step about 40 frames before they ask.
    CxSceneVantoGame* runningGame() {
        return dynamic_cast<CxSceneVantoGame*>(engine::Director::getInstance()->getRunningScene());
    }
};

TEST_F(CxSceneTitleTest, StartsOnTheTitleMenuWithTheStageSelectBelowIt) {
    CxSceneTitle* scene = title();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->m_state, CxSceneTitle::kStateMenu);
    EXPECT_EQ(scene->m_currentLayer, scene->m_layerMenu);
    EXPECT_EQ(scene->getChildByTag(10002), scene->m_layerMenu);
    // The stage select exists from the beginning and waits disabled under the menu, while the
    // world select is made only when it is first needed.
    EXPECT_EQ(scene->getChildByTag(10001), scene->m_layerSelect);
    EXPECT_EQ(scene->m_layerSelect->getLocalZOrder(), 1);
    EXPECT_EQ(scene->m_layerMenu->getLocalZOrder(), 2);
    EXPECT_TRUE(enabled(scene->m_layerMenu));
    EXPECT_FALSE(enabled(scene->m_layerSelect));
    EXPECT_EQ(scene->m_layerWorld, nullptr);
}

TEST_F(CxSceneTitleTest, OnTheFirstStartTheStartButtonLeadsStraightToWorld0sStageSelect) {
    ASSERT_TRUE(model().isFirstStart());
    CxSceneTitle* scene = title();
    ASSERT_NE(scene, nullptr);
    press(scene, CxLayerTitleMenu::kTagStart);
    // A page's state plus 1 means that the turn towards it is still running. The plain value comes
    // with the end of the turn.
    EXPECT_EQ(scene->m_state, CxSceneTitle::kStateSelect + 1);
    EXPECT_FALSE(enabled(scene->m_layerMenu));
    EXPECT_EQ(plays("se_o28.mp3"), 1);
    ui.step(kTurnFrames);
    EXPECT_EQ(scene->m_state, CxSceneTitle::kStateSelect);
    EXPECT_EQ(scene->m_currentLayer, scene->m_layerSelect);
    EXPECT_EQ(scene->m_layerSelect->m_world, 0);
    EXPECT_TRUE(enabled(scene->m_layerSelect));
    EXPECT_FALSE(scene->m_layerMenu->isVisible());
    EXPECT_EQ(scene->m_layerWorld, nullptr);  // never shown
}

TEST_F(CxSceneTitleTest, LaterTheStartButtonLeadsToTheWorldSelect) {
    clearStage0();
    CxSceneTitle* scene = title();
    ASSERT_NE(scene, nullptr);
    pressAndTurn(scene, CxLayerTitleMenu::kTagStart);
    EXPECT_EQ(scene->m_state, CxSceneTitle::kStateWorld);
    ASSERT_NE(scene->m_layerWorld, nullptr);
    EXPECT_EQ(scene->m_currentLayer, scene->m_layerWorld);
    EXPECT_TRUE(scene->m_layerWorld->isVisible());
    EXPECT_TRUE(enabled(scene->m_layerWorld));
    EXPECT_EQ(scene->getChildByTag(10003), scene->m_layerWorld);
    EXPECT_EQ(scene->m_layerWorld->getLocalZOrder(), 3);
}

TEST_F(CxSceneTitleTest, PageTurnsLeaveNoTurnedLookAndIgnoreRequestsWhileTurning) {
    clearStage0();
    CxSceneTitle* scene = title();
    ASSERT_NE(scene, nullptr);
    press(scene, CxLayerTitleMenu::kTagStart);
    press(scene, CxLayerTitleMenu::kTagHowto);  // ignored: a turn runs
    ui.step(kTurnFrames);
    EXPECT_EQ(scene->m_state, CxSceneTitle::kStateWorld);
    EXPECT_EQ(scene->m_layerHowto, nullptr);
    // Both pages must lose the transform used for the turn. A page that kept it would still be
    // drawn turned when shown again, which is why the way back is checked too.
    EXPECT_FALSE(scene->m_layerWorld->hasAdditionalTransform());
    EXPECT_FALSE(scene->m_layerMenu->hasAdditionalTransform());
    EXPECT_FALSE(scene->m_layerMenu->isVisible());

    pressAndTurn(scene, CxLayerTitleWorld::kTagBack);
    EXPECT_EQ(scene->m_state, CxSceneTitle::kStateMenu);
    EXPECT_EQ(plays("se_s05.mp3"), 1);
    EXPECT_TRUE(scene->m_layerMenu->isVisible());
    EXPECT_TRUE(enabled(scene->m_layerMenu));
    EXPECT_FALSE(scene->m_layerWorld->isVisible());
    EXPECT_FALSE(enabled(scene->m_layerWorld));
    EXPECT_FALSE(scene->m_layerMenu->hasAdditionalTransform());
    EXPECT_FALSE(scene->m_layerWorld->hasAdditionalTransform());

    pressAndTurn(scene, CxLayerTitleMenu::kTagHowto);
    EXPECT_EQ(scene->m_state, CxSceneTitle::kStateHowto);
    // The page is there only now, which also confirms that the press made during the first turn
    // was dropped and not carried out later.
    ASSERT_NE(scene->m_layerHowto, nullptr);
    EXPECT_EQ(scene->getChildByTag(10006), scene->m_layerHowto);
    pressAndTurn(scene, CxLayerHowto::kTagBack);
    EXPECT_EQ(scene->m_state, CxSceneTitle::kStateMenu);
    EXPECT_FALSE(scene->m_layerHowto->hasAdditionalTransform());
}

TEST_F(CxSceneTitleTest, TheTurnInStartsAfterADelayAndEnablesThePageOnlyAtItsEnd) {
    clearStage0();
    CxSceneTitle* scene = title();
    ASSERT_NE(scene, nullptr);
    press(scene, CxLayerTitleMenu::kTagStart);
    ui.step(9);  // 0.15 s
    EXPECT_FALSE(scene->m_layerWorld->isVisible());
    // Eleven frames are 0.18 s, just past the delay of 0.16 s: the page is now visible and turned,
    // but not yet enabled.
    ui.step(2);
    EXPECT_TRUE(scene->m_layerWorld->isVisible());
    EXPECT_TRUE(scene->m_layerWorld->hasAdditionalTransform());
    EXPECT_FALSE(enabled(scene->m_layerWorld));
    // The 11 frames already stepped count towards the 47 of the full turn.
    ui.step(kTurnFrames - 11);
    EXPECT_TRUE(enabled(scene->m_layerWorld));
}

TEST_F(CxSceneTitleTest, TheWorldButtonsOfLockedWorldsDoNothing) {
    clearStage0();
    CxSceneTitle* scene = title();
    ASSERT_NE(scene, nullptr);
    pressAndTurn(scene, CxLayerTitleMenu::kTagStart);
    // World 1 is locked, so no turn starts and the state is unchanged right after the press. World
    // 0 can be pressed immediately afterwards.
    press(scene, CxLayerTitleWorld::kTagWorld1);
    EXPECT_EQ(scene->m_state, CxSceneTitle::kStateWorld);
    pressAndTurn(scene, CxLayerTitleWorld::kTagWorld0);
    EXPECT_EQ(scene->m_state, CxSceneTitle::kStateSelect);
    EXPECT_EQ(scene->m_layerSelect->m_world, 0);
    EXPECT_FALSE(scene->m_layerWorld->isVisible());

    pressAndTurn(scene, CxLayerTitleSelect::kTagBack);
    EXPECT_EQ(scene->m_state, CxSceneTitle::kStateWorld);
    EXPECT_TRUE(enabled(scene->m_layerWorld));
    EXPECT_FALSE(enabled(scene->m_layerSelect));
}

TEST_F(CxSceneTitleTest, ShowSelectOnANewTitleJumpsToTheLastPlayedWorldWithoutAVisibleTurn) {
    model().m_worldPlays[1].unlocked = 1;
    // Stage 120 belongs to world 1, whose stages begin at index 114. Both the world and the stage
    // are opened here, so nothing forces the scene back to world 0.
    model().m_stagePlays[120].unlock = 1;
    model().m_selectedStage = 120;
    CxSceneTitle* scene = CxSceneTitle::create();
    ASSERT_NE(scene, nullptr);
    // Called before the scene runs. The state already shows a turn under way, and a single frame
    // completes it, so the player does not see the menu turn away.
    scene->showSelect();
    EXPECT_EQ(scene->m_state, CxSceneTitle::kStateSelect + 1);
    EXPECT_EQ(scene->m_layerSelect->m_world, 1);
    run(scene);
    ui.step();
    EXPECT_EQ(scene->m_state, CxSceneTitle::kStateSelect);
    EXPECT_FALSE(scene->m_layerMenu->isVisible());
    EXPECT_TRUE(enabled(scene->m_layerSelect));
}

TEST_F(CxSceneTitleTest, ShowWorldOnANewTitleJumpsToTheWorldSelect) {
    CxSceneTitle* scene = CxSceneTitle::create();
    ASSERT_NE(scene, nullptr);
    // Same order as for the stage select: the jump is asked for before the scene runs, and one
    // frame later no transform is left.
    scene->showWorld();
    run(scene);
    ui.step();
    EXPECT_EQ(scene->m_state, CxSceneTitle::kStateWorld);
    EXPECT_TRUE(scene->m_layerWorld->isVisible());
    EXPECT_FALSE(scene->m_layerWorld->hasAdditionalTransform());
    EXPECT_FALSE(scene->m_layerMenu->isVisible());
}

TEST_F(CxSceneTitleTest, TheBackupQuestionGoesThroughTheBackupPageAndClosesBackToIt) {
    CxSceneTitle* scene = title();
    ASSERT_NE(scene, nullptr);
    pressAndTurn(scene, CxLayerTitleMenu::kTagAuthor);
    EXPECT_EQ(scene->m_state, CxSceneTitle::kStateAuthor);
    ASSERT_NE(scene->m_layerAuthor, nullptr);
    EXPECT_EQ(scene->getChildByTag(10004), scene->m_layerAuthor);
    pressAndTurn(scene, 14002);  // the credits' backup button
    EXPECT_EQ(scene->m_state, CxSceneTitle::kStateBackup);
    ASSERT_NE(scene->m_layerBackup, nullptr);
    EXPECT_EQ(scene->getChildByTag(10005), scene->m_layerBackup);

    // Tapping "save" on the page asks through the proxy button.
    engine::Node* save = scene->m_layerBackup->m_menu->getChildByTag(CxLayerTitleBackup::kTagSave);
    ASSERT_NE(save, nullptr);
    // The touch goes to the page, not the scene. The page notes the button and reports its proxy
    // tag, and the scene answers that by opening the question.
    scene->m_layerBackup->onMenuOnTouch(save);
    ui.step(kTurnFrames);
    EXPECT_EQ(scene->m_state, CxSceneTitle::kStateQuery);
    // The dialog serves several pages, so the scene keeps the tag of the one that asked; the
    // answer needs it to find the way back.
    EXPECT_EQ(scene->m_returnLayerTag, CxSceneTitle::kTagBackup);
    EXPECT_EQ(scene->m_layerQuery->m_queryId, CxSceneTitle::kQueryBackup);
    EXPECT_EQ(scene->m_layerBackup->m_queryPhase, CxLayerTitleBackup::kPhaseAsked);

    // The scene hands this answer on to the backup page, whose phase falls back to none. "No" has
    // no result to show, so the dialog closes straight away.
    pressAndTurn(scene, CxLayerQuery::kTagButton3);  // no
    EXPECT_EQ(scene->m_state, CxSceneTitle::kStateBackup);
    EXPECT_EQ(scene->m_layerBackup->m_queryPhase, CxLayerTitleBackup::kPhaseNone);
    pressAndTurn(scene, CxLayerTitleBackup::kTagBack);
    EXPECT_EQ(scene->m_state, CxSceneTitle::kStateAuthor);
    // 14001 leads from the credits back to the title menu, as 14002 led to the backup page.
    pressAndTurn(scene, 14001);
    EXPECT_EQ(scene->m_state, CxSceneTitle::kStateMenu);
}

TEST_F(CxSceneTitleTest, TheQuitQuestionsSecondAnswerAsksThePlatformToFinish) {
    CxSceneTitle* scene = title();
    ASSERT_NE(scene, nullptr);
    pressAndTurn(scene, CxLayerTitleMenu::kTagQuit);
    EXPECT_EQ(scene->m_state, CxSceneTitle::kStateQuery);
    ASSERT_NE(scene->m_layerQuery, nullptr);
    EXPECT_EQ(scene->m_layerQuery->m_queryId, CxSceneTitle::kQueryQuit);
    EXPECT_EQ(scene->getChildByTag(10007), scene->m_layerQuery);

    pressAndTurn(scene, CxLayerQuery::kTagButton2);
    // The test's bridge just counts the request and the program runs on, so the scene also has to
    // return to the menu by itself.
    EXPECT_EQ(bridge.finishes, 1);
    EXPECT_EQ(scene->m_state, CxSceneTitle::kStateMenu);
    EXPECT_EQ(scene->m_currentLayer, scene->m_layerMenu);
    EXPECT_FALSE(scene->m_layerQuery->isVisible());

    pressAndTurn(scene, CxLayerTitleMenu::kTagQuit);
    pressAndTurn(scene, CxLayerQuery::kTagButton1);
    // The first button opens the wall ad and does not quit: the count of finishes stays at 1 from
    // the round before.
    EXPECT_EQ(bridge.wallAds, std::vector<int>{3});
    EXPECT_EQ(bridge.finishes, 1);
    EXPECT_EQ(scene->m_state, CxSceneTitle::kStateMenu);
}

TEST_F(CxSceneTitleTest, TheBackKeyOnTheTitleMenuAsksWhetherToQuit) {
    CxSceneTitle* scene = title();
    ASSERT_NE(scene, nullptr);
    ui.host.pressBack();
    ui.host.releaseBack();
    ui.step(kTurnFrames);
    EXPECT_EQ(scene->m_state, CxSceneTitle::kStateQuery);
    EXPECT_EQ(scene->m_layerQuery->m_queryId, CxSceneTitle::kQueryQuit);
}

TEST_F(CxSceneTitleTest, TheReviewQuestionClosesBackToThePageItWasAskedOn) {
    clearStage0();
    CxSceneTitle* scene = title();
    ASSERT_NE(scene, nullptr);
    pressAndTurn(scene, CxLayerTitleMenu::kTagStart);
    // Asked on the world select this time, so both answers must lead back there and not to the
    // title menu.
    scene->showReviewQuery();
    ui.step(kTurnFrames);
    EXPECT_EQ(scene->m_state, CxSceneTitle::kStateQuery);
    EXPECT_EQ(scene->m_layerQuery->m_queryId, CxSceneTitle::kQueryReview);
    EXPECT_TRUE(model().m_reviewRequested);

    pressAndTurn(scene, CxLayerQuery::kTagButton2);  // later
    // "Later" keeps the question open for another time, so it can be asked again below.
    EXPECT_EQ(model().m_requestReview, 1u);
    EXPECT_EQ(scene->m_state, CxSceneTitle::kStateWorld);

    scene->showReviewQuery();
    ui.step(kTurnFrames);
    pressAndTurn(scene, CxLayerQuery::kTagButton1);  // to the store page
    EXPECT_TRUE(model().isShownReview());
    EXPECT_EQ(bridge.reviews, 1);
    EXPECT_EQ(scene->m_state, CxSceneTitle::kStateWorld);

    // Once the page was shown, the question becomes the shorter one.
    pressAndTurn(scene, CxLayerTitleWorld::kTagBack);
    press(scene, CxLayerTitleMenu::kTagReview);
    ui.step(kTurnFrames);
    EXPECT_EQ(scene->m_layerQuery->m_queryId, CxSceneTitle::kQueryReviewAgain);
    EXPECT_FALSE(scene->m_layerQuery->m_buttonItems[0]->isVisible());
    // This shorter question has only two answers, and here the second button opens the store page.
    // In the full question the same button means "later".
    pressAndTurn(scene, CxLayerQuery::kTagButton2);
    EXPECT_EQ(bridge.reviews, 2);
    EXPECT_EQ(scene->m_state, CxSceneTitle::kStateMenu);
}

TEST_F(CxSceneTitleTest, TheReviewQuestionIsAskedOnlyOnTheMenuOrTheWorldSelect) {
    CxSceneTitle* scene = title();
    ASSERT_NE(scene, nullptr);
    pressAndTurn(scene, CxLayerTitleMenu::kTagHowto);
    scene->showReviewQuery();
    ui.step(kTurnFrames);
    // On the help page the request is dropped, not kept for later: no dialog is created, and the
    // model does not note that a review was asked for.
    EXPECT_EQ(scene->m_state, CxSceneTitle::kStateHowto);
    EXPECT_EQ(scene->m_layerQuery, nullptr);
    EXPECT_FALSE(model().m_reviewRequested);

    pressAndTurn(scene, CxLayerHowto::kTagBack);
    scene->showReviewQuery();
    ui.step(kTurnFrames);
    pressAndTurn(scene, CxLayerQuery::kTagButton3);  // never
    EXPECT_EQ(model().m_requestReview, 10010u);
    EXPECT_EQ(scene->m_state, CxSceneTitle::kStateMenu);
    EXPECT_EQ(bridge.reviews, 0);
}

TEST_F(CxSceneTitleTest, TheReviewPromptIsScheduledInSomeStartsOnlyWhileDue) {
    int scheduled = 0;
    for (long seed = 1; seed <= 12; ++seed) {
        // Whether a new title schedules the prompt depends on chance. A fixed seed before each
        // creation makes the twelve draws the same in every run.
        srand48(seed);
        CxSceneTitle* scene = CxSceneTitle::create();
        ASSERT_NE(scene, nullptr);
        if (scene->isScheduled("review_query")) ++scheduled;
    }
    EXPECT_EQ(scheduled, 0);

    makeReviewDue();
    CxSceneTitle* asked = nullptr;
    for (long seed = 1; seed <= 12; ++seed) {
        srand48(seed);
        CxSceneTitle* scene = CxSceneTitle::create();
        ASSERT_NE(scene, nullptr);
        if (!scene->isScheduled("review_query")) continue;
        ++scheduled;
        if (!asked) asked = scene;
    }
    // Some of the twelve starts must schedule the prompt and some must not, which proves that
    // chance has a say even while the review is due.
    EXPECT_GT(scheduled, 0);
    EXPECT_LT(scheduled, 12);
    ASSERT_NE(asked, nullptr);
    run(asked);
    // 180 frames are the 3 s until the prompt and 47 the turn to the question, 227 in all.
    ui.step(180 + kTurnFrames);  // 3 s, then the turn
    EXPECT_EQ(asked->m_state, CxSceneTitle::kStateQuery);
    EXPECT_EQ(asked->m_layerQuery->m_queryId, CxSceneTitle::kQueryReview);
    EXPECT_EQ(asked->m_returnLayerTag, CxSceneTitle::kTagMenu);
}

TEST_F(CxSceneTitleTest, TheEnduranceButtonAsksToContinueOnlyWhenARunCanBeContinued) {
    model().m_total.clearedCount = 8;  // the Dura game is open
    clearStage0();
    // An own game is left and three stages are cleared, which makes this a run that can go on.
    model().m_duraPlay.curLeftOwnGame = 2;
    model().m_duraPlay.curClearStage = 3;
    ASSERT_TRUE(model().isContinueDuraGame());
    CxSceneTitle* scene = title();
    ASSERT_NE(scene, nullptr);
    pressAndTurn(scene, CxLayerTitleMenu::kTagStart);
    pressAndTurn(scene, CxLayerTitleWorld::kTagDura);
    EXPECT_EQ(scene->m_state, CxSceneTitle::kStateQuery);
    EXPECT_EQ(scene->m_layerQuery->m_queryId, CxSceneTitle::kQueryDuraContinue);

    // The answer is pressed without waiting for a turn, since the scene leaves at once instead of
    // turning back to a page.
    press(scene, CxLayerQuery::kTagButton2);  // continue the run
    EXPECT_EQ(scene->m_state, CxSceneTitle::kStateLeaving);
    EXPECT_EQ(model().m_gameKind, CxGameEntity::kGameKindDura);
    // Stage indices start at 0, so after three cleared stages, 0 to 2, the run goes on with index
    // 3.
    EXPECT_EQ(model().m_stageIndex, 3u);
    EXPECT_EQ(model().m_duraPlay.curClearStage, 3u);
    ui.step(40);
    ASSERT_NE(runningGame(), nullptr);
}

TEST_F(CxSceneTitleTest, TheEnduranceButtonStartsANewRunAtOnceWhenNoneCanBeContinued) {
    model().m_total.clearedCount = 8;
    clearStage0();
    ASSERT_FALSE(model().isContinueDuraGame());
    CxSceneTitle* scene = title();
    ASSERT_NE(scene, nullptr);
    pressAndTurn(scene, CxLayerTitleMenu::kTagStart);
    press(scene, CxLayerTitleWorld::kTagDura);
    // With nothing to continue there is nothing to ask: the dialog is not even created, and the
    // run starts at stage 0.
    EXPECT_EQ(scene->m_layerQuery, nullptr);
    EXPECT_EQ(scene->m_state, CxSceneTitle::kStateLeaving);
    EXPECT_EQ(model().m_gameKind, CxGameEntity::kGameKindDura);
    EXPECT_EQ(model().m_stageIndex, 0u);
    ui.step(40);
    EXPECT_NE(runningGame(), nullptr);
}

TEST_F(CxSceneTitleTest, ARunThatCannotGoOnGivesWayToAFreshRunWhateverItLeftInTheSave) {
    struct Case {
        const char* left;
        CxGameEntity::DuraPlay run;  // the present run as the save holds it; records 2, 5, 300, 20
    };
    const Case cases[] = {
        // Killed on the failed screen of stage 0: one try, no clear, its own game still there.
        {"stage 0 failed, then killed", {2, 5, 300, 20, 5, 300, 20, 1, 0, 1, 0, 0, 0}},
        // Killed on the game-over screen of stage 3.
        {"game over, then killed", {2, 5, 300, 20, 5, 300, 20, 6, 0, 0, 3, 90, 9}},
        // The last stage cleared: the ending came, with own games left.
        {"the ending reached", {2, 147, 9000, 700, 5, 300, 20, 150, 147, 148, 147, 9000, 700}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left);
        // Each case starts from an empty model, so the run started by the case before leaves no
        // trace. The loaded flag and the clears are then set again by hand.
        model().resetAllDataAndUnProtect();
        model().m_loaded = true;
        model().m_total.clearedCount = 8;
        clearStage0();
        model().m_duraPlay = c.run;
        // Each case fails for its own reason: the first has an own game left but no cleared stage,
        // the second has cleared 3 stages but has no own game left, and the third has cleared all
        // 147, so no stage remains.
        ASSERT_FALSE(model().isContinueDuraGame());
        CxSceneTitle* scene = title();
        ASSERT_NE(scene, nullptr);
        pressAndTurn(scene, CxLayerTitleMenu::kTagStart);
        press(scene, CxLayerTitleWorld::kTagDura);
        EXPECT_EQ(scene->m_layerQuery, nullptr) << "no question for a run that cannot go on";
        EXPECT_EQ(scene->m_state, CxSceneTitle::kStateLeaving);
        EXPECT_EQ(model().m_stageIndex, 0u);
        const CxGameEntity::DuraPlay& d = model().m_duraPlay;
        EXPECT_EQ(d.playCount, 3u) << "a new run is counted";
        // A fresh run begins with its first try already counted and one own game left; everything
        // else of the present run is 0.
        EXPECT_EQ(d.curTryCount, 1u);
        EXPECT_EQ(d.curLeftOwnGame, 1u);
        EXPECT_EQ(d.curSuccessCount, 0u);
        EXPECT_EQ(d.curClearStage, 0u);
        EXPECT_EQ(d.curTotalScore, 0u);
        EXPECT_EQ(d.curTotalRank, 0u);
        // The records so far become the ones the new run is measured against. Only the third case
        // shows the copy, as there 5 has to become 147; in the others both values are already
        // equal.
        EXPECT_EQ(d.preHighClearStage, c.run.highClearStage);
        EXPECT_EQ(d.preHighTotalScore, c.run.highTotalScore);
        EXPECT_EQ(d.preHighTotalRank, c.run.highTotalRank);
        EXPECT_TRUE(model().m_dirty);
        ui.step(40);
        EXPECT_NE(runningGame(), nullptr);
    }
}

TEST_F(CxSceneTitleTest, ASelectedStageOfALockedWorldShowsTheStageSelectOfWorld0) {
    // An older save selected the first stage of world 1 when the last of world 0 was cleared.
    model().m_stagePlays[113].unlock = 1;
    model().m_stagePlays[114].unlock = 1;
    model().m_selectedStage = 114;
    // The flag of stage 114 alone does not open its world.
    ASSERT_FALSE(model().isUnlockWorld(1));
    CxSceneTitle* scene = CxSceneTitle::create();
    ASSERT_NE(scene, nullptr);
    scene->showSelect();
    run(scene);
    ui.step();
    EXPECT_EQ(scene->m_state, CxSceneTitle::kStateSelect);
    // The stage select refuses a locked world and would be left with none, so the scene has to
    // choose world 0 before it shows the page.
    EXPECT_EQ(scene->m_layerSelect->m_world, 0);
    EXPECT_EQ(scene->m_layerSelect->m_stageCount, 114u);
}

TEST_F(CxSceneTitleTest, StartingANewRunFromTheQuestionResetsTheSavedOne) {
    model().m_total.clearedCount = 8;
    clearStage0();
    model().m_duraPlay.curLeftOwnGame = 2;
    model().m_duraPlay.curClearStage = 3;
    CxSceneTitle* scene = title();
    ASSERT_NE(scene, nullptr);
    pressAndTurn(scene, CxLayerTitleMenu::kTagStart);
    pressAndTurn(scene, CxLayerTitleWorld::kTagDura);
    // The third button starts anew where the second continues: the stage index becomes 0 although
    // the save held a run with three stages cleared.
    press(scene, CxLayerQuery::kTagButton3);
    EXPECT_EQ(model().m_gameKind, CxGameEntity::kGameKindDura);
    EXPECT_EQ(model().m_stageIndex, 0u);
}

TEST_F(CxSceneTitleTest, ContinueStartsTheLastStageInTourPlay) {
    clearStage0();
    model().m_stagePlays[1].unlock = 1;
    model().m_selectedStage = 1;
    CxSceneTitle* scene = title();
    ASSERT_NE(scene, nullptr);
    pressAndTurn(scene, CxLayerTitleMenu::kTagStart);
    press(scene, CxLayerTitleWorld::kTagContinue);
    // The kind of game and the stage index are set in the model during the press, before the play
    // scene exists.
    EXPECT_EQ(model().m_gameKind, CxGameEntity::kGameKindTour);
    EXPECT_EQ(model().m_stageIndex, 1u);
    EXPECT_EQ(scene->m_state, CxSceneTitle::kStateLeaving);
    EXPECT_FALSE(enabled(scene->m_layerWorld));
    press(scene, CxLayerTitleWorld::kTagBack);  // leaving: no more turns
    ui.step(40);
    CxSceneVantoGame* game = runningGame();
    ASSERT_NE(game, nullptr);
}

// The title's question pictures are not shown on the world select and the play scene does not
// load them: they stay while the title fades out, and go once the stage has taken over.
TEST_F(CxSceneTitleTest, TheTitlesUnshownPicturesStayWhileItFadesOutToAStageAndGoAfterwards) {
    // A picture of the title that neither the world select nor the play scene uses, so only the
    // title can keep it in the cache.
    constexpr const char* kUnshown = "tu_img_finish.png";
    std::vector<std::string> problems;
    engine::setDiagnosticHandler([&problems](const std::string& m) { problems.push_back(m); });
    const auto cached = [] {
        return engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(kUnshown) != nullptr;
    };
    clearStage0();
    model().m_stagePlays[1].unlock = 1;
    model().m_selectedStage = 1;
    CxSceneTitle* scene = title();
    ASSERT_NE(scene, nullptr);
    pressAndTurn(scene, CxLayerTitleMenu::kTagStart);
    press(scene, CxLayerTitleWorld::kTagContinue);
    engine::Director* director = engine::Director::getInstance();
    // Steps until the fade has begun, at most 60 frames, so that a start that does not happen ends
    // in the failed check below and not in an endless loop.
    for (int frame = 0; frame < 60 && !dynamic_cast<engine::TransitionScene*>(director->getRunningScene()); ++frame) {
        ui.step();
    }
    ASSERT_NE(dynamic_cast<engine::TransitionScene*>(director->getRunningScene()), nullptr) << "the fade runs";
    EXPECT_TRUE(cached()) << "while the title fades out";
    // Forty more frames carry the fade to its end; only then is the game the running scene.
    ui.step(40);
    ASSERT_NE(runningGame(), nullptr);
    EXPECT_FALSE(cached()) << "once the stage has taken over";
    EXPECT_NE(engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("gu_loupe_mask.png"), nullptr)
        << "the play scene keeps the pictures it loaded and does not show yet";
    engine::setDiagnosticHandler(nullptr);
}

TEST_F(CxSceneTitleTest, ContinueWithoutALastStageStartsNothing) {
    clearStage0();
    // -1 means that no stage was played last. The press must leave no half-made start behind: no
    // kind of game is set, and the menu stays enabled for another choice.
    model().m_selectedStage = -1;
    CxSceneTitle* scene = title();
    ASSERT_NE(scene, nullptr);
    pressAndTurn(scene, CxLayerTitleMenu::kTagStart);
    press(scene, CxLayerTitleWorld::kTagContinue);
    EXPECT_EQ(scene->m_state, CxSceneTitle::kStateWorld);
    EXPECT_EQ(model().m_gameKind, CxGameEntity::kGameKindNone);
    EXPECT_TRUE(enabled(scene->m_layerWorld));
}

TEST_F(CxSceneTitleTest, AStageThatCannotStartLeavesTheWorldSelectUsable) {
    clearStage0();
    model().m_selectedStage = 120;  // world 1 is still locked
    CxSceneTitle* scene = title();
    ASSERT_NE(scene, nullptr);
    pressAndTurn(scene, CxLayerTitleMenu::kTagStart);
    press(scene, CxLayerTitleWorld::kTagContinue);
    // A scene change would take effect with the next frame, so the running scene is compared only
    // after one step.
    ui.step();
    EXPECT_EQ(scene->m_state, CxSceneTitle::kStateWorld);
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), scene);
    // A menu left disabled after the refused start would trap the player on this page.
    EXPECT_TRUE(enabled(scene->m_layerWorld));
}

TEST_F(CxSceneTitleTest, GivingUpATourStageComesBackToItsStageSelect) {
    clearStage0();
    model().m_stagePlays[1].unlock = 1;
    model().m_selectedStage = 1;
    CxSceneTitle* scene = title();
    ASSERT_NE(scene, nullptr);
    pressAndTurn(scene, CxLayerTitleMenu::kTagStart);
    press(scene, CxLayerTitleWorld::kTagContinue);
    ui.step(40);
    CxSceneVantoGame* game = runningGame();
    ASSERT_NE(game, nullptr);

    engine::Node* sender = engine::Node::create();
    sender->setTag(CxLayerVantoPause::kTagFirst);
    // The tag is that of a button on the pause layer, sent directly to the play scene without
    // opening the pause first.
    game->onMenu(sender);
    EXPECT_EQ(game->m_phase, CxSceneVantoGame::kPhaseLeaving);
    // The kind of game is cleared when the leaving starts, before the new title appears.
    EXPECT_EQ(model().m_gameKind, CxGameEntity::kGameKindNone);
    ui.step(40);
    // This is a new title scene, not the one left earlier. It opens on the stage select of the
    // world played, with the title menu already hidden.
    auto* back = dynamic_cast<CxSceneTitle*>(engine::Director::getInstance()->getRunningScene());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->m_state, CxSceneTitle::kStateSelect);
    EXPECT_EQ(back->m_layerSelect->m_world, 0);
    EXPECT_FALSE(back->m_layerMenu->isVisible());
}

}  // namespace
