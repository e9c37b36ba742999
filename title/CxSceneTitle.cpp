/*
 * Runs the title as a set of pages of which one is current, and starts the games chosen there. The
 * pages report taps to onMenu, which picks a page for showLayer, passes answers on to onQuery or
 * starts a game. A page at rest has an odd m_state; showLayer sets the new page's state plus one
 * for the length of the turn, and onShownLayer takes the one off again and enables the page. Menu
 * and stage select are built in init, the rest on first use.
 */
#include "title/CxSceneTitle.h"

#include <cstdlib>

#include "app/CxHelper.h"
#include "app/CxLayerHowto.h"
#include "app/CxPlatformAccess.h"
#include "app/CxPlatformBridgeAbstruct.h"
#include "app/CxSceneRouter.h"
#include "ccx/CCxAudioManager.h"
#include "ccx/CCxMenuItemSprite.h"
#include "engine/ActionsComposite.h"
#include "engine/ActionsInstant.h"
#include "engine/ActionsInterval.h"
#include "engine/OrbitCamera.h"
#include "engine/SpriteFrameCache.h"
#include "progress/CxGameEntity.h"
#include "stages/CxStageWorld.h"
#include "title/CxLayerQuery.h"
#include "title/CxLayerTitleAuthor.h"
#include "title/CxLayerTitleBackup.h"
#include "title/CxLayerTitleMenu.h"
#include "title/CxLayerTitleSelect.h"
#include "title/CxLayerTitleWorld.h"
#include "title/data/TitleQueries.h"

namespace {

constexpr const char* kSoundForward = "se_o28.mp3";
constexpr const char* kSoundBackward = "se_s05.mp3";
constexpr const char* kReviewKey = "review_query";
constexpr float kReviewDelay = 3.0f;
// An instant change runs through the same actions with times multiplied by this, 0.6 s becoming
// 0.0006 s, so onShownLayer still ends it in the usual way.
constexpr float kInstantScale = 0.001f;
constexpr float kTurnDuration = 0.6f;
constexpr float kTurnInDelay = 0.16f;
// Equals kTurnInDelay + kTurnDuration, 0.16 + 0.6, so a change to the stage select takes as long
// as a change to any other page.
constexpr float kSelectDelay = 0.76f;
constexpr unsigned kFirstHowtoPage = 1;

// Menu tags of the pages.
constexpr int kMenuQuit = 11001;
constexpr int kMenuStart = 11002;
constexpr int kMenuAuthor = 11003;
constexpr int kMenuHowto = 11004;
constexpr int kMenuReview = 11005;
constexpr int kMenuBackup = 11006;
// These numbers have to match the tags in the pages' own headers, since onMenu knows a button by
// its tag alone: 12006 is CxLayerTitleSelect::kTagBack, and 13001 and 13005 to 13008 belong to
// CxLayerTitleWorld.
constexpr int kSelectBack = 12006;
constexpr int kWorldBack = 13001;
constexpr int kWorldContinue = 13005;
constexpr int kWorldDura = 13006;
constexpr int kWorld0 = 13007;
constexpr int kWorld1 = 13008;
constexpr int kAuthorBack = 14001;
constexpr int kAuthorBackup = 14002;
constexpr int kBackupBack = 15001;
constexpr int kBackupQuery = 15002;
constexpr int kHowtoBack = 40001;
constexpr int kAnswer1 = 60004;
constexpr int kAnswer2 = 60005;
constexpr int kAnswer3 = 60006;

CxPlatformBridgeAbstruct* bridge() {
    return CxPlatformAccess::m_thisGlobal.m_bridge;
}

// The world of the last stage played; world 0 before any, and when a save selects a stage of a
// world that is still locked (the stage select of a locked world would stand empty).
unsigned lastPlayedWorld() {
    const CxGameEntity& model = CxGameEntity::m_thisGlobal;
    const int stage = model.m_selectedStage;
    // The sign is tested before the cast, because -1 as a uint32_t would be stage 4294967295.
    const int world = stage < 0 ? -1 : CxStageWorld::getWorldIndex(static_cast<uint32_t>(stage));
    return world < 0 || !model.isUnlockWorld(static_cast<unsigned>(world)) ? 0 : static_cast<unsigned>(world);
}

}  // namespace

