/*
 * Runs one stage of play: it stacks the back, game and front layers, and m_phase tracks the way
 * from built through howto, play, pause and judging to the outcome and leaving. The game layer's
 * callbacks and the buttons, through onMenu, call methods that move the phase on, and many of them
 * first check that the phase allows it. Before each normal drawing pass, visit draws the back and
 * game layers into a texture that feeds the loupe. Progress lives in the global CxGameEntity, so a
 * stage is ended there before a following scene is built.
 */
#include "play/CxSceneVantoGame.h"

#include <cstdio>

#include "app/CxHelper.h"
#include "app/CxLayerHowto.h"
#include "app/CxSavePoint.h"
#include "app/CxPlatformAccess.h"
#include "app/CxPlatformBridgeAbstruct.h"
#include "app/CxSceneRouter.h"
#include "ccx/CCxAudioManager.h"
#include "ccx/CCxMenuItemSprite.h"
#include "ccx/CCxStringResource.h"
#include "ccx/CCxUtilScreen.h"
#include "engine/Director.h"
#include "engine/RenderTexture.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture2D.h"
#include "play/CxLayerVantoBack.h"
#include "play/CxLayerVantoFailed.h"
#include "play/CxLayerVantoFront.h"
#include "play/CxLayerVantoGame.h"
#include "play/CxLayerVantoPause.h"
#include "play/CxLayerVantoResult.h"
#include "play/CxSpriteLoupe.h"
#include "progress/CxGameEntity.h"
#include "stages/CxStageFactorySet.h"

namespace {

// These fit around the layers that start adds at 0, 1 and 2: the loupe lies over the front layer,
// the howto, pause and outcome layers over the loupe, and the cover over everything.
constexpr int kRenderTextureZOrder = 1;
constexpr int kLoupeZOrder = 3;
constexpr int kOverlayZOrder = 4;
constexpr int kCoverZOrder = 5;
// The Dura page shown before the first stage of a run.
constexpr unsigned kDuraHowtoPage = 9;
constexpr float kAutoAdDelay = 20.0f;
constexpr const char* kAutoAdKey = "auto_ad";

void playEffect(const char* file) {
    ccx::CCxAudioManager::m_thisGlobal.playEffect(file, false);
}

void musicTo(float volume, float speed) {
    ccx::CCxAudioManager::m_thisGlobal.setTargetMusicVolume(volume, speed, false);
}

// Each caller tests the result for null, so the scene also runs without a bridge.
CxPlatformBridgeAbstruct* bridge() {
    return CxPlatformAccess::m_thisGlobal.m_bridge;
}

}  // namespace

// A scene whose init fails is deleted here and the caller gets null. Otherwise it is autoreleased,
// so the caller must not delete it.
CxSceneVantoGame* CxSceneVantoGame::create() {
    CxSceneVantoGame* scene = new (std::nothrow) CxSceneVantoGame();
    if (scene && scene->init()) {
        scene->autorelease();
        return scene;
    }
    delete scene;
    return nullptr;
}

// Loads only what does not depend on the stage; everything that needs a stage index waits for
// start.
bool CxSceneVantoGame::init() {
    if (CxPlatformBridgeAbstruct* platform = bridge()) platform->requestShowBannerAd();
    startOwnPictures();
    if (!CxScene::init()) return false;
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    frames->addAtlas("common.plist", "common.png");
    frames->addAtlas("game_ui_01.plist", "game_ui_01.png");
    frames->addAtlas("game_ui_02.plist", "game_ui_02.png");
    frames->addAtlas(CxHelper::getLocalizedFileName("game_ui_txt.plist"),
                     CxHelper::getLocalizedFileName("game_ui_txt.png"));
    engine::Director::getInstance()->setDepthTest(false);
    return true;
}

