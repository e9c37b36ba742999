#pragma once
#include <string>

#include "kit/CxReplay.h"

class CxSceneVantoGame;

namespace engine {
class HeadlessHost;
}

// Plays a replay back on a headless host: a fresh progress model (reset and marked as not loaded, so
// nothing reaches a save file), the screen fitted to the host's frame and the scene router filled as
// the game does at launch, the game scene of the replay's stage started for its game kind without a
// how-to page, and the events fed in at their frames. The host steps 1/60 s per frame; srand48 and
// the engine's generator are seeded from the replay just before the scene is built. Frame 0 is the
// first frame in which the game scene is the running scene.
class CxReplayPlayer {
public:
    enum Result {
        kCleared,
        kFailed,
        kUnfinished,  // neither within kFramesAfterLastEvent of the last event
    };
    struct Outcome {
        Result result = kUnfinished;
        int grabs = 0;
        unsigned score = 0;  // the clear's score and stars (0 unless cleared)
        unsigned stars = 0;
        int frames = 0;  // frames run until the outcome (or until the player gave up)
    };
    // After the last event the stage gets this long to come to its outcome (a throw still flying,
    // the judging gauge of 5.7 s).
    static constexpr int kFramesAfterLastEvent = 20 * 60;

    // `host` must have the replay's frame size and the content pack on the search path (FileUtils).
    // False with the reason in `error` when the replay cannot be played (another frame size, a stage
    // or game kind the game refuses, missing content, an event past CxReplay::kMaxFrame).
    // With `stopAfter` at 0 or more, play stops after that frame even when the stage is not over yet (a
    // picture of a moment of play); the outcome is then unfinished.
    static bool play(const CxReplay& replay, engine::HeadlessHost& host, Outcome& outcome, std::string& error,
                     int stopAfter = -1);

    // The start of play(): the replay's stage running on `host` as its frame 0 (the events are not
    // looked at). The scene comes retained (release it); null with the reason in `error`.
    static CxSceneVantoGame* startStage(const CxReplay& replay, engine::HeadlessHost& host, std::string& error);
    // The outcome of the stage `scene` plays after `frames` frames: cleared or failed once its game
    // layer says so (with the grabs, and the score and stars of a clear), else unfinished.
    static Outcome outcomeOf(const CxSceneVantoGame& scene, int frames);
    // Feeds one event to the host, for the next frame.
    static void deliver(engine::HeadlessHost& host, const CxReplay::Event& event);

    static const char* resultName(Result result);
    // "cleared grabs 3 score 19 stars 5 frames 412"
    static std::string describe(const Outcome& outcome);
};
