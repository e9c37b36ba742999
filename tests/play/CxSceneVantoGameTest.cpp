/*
 * Runs the whole game scene with the shared model and the director, driven by taps, back presses,
 * menu tags and forced states of the game layer, and checks which phase it enters and which layers
 * it adds or drops. play() creates a scene, starts a stage and makes it the running scene. Several
 * tests then set a state on the game layer, and the scene changes phase within that call. Leaving
 * takes some frames, so the following scene is read from the director only after stepping.
 */
#include "play/CxSceneVantoGame.h"

#include "app/CxLayerHowto.h"
#include "app/CxPlatformAccess.h"
#include "app/CxPlatformBridgeAbstruct.h"
#include "ccx/CCxTableView.h"
#include "engine/Director.h"
#include "engine/Menu.h"
#include "engine/RenderTexture.h"
#include "engine/SpriteBatchNode.h"
#include "physics/CxCarton.h"
#include "play/CxLayerVantoBack.h"
#include "play/CxLayerVantoFailed.h"
#include "play/CxLayerVantoFront.h"
#include "play/CxLayerVantoGame.h"
#include "play/CxLayerVantoPause.h"
#include "play/CxLayerVantoResult.h"
#include "play/CxSpriteLoupe.h"
#include "stages/CxStageFactorySet.h"
#include "support/TempDir.h"
#include "title/CxLayerTitleSelect.h"
#include "title/CxSceneTitle.h"
#include "tests/play/ScreensTestHost.h"

namespace {

int frames(float seconds) {
    return static_cast<int>(seconds * 60 + 0.5f);
}

class CxSceneVantoGameTest : public screenstest::ScreensTest {
protected:
    void SetUp() override {
        screenstest::ScreensTest::SetUp();
        // Clearing a stage writes a save, so the writable path points to a temporary folder before
        // a scene is started.
        ui.host.setWritablePath(saves.path());
        // The model is shared between tests, so the flag is remembered here and put back in
        // TearDown().
        loadedBefore = model().m_loaded;
        model().m_loaded = true;  // as after the start-up load, so that the model saves
    }
    void TearDown() override {
        model().m_loaded = loadedBefore;
        screenstest::ScreensTest::TearDown();
    }
    // Starts the stage in a new scene and makes it the running one.
    CxSceneVantoGame* play(int gameKind, unsigned stage, bool showHowto) {
        model().m_gameKind = gameKind;
        // A stage index left by an earlier scene is wiped, so the index that tests read later must
        // have been set by a start() after this.
        model().m_stageIndex = CxGameEntity::kNone;
        CxSceneVantoGame* scene = CxSceneVantoGame::create();
        EXPECT_NE(scene, nullptr);
        // start() comes before the scene is handed to the director. A refused stage gives null and
        // the running scene stays as it was.
        if (!scene || !scene->start(stage, showHowto)) return nullptr;
        engine::Director::getInstance()->replaceScene(scene);
        ui.step();
        return scene;
    }
    static engine::Node* layerOn(CxSceneVantoGame* scene, int z, int tag) {
        // Both values must match. The scene stacks its parts by z: 0 back, 1 game, 2 front, 3
        // loupe, 4 pause, how-to and outcome layers, 5 the cover of a wall advertisement.
        for (engine::Node* child : scene->getChildren()) {
            if (child->getLocalZOrder() == z && child->getTag() == tag) return child;
        }
        return nullptr;
    }
    template <typename T>
    static T* overlay(CxSceneVantoGame* scene) {
        // The outcome layers are searched by type, because the failed layer carries tag 0 and so
        // cannot be picked out by its tag.
        for (engine::Node* child : scene->getChildren()) {
            if (auto* layer = dynamic_cast<T*>(child)) return layer;
        }
        return nullptr;
    }
    void press(CxSceneVantoGame* scene, int tag) {
        // A bare node with the right tag stands in for the button. This goes straight into the
        // scene's handler, so it does not depend on a button being in place or even existing.
        engine::Node* sender = engine::Node::create();
        sender->setTag(tag);
        scene->onMenu(sender);
    }

