/*
 * Brings the game to each screen the audit looks at. A table pairs a screen's name with a function
 * and one number for it; the function opens the title, a stage or the ending through the driver,
 * then presses buttons, sets game state or lets time run until the screen stands. It returns true
 * once there, and false as soon as a step fails. Longer routes build on shorter ones, as the stage
 * select's records go through the stage select and that through the world select. Many of them
 * share the global game entity, so changes to it are made after the opening call and before the
 * step that reads them.
 */
#include "tools/ScreensAuditScreens.h"

#include <cstdio>
#include <filesystem>

#include "app/CxHelper.h"
#include "app/CxLayerCommon.h"
#include "ccx/CCxUtilScreen.h"
#include "ending/CxLayerEnding.h"
#include "ending/CxSceneEnding.h"
#include "engine/Menu.h"
#include "play/CxLayerVantoFront.h"
#include "play/CxLayerVantoGame.h"
#include "play/CxSceneVantoGame.h"
#include "play/CxSpriteLoupe.h"
#include "progress/CxGameEntity.h"
#include "stages/CxStageFactorySet.h"
#include "title/CxLayerQuery.h"
#include "title/CxLayerTitleAuthor.h"
#include "title/CxLayerTitleBackup.h"
#include "title/CxLayerTitleMenu.h"
#include "title/CxLayerTitleSelect.h"
#include "title/CxLayerTitleWorld.h"
#include "title/CxSceneTitle.h"
#include "tools/ScreensAuditDriver.h"
#include "kit/SoakScene.h"