// Works once per scene, because goHowto or goGame moves the phase on from kPhaseBuilt. After a
// false return the scene may hold only some of its layers, and the callers here then do not show
// it.
bool CxSceneVantoGame::start(unsigned stage, bool showHowto) {
    if (m_phase != kPhaseBuilt) return false;
    CxGameEntity& model = CxGameEntity::m_thisGlobal;
    if (!model.setStartStage(stage)) return false;
    model.setSelectedStage(stage);
    if (!CxStageFactorySet::setupSpriteFrame(stage)) return false;

    m_frontLayer = CxLayerVantoFront::create();
    if (!m_frontLayer || !CxStageFactorySet::setupOnFrontLayer(m_frontLayer, stage)) return false;
    addChild(m_frontLayer, 2, kTagFront);
    m_frontLayer->setMenuCallback([this](engine::Ref* sender) { onMenu(sender); });

    m_backLayer = CxLayerVantoBack::create();
    if (!m_backLayer || !CxStageFactorySet::setupOnBackLayer(m_backLayer, stage)) return false;
    addChild(m_backLayer, 0, kTagBack);

    m_gameLayer = CxLayerVantoGame::create();
    if (!m_gameLayer || !CxStageFactorySet::setupOnGameLayer(m_gameLayer, stage)) return false;
    addChild(m_gameLayer, 1, kTagGame);
    // Set before the game layer starts, so a change it reports while starting reaches the scene.
    // The front layer, which the carton callback uses, already exists by then.
    m_gameLayer->m_onChangedState = [this](engine::Node* game) { onChangedStateOfGameLayer(game); };
    m_gameLayer->m_onChangedCarton = [this](engine::Node* game) { onChangedCartonOfGameLayer(game); };
    m_gameLayer->m_onChangedTouchJoint = [this](engine::Node* game) { onChangedTouchJointOfGameLayer(game); };
    m_gameLayer->start();

    // Page 0 means no howto. A tour asks for the page of each stage; other kinds show theirs only
    // at stage 0, so stage 3 of a Dura run goes straight into play.
    unsigned page = 0;
    if (showHowto) {
        if (model.m_gameKind == CxGameEntity::kGameKindTour) {
            page = CxStageFactorySet::getHowtoId(stage);
        } else if (stage == 0) {
            page = kDuraHowtoPage;
        }
    }
    if (page != 0) {
        m_howtoLayer = CxLayerHowto::create();
        if (!m_howtoLayer) return false;
        m_howtoLayer->setHowto(page);
        m_howtoLayer->setTouchCallback([this](engine::Node*) { goGame(); });
        addChild(m_howtoLayer, kOverlayZOrder, kTagHowto);
    }

    // Needs the game layer, whose content size gives the texture its size.
    createRenderTexture();
    if (m_howtoLayer) {
        goHowto();
    } else {
        goGame();
    }
    scheduleUpdate();
    ccx::CCxAudioManager::m_thisGlobal.playMusic("tw004.mp3", true);
    return true;
}

// Only raises a flag; the next update rebuilds the texture and then clears it.
void CxSceneVantoGame::applicationWillEnterForeground() {
    m_needRenderTexture = true;
}

void CxSceneVantoGame::update(float) {
    if (!m_needRenderTexture) return;
    createRenderTexture();
    m_needRenderTexture = false;
}

void CxSceneVantoGame::visit(engine::Renderer* renderer, const engine::Mat4& parentTransform, uint32_t parentFlags) {
    // The flag is written to both layers on each visit, so once the texture is dropped, as in
    // setEndScene, they are told so at the next drawing.
    const bool toTexture = m_renderTexture && m_backLayer && m_gameLayer;
    if (m_backLayer) m_backLayer->m_isRenderToTexture = toTexture;
    if (m_gameLayer) m_gameLayer->m_isRenderToTexture = toTexture;
    if (toTexture) {
        // The layers are visited here outside the scene's own traversal, so the scene's transform
        // has to be multiplied in by hand.
        const engine::Mat4 transform = parentTransform * getNodeToParentTransform();
        m_renderTexture->begin();
        m_backLayer->visitToTexture(renderer, transform, parentFlags);
        m_gameLayer->visitToTexture(renderer, transform, parentFlags);
        m_renderTexture->end();
    }
    CxScene::visit(renderer, parentTransform, parentFlags);
}