CxSceneTitle* CxSceneTitle::create() {
    CxSceneTitle* scene = new (std::nothrow) CxSceneTitle();
    if (scene && scene->init()) {
        scene->autorelease();
        return scene;
    }
    delete scene;
    return nullptr;
}

bool CxSceneTitle::init() {
    if (CxPlatformBridgeAbstruct* platform = bridge()) {
        platform->requestShowBannerAd();
        platform->requestSendRecordToScoreBoard();
    }
    startOwnPictures();
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    // The atlases are added before any page is built, because the pages create their sprites by
    // picture name. The third one holds the texts for the current language.
    frames->addAtlas("common.plist", "common.png");
    frames->addAtlas("title_scene.plist", "title_scene.png");
    frames->addAtlas(CxHelper::getLocalizedFileName("title_scene_txt.plist"),
                     CxHelper::getLocalizedFileName("title_scene_txt.png"));
    if (!CxScene::init()) return false;

    auto onMenuCallback = [this](engine::Ref* sender) { onMenu(sender); };
    m_layerMenu = CxLayerTitleMenu::create();
    if (!m_layerMenu) return false;
    m_layerMenu->setMenuCallback(onMenuCallback);
    m_layerMenu->setPosition(0, 0);
    m_layerMenu->setAnchorPoint(engine::Vec2(0, 0));
    m_layerMenu->setEnable(true);
    addChild(m_layerMenu, 2, kTagMenu);

    m_layerSelect = CxLayerTitleSelect::create();
    if (!m_layerSelect) return false;
    m_layerSelect->setMenuCallback(onMenuCallback);
    // The stage select lies under the menu page at z-order 1 and starts disabled but not hidden.
    // showLayer does not turn or hide it either; it only slides its buttons in and out and lets
    // the other pages turn away in front of it.
    m_layerSelect->setEnable(false);
    addChild(m_layerSelect, 1, kTagSelect);
    m_layerSelect->setWorld(lastPlayedWorld());

    m_currentLayer = m_layerMenu;
    m_state = kStateMenu;
    scheduleUpdate();

    // The random number is drawn only when a review may be asked for, and one draw in three
    // schedules the question.
    if (CxGameEntity::m_thisGlobal.isNeedRequestReview() && lrand48() % 3 == 0) {
        scheduleOnce([this](float dt) { onRequestReviewQuery(dt); }, kReviewDelay, kReviewKey);
    }
    ccx::CCxAudioManager::m_thisGlobal.setTargetMusicVolume(0, 0.1f, true);
    return true;
}

void CxSceneTitle::update(float dt) {
    // Draws one or two random numbers per frame depending on the frame time in whole milliseconds:
    // 16 gives one draw, 17 gives two. The results are dropped; the effect is that the lrand48
    // sequence moves on by an amount that varies with the timing.
    const int n = static_cast<int>(dt * 1000) % 2;
    for (int i = 0; i <= n; ++i) lrand48();
}

void CxSceneTitle::onExitTransitionPreStart() {
    // From here on goPlayContinue and goPlayDuraGame return at once, so a tap during the
    // transition cannot start a second game.
    m_state = kStateLeaving;
}

// Pages are stacked in the order of their tags: the tag kTagSelect + 2 gets z-order 3. A new page
// starts hidden and disabled, and showLayer and onShownLayer bring it up.
void CxSceneTitle::addPage(CxLayerCommon* layer, int tag) {
    layer->setVisible(false);
    layer->setEnable(false);
    addChild(layer, tag - kTagSelect + 1, tag);
}