    testsupport::TempDir saves;
    bool loadedBefore = false;
};

TEST_F(CxSceneVantoGameTest, ATourStageWithAHowtoPageWaitsForATap) {
    // The test needs a stage that has a how-to page, so it stops here if stage 0 loses its page.
    ASSERT_NE(CxStageFactorySet::getHowtoId(0), 0u);
    CxSceneVantoGame* scene = play(CxGameEntity::kGameKindTour, 0, CxSceneVantoGame::kShowHowto);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->m_phase, CxSceneVantoGame::kPhaseHowto);
    EXPECT_EQ(layerOn(scene, 0, 20001), scene->m_backLayer);
    EXPECT_EQ(layerOn(scene, 1, 20002), scene->m_gameLayer);
    EXPECT_EQ(layerOn(scene, 2, 20003), scene->m_frontLayer);
    EXPECT_EQ(layerOn(scene, 4, 20005), scene->m_howtoLayer);
    ASSERT_NE(scene->m_renderTexture, nullptr);
    EXPECT_EQ(scene->m_renderTexture->getParent(), scene);
    // Game and HUD are already built under the page, but the game is held paused and the HUD
    // hidden until goGame() or a tap lets them start.
    EXPECT_EQ(scene->m_gameLayer->m_state, CxLayerVantoGame::kStatePaused);
    EXPECT_FALSE(scene->m_frontLayer->m_hudNode->isVisible());

    pressBack();
    EXPECT_EQ(scene->m_phase, CxSceneVantoGame::kPhaseHowto) << "the back key does nothing to the game";
    EXPECT_EQ(scene->getChildByTag(20004), nullptr);

    // The page closes within the tap itself: the phase, the layer pointer and the child are
    // checked without another step.
    ui.tap(engine::Vec2(320, 400));
    EXPECT_EQ(scene->m_phase, CxSceneVantoGame::kPhasePlaying);
    EXPECT_EQ(scene->m_howtoLayer, nullptr);
    EXPECT_EQ(scene->getChildByTag(20005), nullptr);
    EXPECT_EQ(scene->m_gameLayer->m_state, CxLayerVantoGame::kStatePlaying);
    EXPECT_TRUE(scene->m_frontLayer->m_hudNode->isVisible()) << "the HUD slides in";
}

TEST_F(CxSceneVantoGameTest, DuraShowsItsPageOnlyBeforeTheFirstStage) {
    CxSceneVantoGame* first = play(CxGameEntity::kGameKindDura, 0, CxSceneVantoGame::kShowHowto);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(first->m_howtoLayer, nullptr);
    EXPECT_EQ(first->m_phase, CxSceneVantoGame::kPhaseHowto);
    // The first scene is ended before the model is changed for a run that is already under way.
    first->setEndScene();

    model().m_duraPlay.curSuccessCount = 1;  // a run going on at stage 3
    model().m_duraPlay.curLeftOwnGame = 1;
    // The page is asked for here too, so its absence comes from the scene's own rule for Dura and
    // not from the argument.
    CxSceneVantoGame* later = play(CxGameEntity::kGameKindDura, 3, CxSceneVantoGame::kShowHowto);
    ASSERT_NE(later, nullptr);
    EXPECT_EQ(later->m_howtoLayer, nullptr);
    EXPECT_EQ(later->m_phase, CxSceneVantoGame::kPhasePlaying);
}

TEST_F(CxSceneVantoGameTest, ARefusedStartStartsNothing) {
    // play() would return null for a refused stage and lose the scene, so this test creates and
    // starts it directly. The null game layer below shows that the layers are built by start(),
    // not by create().
    model().m_gameKind = CxGameEntity::kGameKindTour;
    CxSceneVantoGame* scene = CxSceneVantoGame::create();
    ASSERT_NE(scene, nullptr);
    EXPECT_FALSE(scene->start(30, CxSceneVantoGame::kShowHowto)) << "a locked stage";
    EXPECT_EQ(scene->m_phase, CxSceneVantoGame::kPhaseBuilt);
    EXPECT_EQ(scene->m_gameLayer, nullptr);
}