void CxSceneVantoGame::createRenderTexture() {
    if (!m_gameLayer) return;
    // The loupe was created from the old texture, so it goes too; the next touch joint change with
    // a joint held makes a new one.
    if (m_loupe) {
        m_loupe->removeFromParentAndCleanup(true);
        m_loupe = nullptr;
    }
    if (m_renderTexture) {
        m_renderTexture->removeFromParentAndCleanup(true);
        m_renderTexture = nullptr;
    }
    const engine::Size size = m_gameLayer->getContentSize();
    m_renderTexture = engine::RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
    // Play goes on without a texture: visit skips the extra pass and the touch handler returns
    // before it makes a loupe.
    if (!m_renderTexture) return;
    m_renderTexture->setPosition(size.width / 2, size.height / 2);
    addChild(m_renderTexture, kRenderTextureZOrder);
    // Smoothing is turned on only when the view is scaled; at a scale of 1 it stays as created.
    if (ccx::CCxUtilScreen::m_thisGlobal.m_viewScale != 1.0f) m_renderTexture->getTexture()->setSmoothFilter(true);
}

void CxSceneVantoGame::goHowto() {
    if (m_phase != kPhaseBuilt) return;
    musicTo(0.3f, 0.5f);
    // start has already set the game layer going, so it is held here until goGame resumes it.
    m_gameLayer->pause();
    m_phase = kPhaseHowto;
}

void CxSceneVantoGame::goGame() {
    // Comes from start when there is no howto, or from a touch on the howto layer. A second touch
    // finds the phase at playing and does nothing.
    if (m_phase != kPhaseBuilt && m_phase != kPhaseHowto) return;
    musicTo(1.0f, 0.7f);
    m_frontLayer->runShowActionFirst();
    if (m_howtoLayer) {
        m_howtoLayer->removeFromParentAndCleanup(true);
        m_howtoLayer = nullptr;
    }
    m_gameLayer->resume();
    m_phase = kPhasePlaying;
}

void CxSceneVantoGame::goPause() {
    // Pausing works only during play, so a press while judging, after the outcome or when already
    // paused is ignored.
    if (m_phase != kPhasePlaying) return;
    playEffect("se_s05.mp3");
    musicTo(0.3f, 0.5f);
    // goResume hides the pause layer without removing it, so later pauses find it by its tag and
    // use it again.
    CxLayerVantoPause* pause = ccx::Node_getChild<CxLayerVantoPause>(this, kTagPause);
    if (!pause) {
        pause = CxLayerVantoPause::create();
        if (pause) addChild(pause, kOverlayZOrder, kTagPause);
    }
    if (pause) {
        pause->runShowAction();
        pause->setMenuCallback([this](engine::Ref* sender) { onMenu(sender); });
    }
    m_frontLayer->runHideAction();
    // Without a callback the front layer's buttons cannot reach onMenu during the pause; goResume
    // sets it again.
    m_frontLayer->setMenuCallback(nullptr);
    m_gameLayer->pause();
    m_phase = kPhasePaused;
}

void CxSceneVantoGame::goResume() {
    if (m_phase != kPhasePaused) return;
    playEffect("se_o28.mp3");
    musicTo(1.0f, 0.5f);
    if (CxLayerVantoPause* pause = ccx::Node_getChild<CxLayerVantoPause>(this, kTagPause)) {
        // Cleared before the hide action starts, so a press on the vanishing layer does nothing.
        pause->setMenuCallback(nullptr);
        pause->runHideAction();
    }
    m_frontLayer->runShowAction();
    m_frontLayer->setMenuCallback([this](engine::Ref* sender) { onMenu(sender); });
    m_gameLayer->resume();
    m_phase = kPhasePlaying;
}

void CxSceneVantoGame::goRetryStage() {
    if (m_phase == kPhaseLeaving) return;
    playEffect("se_o28.mp3");
    // Copied before setEndScene changes the model, since the same index is needed to start the
    // stage again.
    const unsigned stage = CxGameEntity::m_thisGlobal.m_stageIndex;
    setEndScene();
    CxSceneVantoGame* next = CxSceneVantoGame::create();
    // The phase changes only once the new scene has been accepted; from then on further presses
    // are ignored.
    if (next && next->start(stage, kSkipHowto) && CxHelper::replaceScene(next)) m_phase = kPhaseLeaving;
}