// The page is built once and then kept. If that fails the pointer stays null, showLayer leaves the
// current page as it is, and the next tap tries again. The other create methods work alike.
void CxSceneTitle::createLayerWorld() {
    if (m_layerWorld) return;
    m_layerWorld = CxLayerTitleWorld::create();
    if (!m_layerWorld) return;
    m_layerWorld->setMenuCallback([this](engine::Ref* sender) { onMenu(sender); });
    addPage(m_layerWorld, kTagWorld);
}

void CxSceneTitle::createLayerAuthor() {
    if (m_layerAuthor) return;
    m_layerAuthor = CxLayerTitleAuthor::create();
    if (!m_layerAuthor) return;
    m_layerAuthor->setMenuCallback([this](engine::Ref* sender) { onMenu(sender); });
    addPage(m_layerAuthor, kTagAuthor);
}

void CxSceneTitle::createLayerBackup() {
    if (!m_layerBackup) {
        m_layerBackup = CxLayerTitleBackup::create();
        if (!m_layerBackup) return;
        m_layerBackup->setMenuCallback([this](engine::Ref* sender) { onMenu(sender); });
        addPage(m_layerBackup, kTagBackup);
    }
    // Runs on each request for the page, also when it already exists, unlike the other pages,
    // which are prepared only once.
    m_layerBackup->onPreShow();
}

void CxSceneTitle::createLayerHowto() {
    if (m_layerHowto) return;
    m_layerHowto = CxLayerHowto::create();
    if (!m_layerHowto) return;
    m_layerHowto->setHowto(kFirstHowtoPage);
    m_layerHowto->setMenuCallback([this](engine::Ref* sender) { onMenu(sender); });
    addPage(m_layerHowto, kTagHowto);
}

void CxSceneTitle::createLayerQuery(int id) {
    if (!m_layerQuery) {
        m_layerQuery = CxLayerQuery::create();
        if (!m_layerQuery) return;
        m_layerQuery->setMenuCallback([this](engine::Ref* sender) { onMenu(sender); });
        addPage(m_layerQuery, kTagQuery);
    }
    // One query page serves all questions. The backup page fills in its own, and the others come
    // from kTitleQueries; an id found in neither leaves the page's contents unchanged.
    if (id == kQueryBackup) {
        if (m_layerBackup) m_layerBackup->onSetupLayerQuery(m_layerQuery, id);
        return;
    }
    for (const TitleQueryEntry& q : kTitleQueries) {
        if (q.id != id) continue;
        m_layerQuery->setupRes(q.id, true, q.messageKey, q.button1Key, q.button2Key, q.button3Key, q.picture);
    }
}