namespace {

using Title = CxSceneTitle;

// Seconds for a panel to fly in, a result's choreography, an ending to reach its menu.
constexpr double kPanelSeconds = 1.5;
constexpr double kHowtoSeconds = 1.0;
constexpr double kResultSeconds = 10;
constexpr double kFailedSeconds = 5;
// A limit and no fixed run: the ending is left as soon as its menu has the back button, and fails
// when that takes longer than this.
constexpr double kEndingSeconds = 150;
// The stage of the outcome screens, and the one a Dura run has reached in them.
constexpr unsigned kOutcomeStage = 4;
// Stages count from 0 here, so 11 is the twelfth stage. The same number serves as the tries,
// successes and cleared stages of the run in the continue question.
constexpr unsigned kDuraStage = 11;
// A count of two digits on the HUD.
constexpr int kTwoDigitAliens = 12;
// The backup slots the page lists (every slot but the start-up one it never shows is there).
constexpr int kBackupSlots[] = {1, 2, 4, 5, 6};
constexpr int kFirstRestoreTag = 15005;  // the newest slot's restore button
// The search in grabsForRank includes this number, so it tries 41 counts, 0 to 40.
constexpr int kMostGrabs = 40;           // more grabs than any stage's one-star bound
// Where the finger takes a held carton to move the lens, as shares of the active area.
constexpr float kFingerLeft = 0.25f;
constexpr float kFingerRight = 0.75f;
constexpr float kFingerHighBelowTop = 60;  // design units under the active area's top
constexpr float kFingerLowBelowCentre = 150;
// The steps each finger move is cut into, so that the finger glides to its target and does not
// jump there.
constexpr int kFingerMoveFrames = 30;
constexpr int kLensMoves = 6;
// The stage banner has dropped in and gone again by then.
constexpr double kBannerGoneSeconds = 3.5;

// Undoes the cast made in auditScreenRows. The number is not checked, so a row must pass a real
// AuditProgress value.
AuditProgress progressOf(int argument) {
    return static_cast<AuditProgress>(argument);
}

// Looked up anew for each press, because the current layer changes with the page: wait for the new
// page before asking for its menu. Null when there is no title or no current layer.
engine::Menu* pageMenu(Title* title) {
    return title && title->m_currentLayer ? title->m_currentLayer->m_menu : nullptr;
}

// --- title pages

bool titleMenu(AuditDriver& d, int progress) {
    return d.openTitle(progressOf(progress)) != nullptr;
}

// The steps are chained, so the first that fails ends the route. `state` must be the one the
// button leads to, as arriving there is what counts as success.
bool titlePage(AuditDriver& d, int buttonTag, int state) {
    Title* title = d.openTitle(AuditProgress::kSome);
    return title && d.press(pageMenu(title), buttonTag) && d.waitForTitle(state);
}

bool titleHowto(AuditDriver& d, int) {
    return titlePage(d, CxLayerTitleMenu::kTagHowto, Title::kStateHowto);
}

bool credits(AuditDriver& d, int) {
    return titlePage(d, CxLayerTitleMenu::kTagAuthor, Title::kStateAuthor);
}

bool quitQuestion(AuditDriver& d, int) {
    if (!d.openTitle(AuditProgress::kSome)) return false;
    // The question comes from the back key and not from a menu button, so titlePage cannot serve
    // here; only the wait below tells whether it came.
    d.pressBack();
    return d.waitForTitle(Title::kStateQuery) != nullptr;
}

bool reviewQuestion(AuditDriver& d, int) {
    Title* title = d.openTitle(AuditProgress::kSome);
    if (!title) return false;
    title->showReviewQuery();
    return d.waitForTitle(Title::kStateQuery) != nullptr;
}

// The review question once the player has seen the review page: asked again, differently.
bool reviewAgainQuestion(AuditDriver& d, int) {
    Title* title = d.openTitle(AuditProgress::kSome);
    if (!title) return false;
    // Set before the question is shown, since the wording depends on it.
    CxGameEntity::m_thisGlobal.setShownReview();
    title->showReviewQuery();
    return d.waitForTitle(Title::kStateQuery) != nullptr;
}

// A first start goes from the title straight to the stage select; the world select lies behind it.
bool worldSelect(AuditDriver& d, int progress) {
    Title* title = d.openTitle(progressOf(progress));
    if (!title || !d.press(pageMenu(title), CxLayerTitleMenu::kTagStart)) return false;
    // Which page follows depends on the progress, so this takes whichever comes up. From the stage
    // select one press of its back button leads to the world select; in the other case nothing
    // more is needed.
    Title* shown = d.waitForShownTitle();
    if (shown && shown->m_state == Title::kStateSelect) {
        if (!d.press(pageMenu(shown), CxLayerTitleSelect::kTagBack)) return false;
    }
    return d.waitForTitle(Title::kStateWorld) != nullptr;
}

// `argument`: the progress, plus 10 for the second world.
bool stageSelect(AuditDriver& d, int argument) {
    // The ones digit is the progress and the tens the world: 12 gives progress 2 on the second
    // world, 2 the same progress on the first. This holds only while every AuditProgress value is
    // below 10.
    if (!worldSelect(d, argument % 10)) return false;
    // worldSelect reports only success, so the title is fetched again here, in the state it has
    // already reached.
    Title* title = d.waitForTitle(Title::kStateWorld);
    const int world = argument >= 10 ? CxLayerTitleWorld::kTagWorld1 : CxLayerTitleWorld::kTagWorld0;
    if (!title || !d.press(pageMenu(title), world) || !d.waitForTitle(Title::kStateSelect)) return false;
    d.run(kPanelSeconds);
    return true;
}

bool worldRecords(AuditDriver& d, int progress) {
    if (!worldSelect(d, progress)) return false;
    Title* title = d.waitForTitle(Title::kStateWorld);
    if (!title || !d.press(pageMenu(title), CxLayerTitleWorld::kTagRecord)) return false;
    // The records panel is given time to fly in; it is not waited for as a title state.
    d.run(kPanelSeconds);
    return true;
}

bool selectRecords(AuditDriver& d, int progress) {
    if (!stageSelect(d, progress)) return false;
    Title* title = d.waitForTitle(Title::kStateSelect);
    if (!title || !d.press(pageMenu(title), CxLayerTitleSelect::kTagRecord)) return false;
    d.run(kPanelSeconds);
    return true;
}

bool duraContinueQuestion(AuditDriver& d, int) {
    Title* title = d.openTitle(AuditProgress::kSome);
    if (!title) return false;
    CxGameEntity::DuraPlay& dura = CxGameEntity::m_thisGlobal.m_duraPlay;
    // A run under way with two games left, written before the Dura button is pressed, so that the
    // press leads to the question and not straight into a run.
    dura.curTryCount = kDuraStage;
    dura.curSuccessCount = kDuraStage;
    dura.curClearStage = kDuraStage;
    dura.curLeftOwnGame = 2;
    if (!d.press(pageMenu(title), CxLayerTitleMenu::kTagStart)) return false;
    Title* world = d.waitForTitle(Title::kStateWorld);
    return world && d.press(pageMenu(world), CxLayerTitleWorld::kTagDura) && d.waitForTitle(Title::kStateQuery);
}

// `withSlots`: the backup slots on disk, else none.
bool backupPage(AuditDriver& d, int withSlots) {
    Title* title = d.openTitle(AuditProgress::kSome);
    if (!title) return false;
    CxGameEntity& model = CxGameEntity::m_thisGlobal;
    for (int slot : kBackupSlots) {
        std::error_code ignored;
        // Each slot is removed first in both cases, so files left by an earlier screen or run do
        // not show on the page without slots. The error code keeps a missing file from raising an
        // exception.
        std::filesystem::remove(CxGameEntity::getSavePath(slot), ignored);
        if (withSlots && !model.save(slot)) return d.fail("backup slot " + std::to_string(slot) + " cannot be written");
    }
    // The page is opened only now, when the slot files are in place. It is reached through the
    // credits page, hence the two presses.
    if (!d.press(pageMenu(title), CxLayerTitleMenu::kTagAuthor)) return false;
    Title* author = d.waitForTitle(Title::kStateAuthor);
    return author && d.press(pageMenu(author), CxLayerTitleAuthor::kTagBackup) && d.waitForTitle(Title::kStateBackup);
}

bool backupQuestion(AuditDriver& d, int buttonTag) {
    // Always with slots, because a restore button needs a slot to restore.
    if (!backupPage(d, 1)) return false;
    Title* title = d.waitForTitle(Title::kStateBackup);
    return title && d.press(pageMenu(title), buttonTag) && d.waitForTitle(Title::kStateQuery);
}

bool backupSaved(AuditDriver& d, int) {
    if (!backupQuestion(d, CxLayerTitleBackup::kTagSave)) return false;
    Title* title = d.waitForTitle(Title::kStateQuery);
    if (!title || !d.press(pageMenu(title), CxLayerQuery::kTagButton2)) return false;
    d.run(kPanelSeconds);
    // The title's state alone would not show that the backup was made; the backup layer's own
    // phase does.
    return title->m_layerBackup && title->m_layerBackup->m_queryPhase == CxLayerTitleBackup::kPhaseResult
               ? true
               : d.fail("the backup was not reported");
}

// --- play

bool stageFirstFrame(AuditDriver& d, int stage) {
    return d.openStage(AuditProgress::kNone, CxGameEntity::kGameKindTour, static_cast<unsigned>(stage),
        CxSceneVantoGame::kSkipHowto) != nullptr;
}

bool howtoPage(AuditDriver& d, int stage) {
    CxSceneVantoGame* scene = d.openStage(AuditProgress::kSome, CxGameEntity::kGameKindTour, static_cast<unsigned>(stage),
        CxSceneVantoGame::kShowHowto);
    if (!scene) return false;
    // A stage without a how-to page leaves this layer null. The message counts stages from 1, as
    // the row names do.
    if (!scene->m_howtoLayer) return d.fail("stage " + std::to_string(stage + 1) + " shows no how-to page");
    d.run(kHowtoSeconds);
    return true;
}

bool duraHowtoPage(AuditDriver& d, int) {
    CxSceneVantoGame* scene = d.openStage(AuditProgress::kSome, CxGameEntity::kGameKindDura, 0,
        CxSceneVantoGame::kShowHowto);
    if (!scene) return false;
    if (!scene->m_howtoLayer) return d.fail("the endurance run shows no how-to page");
    d.run(kHowtoSeconds);
    return true;
}

bool hudTwoDigits(AuditDriver& d, int) {
    CxSceneVantoGame* scene = d.openStage(AuditProgress::kNone, CxGameEntity::kGameKindTour, 0,
        CxSceneVantoGame::kSkipHowto);
    if (!scene) return false;
    // The count is handed to the HUD directly, so the first stage can show two digits whatever its
    // own number of aliens.
    scene->m_frontLayer->setRemain(kTwoDigitAliens);
    d.run(0.1);
    return true;
}

bool hudDura(AuditDriver& d, int) {
    return d.openStage(AuditProgress::kSome, CxGameEntity::kGameKindDura, kDuraStage,
        CxSceneVantoGame::kSkipHowto) != nullptr;
}

bool pauseLayer(AuditDriver& d, int kind) {
    const unsigned stage = kind == CxGameEntity::kGameKindDura ? kDuraStage : kOutcomeStage;
    CxSceneVantoGame* scene = d.openStage(AuditProgress::kSome, static_cast<unsigned>(kind), stage,
        CxSceneVantoGame::kSkipHowto);
    if (!scene || !d.press(scene->m_frontLayer->m_menu, CxLayerVantoFront::kTagPause)) return false;
    d.run(kPanelSeconds);
    // A press that went through does not prove the pause, so the scene's phase decides.
    return scene->m_phase == CxSceneVantoGame::kPhasePaused ? true : d.fail("the game did not pause");
}

// The grab count that earns `rank` stars on the stage being played.
int grabsForRank(unsigned rank) {
    // Goes up from 0 and returns the lowest count that earns exactly `rank`, or -1 when none does.
    // The stage is not passed in: it is the one the game entity holds, so call this after
    // openStage.
    for (int grabs = 0; grabs <= kMostGrabs; ++grabs) {
        // Reset for each count, so that no rank is carried over from the count before.
        unsigned got = 0;
        CxGameEntity::m_thisGlobal.getScoreRank(got, static_cast<unsigned>(grabs));
        if (got == rank) return grabs;
    }
    return -1;
}

// A first clear of the outcome stage with `rank` stars: a new high score.
bool tourResult(AuditDriver& d, int rank) {
    CxSceneVantoGame* scene = d.openStage(AuditProgress::kNone, CxGameEntity::kGameKindTour, kOutcomeStage,
        CxSceneVantoGame::kSkipHowto);
    if (!scene) return false;
    const int grabs = grabsForRank(static_cast<unsigned>(rank));
    if (grabs < 0) return d.fail("no grab count earns " + std::to_string(rank) + " stars");
    // The grab count must be in place before the clear, which is what the stars are reckoned from.
    scene->m_gameLayer->m_grabCount = grabs;
    scene->m_gameLayer->goGameClear();
    d.run(kResultSeconds);
    return scene->m_phase == CxSceneVantoGame::kPhaseOutcome ? true : d.fail("no result came");
}

bool duraResult(AuditDriver& d, int) {
    CxSceneVantoGame* scene = d.openStage(AuditProgress::kSome, CxGameEntity::kGameKindDura, kDuraStage,
        CxSceneVantoGame::kSkipHowto);
    if (!scene) return false;
    scene->m_gameLayer->m_grabCount = grabsForRank(4);
    scene->m_gameLayer->goGameClear();
    d.run(kResultSeconds);
    return scene->m_phase == CxSceneVantoGame::kPhaseOutcome ? true : d.fail("no result came");
}

// `argument`: the game kind, or 0 for a Dura run's last life.
bool failedLayer(AuditDriver& d, int argument) {
    // Anything but the tour kind means a Dura run, so 0 opens the same stage as the Dura kind and
    // differs only in the games left, set below.
    const unsigned kind = argument == CxGameEntity::kGameKindTour ? CxGameEntity::kGameKindTour : CxGameEntity::kGameKindDura;
    const unsigned stage = kind == CxGameEntity::kGameKindTour ? kOutcomeStage : kDuraStage;
    CxSceneVantoGame* scene = d.openStage(AuditProgress::kSome, kind, stage, CxSceneVantoGame::kSkipHowto);
    if (!scene) return false;
    // After openStage, which starts the run, and before goGameOver, so that the failure finds no
    // game left.
    if (argument == 0) CxGameEntity::m_thisGlobal.m_duraPlay.curLeftOwnGame = 0;
    scene->m_gameLayer->goGameOver();
    d.run(kFailedSeconds);
    return scene->m_phase == CxSceneVantoGame::kPhaseOutcome ? true : d.fail("no failed screen came");
}

// A carton of the first stage held and moved until the lens sits in `corner`. The lens leaves the top
// for a finger high up and the bottom for a finger low down, to the side away from the finger.
bool lensCorner(AuditDriver& d, int corner) {
    CxSceneVantoGame* scene = d.openStage(AuditProgress::kNone, CxGameEntity::kGameKindTour, 0,
        CxSceneVantoGame::kSkipHowto);
    if (!scene) return false;
    // Waits out the stage banner, so that it neither covers the field nor stands in the lens's
    // picture.
    d.run(kBannerGoneSeconds);
    const std::vector<engine::Vec2> aliens = soakscene::grabbableAlienCentres(scene);
    if (aliens.empty()) return d.fail("no alien to grab");
    const ccx::CCxUtilScreen& screen = ccx::CCxUtilScreen::m_thisGlobal;
    const bool wantTop = corner == CxSpriteLoupe::kCornerTopLeft || corner == CxSpriteLoupe::kCornerTopRight;
    // A lens on the right comes for a finger on the left, and the other way round.
    const bool wantRight = corner == CxSpriteLoupe::kCornerTopRight || corner == CxSpriteLoupe::kCornerBottomRight;
    const float sideX = screen.m_activeLeft + screen.m_activeWidth * (wantRight ? kFingerLeft : kFingerRight);
    engine::Vec2 finger = aliens.front();
    // The finger is not lifted again in this function, because the lens belongs to a held carton.
    d.fingerDown(finger);
    // The corner is read before each move, so the loop stops as soon as the lens is right. Top
    // right, from a lens at top left, takes two moves: a high finger sends it to the bottom, then
    // a low one at the left quarter sends it up to the right.
    for (int move = 0; move < kLensMoves; ++move) {
        const int now = scene->m_loupe ? scene->m_loupe->m_corner : CxSpriteLoupe::kCornerNone;
        if (now == corner) break;
        const bool atTop = now == CxSpriteLoupe::kCornerTopLeft || now == CxSpriteLoupe::kCornerTopRight;
        // From the top a high finger sends the lens down; from the bottom a low one sends it up.
        const float highY = screen.m_activeTop - kFingerHighBelowTop;
        const float lowY = screen.m_activeCY - kFingerLowBelowCentre;
        // The side is chosen only on the move that brings the lens to the wanted height. A lens
        // already at that height but on the wrong side must first leave it, and for that move the
        // finger keeps its x.
        const bool sideMatters = atTop != wantTop;
        const engine::Vec2 target(sideMatters ? sideX : finger.x, atTop ? highY : lowY);
        // Starts at 1 and ends at the full count, so t runs from 1/30 to 1 and the last step lands
        // on the target.
        for (int f = 1; f <= kFingerMoveFrames; ++f) {
            const float t = static_cast<float>(f) / kFingerMoveFrames;
            d.fingerMove(finger + (target - finger) * t);
        }
        finger = target;
        // Gives the lens time to change corner before the next turn reads it.
        d.run(0.2);
    }
    // Read again, since the last move may have been the one that got there. With no lens this is
    // kCornerNone, which differs from every corner in the table, so the visibility test below is
    // reached only when there is a lens.
    const int reached = scene->m_loupe ? scene->m_loupe->m_corner : CxSpriteLoupe::kCornerNone;
    if (reached != corner || !scene->m_loupe->isVisible())
        return d.fail("the lens went to corner " + std::to_string(reached) + ", not " + std::to_string(corner));
    return true;
}

bool ending(AuditDriver& d, int kind) {
    // No openStage or openTitle runs here, so the progress and the game kind are set by hand,
    // before the scene is made and started.
    applyAuditProgress(AuditProgress::kFull);
    CxGameEntity::m_thisGlobal.setStartVantoGame(static_cast<unsigned>(kind));
    CxSceneEnding* scene = CxSceneEnding::create();
    if (!scene) return d.fail("the ending scene cannot be made");
    scene->start(kind);
    if (!CxHelper::replaceScene(scene)) return d.fail("the ending cannot be shown");
    auto* layer = dynamic_cast<CxLayerEnding*>(scene->getChildByTag(CxSceneEnding::kTagLayer));
    if (!layer) return d.fail("the ending has no layer");
    // The menu alone is not enough: its back button must have been added too. The wait uses the
    // layer's bare pointer, so the ending scene has to stay on show meanwhile.
    const bool atMenu = d.waitFor(
        [layer] { return layer->m_menu && layer->m_menu->getChildByTag(CxLayerEnding::kTagBack) != nullptr; },
        kEndingSeconds);
    if (!atMenu) return d.fail("the ending never reached its menu");
    d.run(kPanelSeconds);
    return true;
}

std::string stageName(const char* prefix, unsigned stage) {
    // Stage 0 with "stage-" becomes "stage-001"; the padding keeps names in stage order when
    // sorted. The longest prefix used, "howto-stage-", leaves ample room for any unsigned number,
    // and snprintf would cut a longer one short.
    char name[32];
    std::snprintf(name, sizeof name, "%s%03u", prefix, stage + 1);
    return name;
}

}  // namespace