TEST_F(CxSceneVantoGameTest, PauseAndResumeThroughTheBackKeyAndTheContinueButton) {
    CxSceneVantoGame* scene = play(CxGameEntity::kGameKindTour, 0, CxSceneVantoGame::kSkipHowto);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->m_phase, CxSceneVantoGame::kPhasePlaying);
    ui.step(80);
    pressBack();
    EXPECT_EQ(scene->m_phase, CxSceneVantoGame::kPhasePaused);
    auto* pause = dynamic_cast<CxLayerVantoPause*>(layerOn(scene, 4, 20004));
    ASSERT_NE(pause, nullptr);
    EXPECT_TRUE(pause->isVisible());
    EXPECT_EQ(scene->m_gameLayer->m_state, CxLayerVantoGame::kStatePaused);
    EXPECT_EQ(plays("se_s05.mp3"), 1);

    // The buttons of the pause layer need time to reach their places before one can be tapped.
    // Sixty frames are more than the 48 of its show animation.
    ui.step(60);
    tapOn(pause->m_menu->getChildByTag(CxLayerVantoPause::kTagContinue));
    EXPECT_EQ(scene->m_phase, CxSceneVantoGame::kPhasePlaying);
    EXPECT_EQ(scene->m_gameLayer->m_state, CxLayerVantoGame::kStatePlaying);
    // The game goes on at once, while the pause layer still needs 48 frames to leave. It is then
    // only hidden, and the next pause shows the same object again.
    ui.step(80);
    EXPECT_FALSE(pause->isVisible());

    pressBack();
    EXPECT_EQ(scene->m_phase, CxSceneVantoGame::kPhasePaused);
    EXPECT_EQ(scene->getChildByTag(20004), pause) << "the layer is kept between pauses";
}

TEST_F(CxSceneVantoGameTest, DuringJudgingThePauseButtonDoesNothing) {
    CxSceneVantoGame* scene = play(CxGameEntity::kGameKindTour, 0, CxSceneVantoGame::kSkipHowto);
    ASSERT_NE(scene, nullptr);
    scene->m_gameLayer->setState(CxLayerVantoGame::kStateJudging);
    EXPECT_EQ(scene->m_phase, CxSceneVantoGame::kPhaseJudging);
    // These are the same 80 frames after which the back key does pause a running game, so it is
    // the phase that blocks the key here, not the timing.
    ui.step(80);
    pressBack();
    EXPECT_EQ(scene->m_phase, CxSceneVantoGame::kPhaseJudging);
    EXPECT_EQ(scene->getChildByTag(20004), nullptr);
}