void CxSceneTitle::showLayer(int layerTag, int queryId, bool forward, bool instant, const char* sound) {
    // Only a page at rest may be left. During a turn the state is even, so further requests are
    // dropped instead of mixing two turns.
    if (m_state < kStateMenu || m_state > kStateQuery || m_state % 2 == 0) return;

    CxLayerCommon* next = nullptr;
    int state = 0;
    switch (layerTag) {
        case kTagSelect:
            next = m_layerSelect;
            state = kStateSelect + 1;
            break;
        case kTagMenu:
            next = m_layerMenu;
            state = kStateMenu + 1;
            break;
        case kTagWorld:
            createLayerWorld();
            next = m_layerWorld;
            state = kStateWorld + 1;
            break;
        case kTagAuthor:
            createLayerAuthor();
            next = m_layerAuthor;
            state = kStateAuthor + 1;
            break;
        case kTagBackup:
            createLayerBackup();
            next = m_layerBackup;
            state = kStateBackup + 1;
            break;
        case kTagHowto:
            createLayerHowto();
            next = m_layerHowto;
            state = kStateHowto + 1;
            break;
        case kTagQuery:
            createLayerQuery(queryId);
            next = m_layerQuery;
            state = kStateQuery + 1;
            break;
        default:
            break;
    }
    // State, sound and actions come after this test, so a page that could not be built, or one
    // already current, changes nothing here.
    if (!next || next == m_currentLayer) return;
    m_state = state;

    if (sound) ccx::CCxAudioManager::m_thisGlobal.playEffect(sound, false);
    const float t = instant ? kInstantScale : 1.0f;
    // The sign mirrors the turn: forward the old page goes from 0 to 90 degrees, backward from 0
    // to -90. The anchors swap edges in the same way, so going back looks like the reverse of
    // going forward.
    const float s = forward ? 1.0f : -1.0f;

    CxLayerCommon* current = m_currentLayer;
    if (current->isVisible()) {
        // Disabled before it starts to move, so its buttons take no taps during the turn.
        current->setEnable(false);
        if (current == m_layerSelect) {
            m_layerSelect->showMenu(false, false);
        } else {
            current->setPosition(0, 0);
            current->setAnchorPoint(forward ? engine::Vec2(0, 0) : engine::Vec2(1, 0));
            // The turn away ends edge-on; the hidden page keeps no turned look.
            current->runAction(engine::Sequence::create(
                engine::OrbitCamera::create(kTurnDuration * t, 1, 0, 0, 90 * s, 0, 1), engine::Hide::create(),
                engine::CallFunc::create([current] { current->setAdditionalTransform(nullptr); })));
        }
    }

    if (next == m_layerSelect) {
        // The stage select is already in place behind the others, so nothing is turned in. The
        // wait lets the old page get out of the way before the buttons slide in.
        next->runAction(engine::Sequence::create(engine::DelayTime::create(kSelectDelay * t),
                                                 engine::CallFunc::create([this] { onShownLayer(); })));
    } else {
        next->setPosition(0, 0);
        next->setAnchorPoint(forward ? engine::Vec2(1, 0) : engine::Vec2(0, 0));
        // The new page starts edge-on at -90 * s and turns by 90 * s, ending flat at 0. It stays
        // hidden for the first 0.16 s and turns until 0.76 s, while the old page turns from 0 to
        // 0.6 s, so the two overlap.
        next->runAction(engine::Sequence::create(
            engine::DelayTime::create(kTurnInDelay * t), engine::Show::create(),
            engine::OrbitCamera::create(kTurnDuration * t, 1, 0, -90 * s, 90 * s, 1, -1),
            engine::CallFunc::create([this] { onShownLayer(); })));
    }
    // Set when the turn begins, not when it ends: onShownLayer enables whatever page this points
    // to.
    m_currentLayer = next;
}

void CxSceneTitle::showWorld() {
    showLayer(kTagWorld, 0, false, true, nullptr);
}

void CxSceneTitle::showSelect() {
    showLayer(kTagSelect, 0, false, true, nullptr);
    // The world is set even when showLayer has refused the change.
    m_layerSelect->setWorld(lastPlayedWorld());
}

void CxSceneTitle::onShownLayer() {
    // Accepts only the even states of a running turn, so a callback that arrives after the state
    // has moved on does nothing.
    if (m_state < kStateMenu + 1 || m_state > kStateQuery + 1 || m_state % 2 != 0) return;
    m_state -= 1;
    m_currentLayer->setEnable(true);
    if (m_currentLayer == m_layerSelect) m_layerSelect->showMenu(true, false);
}