void CxSceneVantoGame::goNextStage() {
    if (m_phase == kPhaseLeaving) return;
    CxGameEntity& model = CxGameEntity::m_thisGlobal;
    // A negative result means there is no next stage, and the stage select takes over. Passing
    // kTagSecond keeps it from recording a failure.
    const int stage = model.getNextStage();
    if (stage < 0) {
        goStageSelect(CxLayerVantoResult::kTagSecond);
        return;
    }
    playEffect("se_o28.mp3");
    setEndScene();
    // The count of failures belongs to one stage, so it is cleared on moving on, while
    // goRetryStage keeps it.
    model.resetFailedCount();
    CxSceneVantoGame* next = CxSceneVantoGame::create();
    if (next && next->start(static_cast<unsigned>(stage), kShowHowto) && CxHelper::replaceNextStage(next)) {
        m_phase = kPhaseLeaving;
    }
}

void CxSceneVantoGame::goStageSelect(int tag) {
    if (m_phase == kPhaseLeaving) return;
    playEffect("se_s05.mp3");
    CxGameEntity& model = CxGameEntity::m_thisGlobal;
    // Quitting from the pause layer counts as a failure. From the result and failed layers the
    // outcome is already recorded, by showGameClear or showGameOver.
    if (tag == CxLayerVantoPause::kTagFirst) model.setFailedStage();
    setEndScene();
    model.resetFailedCount();
    // Read before setEndVantoGame ends the game in the model, because the title page depends on
    // it.
    const int kind = model.m_gameKind;
    model.setEndVantoGame();
    CxSceneRouter::TitlePage page = CxSceneRouter::TitlePage::kMenu;
    if (kind == CxGameEntity::kGameKindTour) {
        page = CxSceneRouter::TitlePage::kSelect;
    } else if (kind == CxGameEntity::kGameKindDura) {
        page = CxSceneRouter::TitlePage::kWorld;
    }
    CxScene* title = CxSceneRouter::m_thisGlobal.makeTitle(page);
    if (!title) return;
    if (CxHelper::replaceScene(title)) m_phase = kPhaseLeaving;
}

void CxSceneVantoGame::goEnding() {
    if (m_phase == kPhaseLeaving) return;
    ccx::CCxAudioManager::m_thisGlobal.setTargetMusicVolume(0, 0.2f, true);
    playEffect("se_s05.mp3");
    CxGameEntity& model = CxGameEntity::m_thisGlobal;
    const int kind = model.m_gameKind;
    if (kind == CxGameEntity::kGameKindTour) {
        // For a tour the mark is set and saved before the scene changes, and only a result of 0
        // leads on to the ending. A Dura run has no such mark, and other kinds have no ending.
        const int shown = model.setShownTourEnding();
        CxSavePoint::m_thisGlobal.save();
        if (shown != 0) return;
    } else if (kind != CxGameEntity::kGameKindDura) {
        return;
    }
    setEndScene();
    CxScene* ending = CxSceneRouter::m_thisGlobal.makeEnding(kind);
    if (!ending) return;
    if (CxHelper::replaceScene(ending)) m_phase = kPhaseLeaving;
}

void CxSceneVantoGame::showRanking() {
    // scheduleAutoAd reads this flag when the outcome layer has finished appearing, so a press
    // before then keeps the automatic ad from being set up.
    m_autoAdAllowed = false;
    playEffect("se_o28.mp3");
    CxGameEntity::m_thisGlobal.updateRankRecord();
    if (CxPlatformBridgeAbstruct* platform = bridge()) platform->requestShowScoreBoard();
}

// kind is 0 from a button, 1 after a result and 2 after a failure. Only the button calls ask for
// the sound.
void CxSceneVantoGame::showMoreGame(int kind, bool withSound) {
    if (withSound) playEffect("se_o28.mp3");
    if (CxPlatformBridgeAbstruct* platform = bridge()) platform->requestShowWallAd(kind);
}