TEST_F(CxSceneVantoGameTest, AFailureShowsTheFailedLayerAndRetryBuildsAFreshScene) {
    CxSceneVantoGame* scene = play(CxGameEntity::kGameKindTour, 0, CxSceneVantoGame::kShowHowto);
    ASSERT_NE(scene, nullptr);
    // Skips the how-to page without a tap. The scene was started with the page allowed, so the
    // retry below has to leave it out by its own choice.
    scene->goGame();
    scene->m_gameLayer->setState(CxLayerVantoGame::kStateGameOver);
    EXPECT_EQ(scene->m_phase, CxSceneVantoGame::kPhaseOutcome);
    EXPECT_EQ(model().m_failedCount, 1u);
    EXPECT_NE(overlay<CxLayerVantoFailed>(scene), nullptr);
    EXPECT_EQ(overlay<CxLayerVantoFailed>(scene)->getLocalZOrder(), 4);
    EXPECT_EQ(overlay<CxLayerVantoFailed>(scene)->getTag(), 0);

    // The handler must refuse the tag itself, since press() can send it whether or not the layer
    // offers such a button.
    press(scene, CxLayerVantoFailed::kTagPass);
    EXPECT_EQ(scene->m_phase, CxSceneVantoGame::kPhaseOutcome) << "no pass after one failure";

    press(scene, CxLayerVantoFailed::kTagRetry);
    EXPECT_EQ(scene->m_phase, CxSceneVantoGame::kPhaseLeaving);
    press(scene, CxLayerVantoFailed::kTagRetry);  // a second tap builds nothing more
    ui.step(70);
    // The old scene may be gone after the switch, so `scene` is only compared as an address from
    // here on and not used.
    auto* next = dynamic_cast<CxSceneVantoGame*>(engine::Director::getInstance()->getRunningScene());
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next, scene);
    EXPECT_EQ(next->m_phase, CxSceneVantoGame::kPhasePlaying) << "a retry never shows the how-to page";
    EXPECT_EQ(next->m_howtoLayer, nullptr);
    EXPECT_EQ(model().m_stageIndex, 0u);
}

// The aliens' comments belong to the field: once the result or failed screen covers it, none is
// drawn over that screen.
TEST_F(CxSceneVantoGameTest, TheFieldsCommentsAreHiddenWhenTheOutcomeScreenOpens) {
    // Both outcomes are tried, each in a new scene, because the failed and the result screen are
    // opened by different states.
    for (int outcome : {CxLayerVantoGame::kStateGameOver, CxLayerVantoGame::kStateGameClear}) {
        SCOPED_TRACE(outcome);
        CxSceneVantoGame* scene = play(CxGameEntity::kGameKindTour, 0, CxSceneVantoGame::kSkipHowto);
        ASSERT_NE(scene, nullptr);
        EXPECT_TRUE(scene->m_gameLayer->m_commentLayer->isVisible());
        scene->m_gameLayer->setState(outcome);
        EXPECT_FALSE(scene->m_gameLayer->m_commentLayer->isVisible());
    }
}

TEST_F(CxSceneVantoGameTest, AClearRecordsTheGrabsSavesAndShowsTheResult) {
    CxSceneVantoGame* scene = play(CxGameEntity::kGameKindTour, 0, CxSceneVantoGame::kSkipHowto);
    ASSERT_NE(scene, nullptr);
    // Two earlier failures are put in so that the reset to 0 by the clear can be seen. The two
    // grabs must turn up as the result's touch count.
    model().m_failedCount = 2;
    scene->m_gameLayer->m_grabCount = 2;
    scene->m_gameLayer->setState(CxLayerVantoGame::kStateGameClear);
    EXPECT_EQ(scene->m_phase, CxSceneVantoGame::kPhaseOutcome);
    EXPECT_EQ(model().m_failedCount, 0u);
    EXPECT_EQ(model().m_result.touchCount, 2u);
    // The selection moves on from stage 0 to stage 1, which the clear has opened.
    EXPECT_EQ(model().m_selectedStage, 1);
    EXPECT_TRUE(model().isExistStore(0)) << "saved";
    CxLayerVantoResult* result = overlay<CxLayerVantoResult>(scene);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->getLocalZOrder(), 4);

    press(scene, CxLayerVantoResult::kTagNext);
    EXPECT_EQ(scene->m_phase, CxSceneVantoGame::kPhaseLeaving);
    ui.step(60);
    auto* next = dynamic_cast<CxSceneVantoGame*>(engine::Director::getInstance()->getRunningScene());
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next, scene);
    EXPECT_EQ(model().m_stageIndex, 1u);
}

