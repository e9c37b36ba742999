#pragma once
#include <string>
#include <vector>

#include "engine/HeadlessHost.h"
#include "play/CxReplay.h"

class CxLayerVantoGame;
class CxSceneVantoGame;

namespace stagesolve {

// One attempt at a stage, started as the replay player starts a tour replay: on a headless host of
// 640 × 1024 pixels (one pixel per design unit), a fresh progress model that never saves, the screen
// fitted with the game's bottom band, the seeds set, the game scene without its how-to page. Events
// go in by frame as a replay holds them; frame 0 is the first frame in which the scene runs.
class StageRun {
public:
    static constexpr int kFrameWidth = 640;
    static constexpr int kFrameHeight = 1024;
    static constexpr long kSeed = 1;

    // Starts the stage on `host` (640 × 1024, the content pack on the search path), replacing
    // whatever scene ran on it. See isStarted().
    StageRun(engine::HeadlessHost& host, unsigned stage);
    ~StageRun();
    StageRun(const StageRun&) = delete;
    StageRun& operator=(const StageRun&) = delete;

    bool isStarted() const { return m_game != nullptr; }
    // Runs frames, delivering each event of `events` in the frame it names, until frame `until`
    // (exclusive) or until the stage is cleared or lost. Events of earlier frames are skipped.
    void runUntil(const std::vector<CxReplay::Event>& events, int until);
    int frame() const { return m_frame; }
    bool isOver() const;
    CxLayerVantoGame* game() const { return m_game; }
    // Window pixels of a point of the world, metres.
    void windowOf(float x, float y, float& wx, float& wy) const;

private:
    engine::HeadlessHost& m_host;
    CxSceneVantoGame* m_scene = nullptr;
    CxLayerVantoGame* m_game = nullptr;
    int m_frame = 0;
    size_t m_next = 0;
};

// The bot's input and its outcome as the replay player finds it on a fresh host.
struct Solution {
    bool cleared = false;
    int grabs = 0;
    unsigned stars = 0;
    // Frames the search played.
    long frames = 0;
    CxReplay replay;
};

// Plays the stage with a bounded search: before each grab, a few throws of each of the highest
// aliens are tried on a re-simulation from the start and judged a while after their release; the
// best is followed, and a dead end (a normal carton lost, no throw left) goes back to the next best
// throw of an earlier grab. Prints nothing. False (with `error`) when the stage cannot be played at all.
bool solveStage(unsigned stage, const std::string& contentDir, Solution& solution, std::string& error);

}  // namespace stagesolve