void CxSceneVantoGame::sendSnsMsgOnResult(int kind) {
    m_autoAdAllowed = false;
    playEffect("se_o28.mp3");
    const CxGameEntity& model = CxGameEntity::m_thisGlobal;
    const char* key = model.m_gameKind == CxGameEntity::kGameKindTour   ? "sns_on_result_tour"
                      : model.m_gameKind == CxGameEntity::kGameKindDura ? "sns_on_result_dura"
                                                                        : nullptr;
    if (!key) return;
    const std::string format = ccx::CCxStringResource::m_thisGlobal.getString(key);
    char text[512];
    // The index counts from 0 and the message from 1, so index 4 is written as 5. A text over 511
    // bytes is cut to fit.
    std::snprintf(text, sizeof text, format.c_str(), static_cast<int>(model.m_stageIndex + 1));
    CxHelper::sendSnsMsg(kind, text, nullptr);
}

// Runs before the next scene is created, because that scene's start opens its own stage in the
// same model. With the texture gone, no new loupe can appear either.
void CxSceneVantoGame::setEndScene() {
    if (m_renderTexture) {
        m_renderTexture->removeFromParentAndCleanup(true);
        m_renderTexture = nullptr;
    }
    if (m_loupe) {
        m_loupe->removeFromParentAndCleanup(true);
        m_loupe = nullptr;
    }
    CxGameEntity::m_thisGlobal.setEndStage();
}

void CxSceneVantoGame::onMenu(engine::Ref* sender) {
    const engine::Node* node = dynamic_cast<engine::Node*>(sender);
    if (!node) return;
    const int tag = node->getTag();
    // When an ending is due, the result layer's three ways out lead to it instead. Its other
    // buttons, such as the ranking, keep their action.
    if ((tag == CxLayerVantoResult::kTagNext || tag == CxLayerVantoResult::kTagSecond ||
         tag == CxLayerVantoResult::kTagRetry) &&
        CxGameEntity::m_thisGlobal.isEnableEnding()) {
        goEnding();
        return;
    }
    // Buttons of four layers meet in this one switch, so their tags must differ across the layers,
    // not just within one.
    switch (tag) {
        case CxLayerVantoFront::kTagPause:
            goPause();
            break;
        case CxLayerVantoPause::kTagContinue:
            goResume();
            break;
        case CxLayerVantoPause::kTagRetryOnce:
        case CxLayerVantoResult::kTagRetry:
        case CxLayerVantoFailed::kTagRetry:
            goRetryStage();
            break;
        case CxLayerVantoPause::kTagMoreGame:
        case CxLayerVantoResult::kTagMoreGame:
        case CxLayerVantoFailed::kTagMoreGame:
            m_autoAdAllowed = false;
            showMoreGame(0, true);
            break;
        case CxLayerVantoPause::kTagFirst:
        case CxLayerVantoResult::kTagSecond:
        case CxLayerVantoFailed::kTagSelect:
            // The tag goes along so that goStageSelect can tell quitting a paused stage from
            // leaving a finished one.
            goStageSelect(node->getTag());
            break;
        case CxLayerVantoResult::kTagNext:
            goNextStage();
            break;
        case CxLayerVantoResult::kTagTweet:
            sendSnsMsgOnResult(1);
            break;
        case CxLayerVantoResult::kTagShare:
            sendSnsMsgOnResult(0);
            break;
        case CxLayerVantoResult::kTagRanking:
            showRanking();
            break;
        case CxLayerVantoFailed::kTagPass:
            // Passing a failed stage goes the same way as Next, but only while the model allows
            // it.
            if (CxGameEntity::m_thisGlobal.isVisiblePass()) goNextStage();
            break;
        default:
            break;
    }
}

void CxSceneVantoGame::onChangedStateOfGameLayer(engine::Node*) {
    switch (m_gameLayer->m_state) {
        case CxLayerVantoGame::kStateJudging:
            // Leaving the playing phase here is what blocks goPause while the stage is being
            // judged.
            m_phase = kPhaseJudging;
            break;
        case CxLayerVantoGame::kStateGameOver:
            showGameOver();
            break;
        case CxLayerVantoGame::kStateGameClear:
            showGameClear();
            break;
        default:
            break;
    }
}

