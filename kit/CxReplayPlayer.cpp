/*
 * Runs a recorded attempt through the real game scene, without a display, and reports how it
 * ended. Starting a stage prepares the global progress model, the strings, the screen fit and the
 * scene router, seeds the generators, and makes the new scene the running one. The play loop then
 * delivers each frame's events before stepping the host, until the stage is decided, the scene is
 * left or the frame limit is reached. The model, director and generators are shared by the whole
 * process, so one playback changes the state for whatever runs after it.
 */
#include "kit/CxReplayPlayer.h"

#include <cstdio>
#include <cstdlib>

#include "app/CxHelper.h"
#include "ccx/CCxStringResource.h"
#include "ccx/CCxUtilScreen.h"
#include "delegate/CxSceneMakers.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/HeadlessHost.h"
#include "engine/Random.h"
#include "play/CxLayerVantoGame.h"
#include "play/CxSceneVantoGame.h"
#include "progress/CxGameEntity.h"
#include "stages/CxStageFactorySet.h"

namespace {

// A fresh progress model in which the stage may be started for the game kind: the stage unlocked
// for a tour, a run under way for Dura past its first stage. Never saved.
bool prepareProgress(const CxReplay& replay, std::string& error) {
    // The global model is changed in place, and changes made before a refusal below are not
    // undone.
    CxGameEntity& model = CxGameEntity::m_thisGlobal;
    model.resetAllDataUnsaved();
    if (!model.setStartVantoGame(replay.gameKind)) {
        error = "game kind " + std::to_string(replay.gameKind) + " is neither 1 (tour) nor 2 (Dura)";
        return false;
    }
    if (!model.unlockStage(replay.stage)) {
        error = "stage " + std::to_string(replay.stage) + " does not exist (0 to " +
                std::to_string(model.m_stagePlays.size() - 1) + ")";
        return false;
    }
    if (replay.gameKind == CxGameEntity::kGameKindDura && replay.stage > 0) model.setDuraRunUnderWay();
    return true;
}

}  // namespace

const char* CxReplayPlayer::resultName(Result result) {
    switch (result) {
    case kCleared: return "cleared";
    case kFailed: return "failed";
    case kUnfinished: break;
    }
    return "unfinished";
}

std::string CxReplayPlayer::describe(const Outcome& outcome) {
    char text[160];
    std::snprintf(text, sizeof text, "%s grabs %d score %u stars %u frames %d", resultName(outcome.result),
                  outcome.grabs, outcome.score, outcome.stars, outcome.frames);
    return text;
}

CxSceneVantoGame* CxReplayPlayer::startStage(const CxReplay& replay, engine::HeadlessHost& host,
                                             std::string& error) {
    const engine::Size frame = host.getView()->getFrameSize();
    // Event positions are window pixels, so in a frame of another size the same touches would land
    // elsewhere in the game.
    if (int(frame.width) != replay.frameWidth || int(frame.height) != replay.frameHeight) {
        error = "the host's frame is " + std::to_string(int(frame.width)) + " x " + std::to_string(int(frame.height)) +
                ", the replay's " + std::to_string(replay.frameWidth) + " x " + std::to_string(replay.frameHeight);
        return nullptr;
    }
    if (!prepareProgress(replay, error)) return nullptr;
    const std::string strings =
        engine::FileUtils::getInstance()->fullPath(CxHelper::getLocalizedFileName("string.xml"));
    if (strings.empty()) {
        error = "the content pack (string.xml) is not on the search path";
        return nullptr;
    }
    ccx::CCxStringResource::m_thisGlobal.load(strings.c_str());
    // The screen fitted as at launch.
    ccx::CCxUtilScreen::m_thisGlobal.init(ccx::CCxUtilScreen::Fit::kShowAll, ccx::kDesignWidth, ccx::kDesignHeight, 0,
                                          ccx::kDesignBottomBand);
    // A replay may leave the stage (the pause layer's buttons) for the scene the game would open.
    fillSceneRouter();

    // Both generators are seeded after the setup above and right before the scene is created, so
    // numbers drawn during setup cannot shift the sequence the stage sees.
    srand48(long(replay.seed));
    engine::seedRandom(replay.seed);
    CxSceneVantoGame* scene = CxSceneVantoGame::create();
    if (!scene || !scene->start(replay.stage, false)) {
        error = "stage " + std::to_string(replay.stage) + " cannot be started (content pack complete?)";
        return nullptr;
    }
    // Held by the caller, so that its layers stay readable even if the replay leaves the scene (the
    // pause layer's buttons).
    scene->retain();
    engine::Director::getInstance()->replaceScene(scene);
    // The loop in play() runs only while this scene is the running one, so the switch has to be
    // complete before returning.
    host.step();
    return scene;
}