std::vector<AuditScreenRow> auditScreenRows() {
    const int none = static_cast<int>(AuditProgress::kNone);
    const int some = static_cast<int>(AuditProgress::kSome);
    const int full = static_cast<int>(AuditProgress::kFull);
    // The third value means whatever the row's function takes it for: a progress, a slot switch, a
    // button tag, a lens corner, a star count or a game kind. Check the function before changing
    // one.
    std::vector<AuditScreenRow> rows = {
        {"title", titleMenu, none},
        {"title-full", titleMenu, full},
        {"title-howto", titleHowto, 0},
        {"credits", credits, 0},
        {"question-quit", quitQuestion, 0},
        {"question-review", reviewQuestion, 0},
        {"question-review-again", reviewAgainQuestion, 0},
        {"question-dura-continue", duraContinueQuestion, 0},
        {"backup-no-slots", backupPage, 0},
        {"backup-slots", backupPage, 1},
        {"question-backup-save", backupQuestion, CxLayerTitleBackup::kTagSave},
        {"question-backup-restore", backupQuestion, kFirstRestoreTag},
        {"backup-saved", backupSaved, 0},
        {"world-select-none", worldSelect, none},
        {"world-select-some", worldSelect, some},
        {"world-select-full", worldSelect, full},
        {"stage-select-none", stageSelect, none},
        {"stage-select-some", stageSelect, some},
        {"stage-select-full", stageSelect, full},
        {"stage-select-world2-full", stageSelect, 10 + full},
        {"records-world-some", worldRecords, some},
        {"records-world-full", worldRecords, full},
        {"records-select-some", selectRecords, some},
        {"hud-two-digits", hudTwoDigits, 0},
        {"hud-dura", hudDura, 0},
        {"lens-top-left", lensCorner, CxSpriteLoupe::kCornerTopLeft},
        {"lens-top-right", lensCorner, CxSpriteLoupe::kCornerTopRight},
        {"lens-bottom-left", lensCorner, CxSpriteLoupe::kCornerBottomLeft},
        {"lens-bottom-right", lensCorner, CxSpriteLoupe::kCornerBottomRight},
        {"result-1-star", tourResult, 1},
        {"result-2-stars", tourResult, 2},
        {"result-3-stars", tourResult, 3},
        {"result-4-stars", tourResult, 4},
        {"result-5-stars", tourResult, 5},
        {"result-dura", duraResult, 0},
        {"failed-tour", failedLayer, CxGameEntity::kGameKindTour},
        {"failed-dura", failedLayer, CxGameEntity::kGameKindDura},
        {"failed-dura-game-over", failedLayer, 0},
        {"pause-tour", pauseLayer, CxGameEntity::kGameKindTour},
        {"pause-dura", pauseLayer, CxGameEntity::kGameKindDura},
        {"ending-tour", ending, CxGameEntity::kGameKindTour},
        {"ending-dura", ending, CxGameEntity::kGameKindDura},
        {"howto-dura", duraHowtoPage, 0},
    };
    const unsigned stages = CxStageFactorySet::getStageCount();
    for (unsigned stage = 0; stage < stages; ++stage) {
        // Only stages with a how-to id get a row, because howtoPage fails on a stage that shows no
        // page.
        if (CxStageFactorySet::getHowtoId(stage) != 0) rows.push_back({stageName("howto-stage-", stage), howtoPage, int(stage)});
    }
    // These rows follow the stage count, so a new stage is audited without a change to the table.
    for (unsigned stage = 0; stage < stages; ++stage) rows.push_back({stageName("stage-", stage), stageFirstFrame, int(stage)});
    return rows;
}