// All pages share this one callback, so a tag may not be used by two pages for different things.
// Senders that are not nodes are ignored.
void CxSceneTitle::onMenu(engine::Ref* sender) {
    const engine::Node* node = dynamic_cast<engine::Node*>(sender);
    if (!node) return;
    CxGameEntity& model = CxGameEntity::m_thisGlobal;
    switch (node->getTag()) {
        case kMenuQuit:
            showLayer(kTagQuery, kQueryQuit, true, false, kSoundForward);
            break;
        case kMenuStart:
            // On the first start the world select is passed over and world 0 opens directly. The
            // back button of the stage select still leads to the world select.
            if (model.isFirstStart()) {
                showLayer(kTagSelect, 0, true, false, kSoundForward);
                m_layerSelect->setWorld(0);
            } else {
                showLayer(kTagWorld, 0, true, false, kSoundForward);
            }
            break;
        case kMenuAuthor:
            showLayer(kTagAuthor, 0, true, false, kSoundForward);
            break;
        case kMenuHowto:
            showLayer(kTagHowto, 0, true, false, kSoundForward);
            break;
        case kMenuReview:
            showReviewQuery();
            break;
        case kMenuBackup:
        case kAuthorBackup:
            showLayer(kTagBackup, 0, true, false, kSoundForward);
            break;
        case kSelectBack:
            showLayer(kTagWorld, 0, false, false, kSoundBackward);
            break;
        case kWorldBack:
        case kAuthorBack:
        case kHowtoBack:
            showLayer(kTagMenu, 0, false, false, kSoundBackward);
            break;
        case kWorldContinue:
            goPlayContinue();
            break;
        case kWorldDura:
            if (model.isContinueDuraGame()) {
                showLayer(kTagQuery, kQueryDuraContinue, true, false, kSoundForward);
            } else {
                goPlayDuraGame(false);
            }
            break;
        case kWorld0:
        case kWorld1: {
            const unsigned world = node->getTag() == kWorld0 ? 0 : 1;
            // setWorld ignores a locked world, so without this test the page would open with the
            // stages of the world shown before.
            if (!model.isUnlockWorld(world)) break;
            showLayer(kTagSelect, 0, true, false, kSoundForward);
            m_layerSelect->setWorld(world);
            break;
        }
        case kBackupBack:
            showLayer(kTagAuthor, 0, false, false, kSoundBackward);
            break;
        case kBackupQuery:
            // Remembered before the question opens, because onQuery uses it to go back once the
            // answer has been handled.
            m_returnLayerTag = kTagBackup;
            showLayer(kTagQuery, kQueryBackup, true, false, kSoundForward);
            break;
        case kAnswer1:
        case kAnswer2:
        case kAnswer3:
            onQuery(node->getTag());
            break;
        default:
            break;
    }
}

void CxSceneTitle::onQuery(int answerTag) {
    CxLayerQuery* query = ccx::Node_getChild<CxLayerQuery>(this, kTagQuery);
    if (!query) return;
    CxGameEntity& model = CxGameEntity::m_thisGlobal;
    CxPlatformBridgeAbstruct* platform = bridge();
    // The same three answer tags serve every question, so their meaning comes from the id stored
    // in the query page. Combinations without a branch leave the question open.
    switch (query->m_queryId) {
        case kQueryQuit:
            if (answerTag == kAnswer1) {
                if (platform) platform->requestShowWallAd(3);
                showLayer(kTagMenu, 0, false, false, kSoundBackward);
            } else if (answerTag == kAnswer2) {
                if (platform) platform->requestFinish();
                // The change is instant, so the menu page is already back in place if the game
                // goes on running after the request.
                showLayer(kTagMenu, 0, false, true, kSoundBackward);
            } else if (answerTag == kAnswer3) {
                showLayer(kTagMenu, 0, false, false, kSoundBackward);
            }
            break;
        case kQueryReview:
            if (answerTag == kAnswer1) {
                model.setShownReview();
                showLayer(m_returnLayerTag, 0, false, true, kSoundForward);
                showReview();
            } else if (answerTag == kAnswer2) {
                model.incRequestReview();
                showLayer(m_returnLayerTag, 0, false, false, kSoundBackward);
            } else if (answerTag == kAnswer3) {
                model.setDeniedReview();
                showLayer(m_returnLayerTag, 0, false, false, kSoundBackward);
            }
            break;
        case kQueryReviewAgain:
            if (answerTag == kAnswer2) {
                showReview();
                showLayer(m_returnLayerTag, 0, false, true, kSoundForward);
            } else if (answerTag == kAnswer3) {
                showLayer(m_returnLayerTag, 0, false, false, kSoundBackward);
            }
            break;
        case kQueryBackup:
            // The backup page judges the answer itself; when it returns false the question stays
            // open.
            if (m_layerBackup && m_layerBackup->onQuery(query, answerTag)) {
                showLayer(m_returnLayerTag, 0, false, false, kSoundBackward);
            }
            break;
        case kQueryDuraContinue:
            // The question is asked only when a run can be continued, so answer 2 resumes that run
            // and answer 3 starts a new one.
            if (answerTag == kAnswer2) {
                goPlayDuraGame(false);
            } else if (answerTag == kAnswer3) {
                goPlayDuraGame(true);
            }
            break;
        default:
            break;
    }
}