CxReplayPlayer::Outcome CxReplayPlayer::outcomeOf(const CxSceneVantoGame& scene, int frames) {
    const CxLayerVantoGame* game = scene.m_gameLayer;
    Outcome outcome;
    outcome.frames = frames;
    outcome.grabs = game->m_grabCount;
    if (game->m_state == CxLayerVantoGame::kStateGameClear) {
        outcome.result = kCleared;
        // The stars come back through the first argument, while the score is the return value.
        outcome.score = CxGameEntity::m_thisGlobal.getScoreRank(outcome.stars, unsigned(outcome.grabs));
    } else if (game->m_state == CxLayerVantoGame::kStateGameOver) {
        outcome.result = kFailed;
    }
    return outcome;
}

void CxReplayPlayer::deliver(engine::HeadlessHost& host, const CxReplay::Event& e) {
    switch (e.kind) {
    case CxReplay::kDown: host.touchDown(0, e.x, e.y); break;
    case CxReplay::kMove: host.touchMove(0, e.x, e.y); break;
    case CxReplay::kUp: host.touchUp(0, e.x, e.y); break;
    case CxReplay::kCancel: host.touchCancel(0, e.x, e.y); break;
    case CxReplay::kBack:
        // A back event has no length: press and release both reach the host before its next step.
        host.pressBack();
        host.releaseBack();
        break;
    }
}

bool CxReplayPlayer::play(const CxReplay& replay, engine::HeadlessHost& host, Outcome& outcome, std::string& error,
                          int stopAfter) {
    // Looking at the last event is enough because events are in ascending order. The test comes
    // before startStage, so this refusal leaves the progress model and the running scene alone.
    if (!replay.events.empty() && replay.events.back().frame > CxReplay::kMaxFrame) {
        error = "an event at frame " + std::to_string(replay.events.back().frame) + ", past the longest attempt (" +
                std::to_string(CxReplay::kMaxFrame) + " frames)";
        return false;
    }
    CxSceneVantoGame* scene = startStage(replay, host, error);
    if (!scene) return false;
    engine::Director* director = engine::Director::getInstance();

    // With the last event at frame 40 the limit is 40 + 1200 = 1240. A stopAfter of 30 gives 29,
    // so frames 0 to 29 run; 0 gives -1 and the loop is skipped.
    const int lastFrame = stopAfter >= 0 ? stopAfter - 1
                                         : (replay.events.empty() ? 0 : replay.events.back().frame) + kFramesAfterLastEvent;
    const CxLayerVantoGame* game = scene->m_gameLayer;
    outcome = Outcome();
    size_t next = 0;
    while (outcome.frames <= lastFrame && director->getRunningScene() == scene) {
        // Events sharing a frame go out together in list order. The match is exact, so an event
        // with a frame lower than its predecessor's would never be delivered and would hold back
        // all that follow.
        while (next < replay.events.size() && replay.events[next].frame == outcome.frames)
            deliver(host, replay.events[next++]);
        host.step();
        // Counted before the outcome is tested, so the frame that decides the stage is included.
        ++outcome.frames;
        if (game->m_state == CxLayerVantoGame::kStateGameClear || game->m_state == CxLayerVantoGame::kStateGameOver)
            break;
    }
    outcome = outcomeOf(*scene, outcome.frames);
    // Gives up the reference taken in startStage. It must come after outcomeOf, which still reads
    // the game layer, possibly of a scene the director has already left.
    scene->release();
    return true;
}