TEST_F(CxSceneVantoGameTest, AfterClearingWorld0sLastStageWithWorld1LockedTheSelectButtonShowsWorld0) {
    // 39 clears before: the clear of stage 113 makes 40, short of the 50 that open world 1.
    for (unsigned i = 0; i < 39; ++i) model().m_stagePlays[i] = {model().m_stagePlays[i].stageId, 1, 1, 1, 10, 3};
    // Stage 113 is locked in a new model and start() would refuse it, so it is opened by hand.
    model().m_stagePlays[113].unlock = 1;
    // The totals are kept apart from the stage entries and must be recounted after editing them.
    // Otherwise the clear would not bring the count from 39 to 40.
    model().updateTotal(false);
    CxSceneVantoGame* scene = play(CxGameEntity::kGameKindTour, 113, CxSceneVantoGame::kSkipHowto);
    ASSERT_NE(scene, nullptr);
    scene->m_gameLayer->m_grabCount = 1;
    scene->m_gameLayer->setState(CxLayerVantoGame::kStateGameClear);
    ASSERT_EQ(model().m_total.clearedCount, 40u);
    EXPECT_TRUE(model().isUnlockStage(114));
    EXPECT_FALSE(model().isUnlockWorld(1));
    EXPECT_EQ(model().m_selectedStage, 113) << "world 1's first stage waits for its world";

    // World 0 holds stages 0 to 113. Stage 114 is unlocked by itself but lies in the locked world
    // 1, so the title scene has to open on world 0 with its 114 stages.
    press(scene, CxLayerVantoResult::kTagSecond);
    ui.step(60);
    auto* title = dynamic_cast<CxSceneTitle*>(engine::Director::getInstance()->getRunningScene());
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->m_state, CxSceneTitle::kStateSelect);
    EXPECT_EQ(title->m_layerSelect->m_world, 0);
    EXPECT_EQ(title->m_layerSelect->m_stageCount, 114u);
    EXPECT_FALSE(title->m_layerSelect->m_table->getContainer()->getChildren().empty()) << "the rack has its icons";
}

TEST_F(CxSceneVantoGameTest, TheRenderTextureIsRebuiltAfterTheForeground) {
    CxSceneVantoGame* scene = play(CxGameEntity::kGameKindTour, 0, CxSceneVantoGame::kSkipHowto);
    ASSERT_NE(scene, nullptr);
    engine::RenderTexture* before = scene->m_renderTexture;
    ASSERT_NE(before, nullptr);
    EXPECT_EQ(before->getPosition(), engine::Vec2(scene->m_gameLayer->getContentSize().width / 2,
                                                  scene->m_gameLayer->getContentSize().height / 2));
    // Coming to the foreground only sets a flag. The texture is made anew on the next step, so
    // both sides of that step are checked.
    scene->applicationWillEnterForeground();
    EXPECT_TRUE(scene->m_needRenderTexture);
    ui.step();
    EXPECT_FALSE(scene->m_needRenderTexture);
    EXPECT_NE(scene->m_renderTexture, nullptr);
    EXPECT_EQ(scene->m_renderTexture->getParent(), scene);
    size_t textures = 0;
    // The scene must hold exactly one render texture: a second would mean that the old one had
    // been left in place.
    for (engine::Node* child : scene->getChildren()) textures += dynamic_cast<engine::RenderTexture*>(child) ? 1 : 0;
    EXPECT_EQ(textures, 1u);
}