void CxSceneTitle::showReviewQuery() {
    // The question opens only over the menu or the world select at rest, and the page is noted for
    // the way back. In any other state, also during a turn, the request is dropped.
    if (m_state == kStateMenu) {
        m_returnLayerTag = kTagMenu;
    } else if (m_state == kStateWorld) {
        m_returnLayerTag = kTagWorld;
    } else {
        return;
    }
    CxGameEntity& model = CxGameEntity::m_thisGlobal;
    showLayer(kTagQuery, model.isShownReview() ? kQueryReviewAgain : kQueryReview, true, false, kSoundForward);
    model.setRequestedReview();
}

void CxSceneTitle::onRequestReviewQuery(float) {
    // Asked again because the three seconds since init leave time for the player to have dealt
    // with the review from the menu.
    if (CxGameEntity::m_thisGlobal.isNeedRequestReview()) showReviewQuery();
}

void CxSceneTitle::showReview() {
    ccx::CCxAudioManager::m_thisGlobal.setTargetMusicVolume(0, 0, true);
    if (CxPlatformBridgeAbstruct* platform = bridge()) platform->requestReview();
}

void CxSceneTitle::goPlayContinue() {
    const int stage = CxGameEntity::m_thisGlobal.m_selectedStage;
    if (stage < 0 || m_state == kStateLeaving) return;
    ccx::CCxAudioManager::m_thisGlobal.playEffect(kSoundForward, false);
    // Disabled to keep a second tap from starting another game; startGame enables it again when
    // the start fails.
    if (m_layerWorld) m_layerWorld->setEnable(false);
    startGame(CxGameEntity::kGameKindTour, static_cast<unsigned>(stage));
}

void CxSceneTitle::goPlayDuraGame(bool reset) {
    if (m_state == kStateLeaving) return;
    CxGameEntity& model = CxGameEntity::m_thisGlobal;
    ccx::CCxAudioManager::m_thisGlobal.playEffect(kSoundForward, false);
    if (m_layerWorld) m_layerWorld->setEnable(false);
    // A run that cannot be resumed (none, game over, finished, or left behind by a killed game)
    // gives way to a new one, which then starts at stage 0 with its own game and counts.
    if (reset || !model.isContinueDuraGame()) model.resetDuraGame();
    // The stage is read after the possible reset, so a new run does not begin at the stage of the
    // old one.
    startGame(CxGameEntity::kGameKindDura, model.m_duraPlay.curClearStage);
}

// The model has to accept the kind of game before the play scene is made. Neither caller looks at
// the result, so the recovery happens here: after a failure the world select, if it is current and
// at rest, gets its buttons back. A page in the middle of a turn is left to onShownLayer.
bool CxSceneTitle::startGame(unsigned kind, unsigned stage) {
    if (CxGameEntity::m_thisGlobal.setStartVantoGame(kind)) {
        if (CxHelper::replaceScene(CxSceneRouter::m_thisGlobal.makePlay(stage))) return true;
    }
    if (m_currentLayer == m_layerWorld && m_state == kStateWorld) m_layerWorld->setEnable(true);
    return false;
}