void CxSceneVantoGame::showGameOver() {
    CxGameEntity& model = CxGameEntity::m_thisGlobal;
    model.incFailedCount();
    model.setFailedStage();
    if (CxLayerVantoFailed* failed = CxLayerVantoFailed::create()) {
        addChild(failed, kOverlayZOrder, 0);
        failed->setShownCallback([this] { onShownFailedLayer(); });
        failed->setMenuCallback([this](engine::Ref* sender) { onMenu(sender); });
    }
    // When a Dura run is over the music fades out completely; after any other failure it stays on
    // at 0.4.
    const bool runOver = model.m_gameKind == CxGameEntity::kGameKindDura && model.isGameOverDuraGame();
    if (runOver) {
        musicTo(0, 0.3f);
    } else {
        musicTo(0.4f, 0.6f);
    }
    m_gameLayer->hideComments();
    m_frontLayer->runHideAction();
    m_frontLayer->setMenuCallback(nullptr);
    m_phase = kPhaseOutcome;
}

void CxSceneVantoGame::showGameClear() {
    CxGameEntity& model = CxGameEntity::m_thisGlobal;
    model.resetFailedCount();
    // Must come before the result layer is created, since that layer reads what it shows from the
    // model once, while being built.
    model.setCompletedStage(static_cast<unsigned>(m_gameLayer->m_grabCount));
    const int next = model.getNextStage();
    // With no next stage, -1, the selection stays where it was. The save that follows therefore
    // holds both the completed stage and the new selection.
    if (next != -1) model.setSelectedStage(static_cast<unsigned>(next));
    CxSavePoint::m_thisGlobal.save();
    if (CxLayerVantoResult* result = CxLayerVantoResult::create()) {
        addChild(result, kOverlayZOrder, 0);
        result->setShownCallback([this] { onShownResultLayer(); });
        result->setMenuCallback([this](engine::Ref* sender) { onMenu(sender); });
    }
    musicTo(0.2f, 0.6f);
    m_gameLayer->hideComments();
    m_frontLayer->runHideAction();
    m_frontLayer->setMenuCallback(nullptr);
    m_phase = kPhaseOutcome;
}

void CxSceneVantoGame::onChangedCartonOfGameLayer(engine::Node*) {
    m_frontLayer->setRemain(m_gameLayer->m_alienCount);
}

void CxSceneVantoGame::onChangedTouchJointOfGameLayer(engine::Node*) {
    if (!m_renderTexture) return;
    if (!m_gameLayer->m_touchJoint) {
        // The loupe is only hidden when the joint is gone, so the next touch can use it again.
        if (m_loupe) m_loupe->setVisible(false);
        return;
    }
    if (!m_loupe) {
        m_loupe = CxSpriteLoupe::create(m_renderTexture->getTexture());
        if (!m_loupe) return;
        addChild(m_loupe, kLoupeZOrder);
    }
    m_loupe->setVisible(true);
    const engine::Vec2 touch = m_gameLayer->m_touchPos;
    // The texture sits at half its size, and 50 is added upwards. With a layer of 640 by 960, a
    // touch at (10, 20) gives the focus (330, 550).
    m_loupe->setFocusPoint(touch.x + m_renderTexture->getPositionX(), touch.y + m_renderTexture->getPositionY() + 50);
}

void CxSceneVantoGame::onShownResultLayer() {
    scheduleAutoAd(1, CxGameEntity::m_thisGlobal.isVisibleAdOnResult());
}

void CxSceneVantoGame::onShownFailedLayer() {
    scheduleAutoAd(2, CxGameEntity::m_thisGlobal.isVisibleAdOnFailed());
}

void CxSceneVantoGame::scheduleAutoAd(int kind, bool now) {
    // The phase test drops a call that arrives after the player has already left the outcome.
    if (m_phase != kPhaseOutcome || !m_autoAdAllowed) return;
    // Stored because the delayed call passes only a time; onShowFullAutoAd reads the kind from
    // here, whether it runs at once or after 20 seconds.
    m_autoAdKind = kind;
    if (now) {
        onShowFullAutoAd(0);
    } else {
        scheduleOnce([this](float dt) { onShowFullAutoAd(dt); }, kAutoAdDelay, kAutoAdKey);
    }
}

void CxSceneVantoGame::onShowFullAutoAd(float) {
    // The cover is put up before the ad is requested, and the request makes no sound because no
    // button was pressed.
    CxHelper::showCoverLayer(this, kCoverZOrder, 1.0f);
    showMoreGame(m_autoAdKind, false);
}