TEST_F(CxSceneVantoGameTest, TheLoupeShowsWhileACartonIsHeld) {
    CxSceneVantoGame* scene = play(CxGameEntity::kGameKindTour, 0, CxSceneVantoGame::kSkipHowto);
    ASSERT_NE(scene, nullptr);
    ui.step(30);
    CxCarton* alien = nullptr;
    // The batch holds other cartons as well, so the search goes by group. If there are several
    // aliens, the last one found is used.
    for (engine::Node* child : scene->m_gameLayer->m_cartonBatch->getChildren()) {
        auto* carton = dynamic_cast<CxCarton*>(child);
        if (carton && carton->getGroup() == CxCarton::kGroupAlien) alien = carton;
    }
    ASSERT_NE(alien, nullptr);
    // A carton's position is relative to its batch, while touches are given in world coordinates.
    // Without the conversion the touch could miss the carton.
    const engine::Vec2 at = alien->getParent()->convertToWorldSpace(alien->getPosition());
    EXPECT_EQ(scene->m_loupe, nullptr) << "made on the first grab";

    // The touch joint shows that the carton was really caught. The loupe depends on the grab, so
    // this is asserted first.
    ui.down(at);
    ASSERT_NE(scene->m_gameLayer->m_touchJoint, nullptr);
    ASSERT_NE(scene->m_loupe, nullptr);
    EXPECT_EQ(scene->m_loupe->getParent(), scene);
    // Above the front layer at 2 and below the pause and outcome layers at 4.
    EXPECT_EQ(scene->m_loupe->getLocalZOrder(), 3);
    EXPECT_TRUE(scene->m_loupe->isVisible());
    EXPECT_NE(scene->m_loupe->m_corner, CxSpriteLoupe::kCornerNone);
    // The loupe draws from the scene's render texture and has no picture of its own, so both must
    // share one texture.
    EXPECT_EQ(scene->m_loupe->getBaseSprite()->getTexture(), scene->m_renderTexture->getTexture());
    CxSpriteLoupe* loupe = scene->m_loupe;

    ui.up(at);
    EXPECT_FALSE(loupe->isVisible());
    ui.down(at);
    EXPECT_EQ(scene->m_loupe, loupe) << "kept between grabs";
    EXPECT_TRUE(loupe->isVisible());
    ui.up(at);
    EXPECT_EQ(scene->m_gameLayer->m_grabCount, 2);
}

// Records what the game asks of the platform.
class RecordingBridge : public CxPlatformBridgeAbstruct {
public:
    // Banner requests are only counted, while wall requests keep their kind in order, so a test
    // can tell an automatic wall from one the player asked for.
    void requestShowBannerAd() override { ++banners; }
    void requestShowWallAd(int kind) override { wallAds.push_back(kind); }
    int banners = 0;
    std::vector<int> wallAds;
};

TEST_F(CxSceneVantoGameTest, TheWallAdvertisementComesAfterTwentyQuietSeconds) {
    RecordingBridge platform;
    // The global access object holds a plain pointer to this local bridge, so it must be cleared
    // before the bridge goes out of scope at the end of the test.
    CxPlatformAccess::m_thisGlobal.m_bridge = &platform;
    for (bool openedMoreGames : {false, true}) {
        SCOPED_TRACE(openedMoreGames);
        platform.wallAds.clear();
        CxSceneVantoGame* scene = play(CxGameEntity::kGameKindTour, 0, CxSceneVantoGame::kSkipHowto);
        ASSERT_NE(scene, nullptr);
        EXPECT_GE(platform.banners, 1);
        scene->m_gameLayer->setState(CxLayerVantoGame::kStateGameOver);
        if (openedMoreGames) press(scene, CxLayerVantoFailed::kTagMoreGame);
        // Opening more games has already asked for a wall of kind 0 at this point, so the waiting
        // time is compared with this copy and not with an empty list.
        const std::vector<int> before = platform.wallAds;
        // The wall is due 22.4 s after the failure, on frame 1344. The first run stops at 1343 and
        // the next two steps reach 1345, just past it.
        ui.step(frames(2.4f + 20.0f) - 1);
        EXPECT_EQ(platform.wallAds, before);
        ui.step(2);
        // In this pass the timed wall does not come at all: the list still holds the single entry
        // from the player's own press.
        if (openedMoreGames) {
            EXPECT_EQ(platform.wallAds, std::vector<int>({0})) << "only the wall the player asked for";
        } else {
            EXPECT_EQ(platform.wallAds, std::vector<int>({2})) << "kind 2 after a failure";
            EXPECT_NE(layerOn(scene, 5, -1), nullptr) << "behind a cover";
        }
        scene->setEndScene();
    }
    CxPlatformAccess::m_thisGlobal.m_bridge = nullptr;
}

}  // namespace
