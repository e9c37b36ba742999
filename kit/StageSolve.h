#pragma once
#include <string>
#include <vector>

#include "engine/HeadlessHost.h"
#include "kit/CxReplay.h"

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
    // Frames the stage plays untouched before the first grab: in the game a stage comes in by a fade
    // (0.5 s) or a slide (0.7 s) while its world already steps and no touch gets through, so input
    // from this frame on plays the same however the stage was entered.
    static constexpr int kEntryFrames = 60;

    // Starts the stage on `host` (640 × 1024, the content pack on the search path), replacing
    // whatever scene ran on it, and plays its entry frames. See isStarted().
    StageRun(engine::HeadlessHost& host, unsigned stage);
    ~StageRun();
    StageRun(const StageRun&) = delete;
    StageRun& operator=(const StageRun&) = delete;

    bool isStarted() const { return m_game != nullptr; }
    // Why the stage did not start (the replay player's reason), when it did not.
    const std::string& startError() const { return m_startError; }
    // Runs frames from the present one, delivering each event of `events` in the frame it names, until
    // frame `until` (exclusive) or until the stage is cleared or lost. Events of earlier frames are
    // skipped, so a run may go on piece by piece with the events of each piece.
    void runUntil(const std::vector<CxReplay::Event>& events, int until);
    int frame() const { return m_frame; }
    bool isOver() const;
    bool isCleared() const;
    bool isLost() const;
    CxLayerVantoGame* game() const { return m_game; }
    // Window pixels (y down) of a point of the world, metres, and back.
    void windowOf(float x, float y, float& wx, float& wy) const;
    void worldOf(float wx, float wy, float& x, float& y) const;

private:
    engine::HeadlessHost& m_host;
    CxSceneVantoGame* m_scene = nullptr;
    CxLayerVantoGame* m_game = nullptr;
    std::string m_startError;
    int m_frame = 0;
};

// The bot's input and its outcome as the replay player finds it on a fresh host.
struct Solution {
    bool cleared = false;
    int grabs = 0;
    unsigned stars = 0;
    // Frames the search played, in all its branches.
    long frames = 0;
    // The cartons and the aliens among them in play when the stage starts.
    int cartons = 0;
    int aliens = 0;
    // Without a clear: the fewest aliens any line of play of the search left on the field.
    int aliensLeft = 0;
    CxReplay replay;
};

// The frames one search may play in all its branches: at most two or three minutes for the hardest
// stage, and the whole campaign in some twenty minutes with six jobs.
constexpr long kFrameBudget = 1200000;

// Plays the stage with a bounded search over grabs. Before each grab, every move of the move set
// (throws, yanks, drags, sweeps through the heap, carries and flings; see StageSolveMoves.h) on every
// alien that may be grabbed is played on a copy of the running game and glanced at shortly after it
// is let go; the best dozen are judged again once the field has settled, and the next dozen when none
// of them kept every normal carton on the field. First a depth-first search follows the best few
// moves of each grab (a dead end, such as a lost normal carton or grabs that take nothing out, goes
// back to the next best move of an earlier grab) until it finds a clear; then beams of growing width
// look grab by grab for a clear with fewer grabs, until one is within the stage's touchPar or the
// frame budget is spent. Prints nothing. False (with `error`) when the stage cannot be played at all.
bool solveStage(unsigned stage, const std::string& contentDir, Solution& solution, std::string& error,
                long frameBudget = kFrameBudget);

}  // namespace stagesolve
