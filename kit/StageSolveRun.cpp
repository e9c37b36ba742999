/*
 * Starts a stage through the replay player and steps it frame by frame, handing touches to the
 * host on the frames they carry. The search plays its moves through runUntil and reads the outcome
 * from the game's state.
 */
#include "engine/Director.h"
#include "physics/CxPhysicsUnits.h"
#include "play/CxLayerVantoGame.h"
#include "kit/CxReplayPlayer.h"
#include "play/CxSceneVantoGame.h"
#include "progress/CxGameEntity.h"
#include "kit/StageSolve.h"

namespace stagesolve {

StageRun::StageRun(engine::HeadlessHost& host, unsigned stage) : m_host(host) {
    CxReplay start;
    start.stage = stage;
    start.gameKind = CxGameEntity::kGameKindTour;
    start.seed = kSeed;
    start.frameWidth = kFrameWidth;
    start.frameHeight = kFrameHeight;
    m_scene = CxReplayPlayer::startStage(start, host, m_startError);
    if (!m_scene) return;
    m_game = m_scene->m_gameLayer;
    // Runs the opening without touches, so the first move is chosen on the field these frames lead
    // to.
    runUntil({}, kEntryFrames);
}

StageRun::~StageRun() {
    if (m_scene) m_scene->release();
}

bool StageRun::isCleared() const {
    return m_game->m_state == CxLayerVantoGame::kStateGameClear;
}

bool StageRun::isLost() const {
    return m_game->m_state == CxLayerVantoGame::kStateGameOver;
}

bool StageRun::isOver() const {
    return isLost() || isCleared();
}

void StageRun::windowOf(float x, float y, float& wx, float& wy) const {
    const engine::Vec2 p = m_game->convertToWorldSpace(engine::Vec2(x * kPixelsPerMetre, y * kPixelsPerMetre));
    wx = p.x;
    // World y points up, window y down: in a window 800 high, p.y = 100 gives wy = 700.
    wy = kFrameHeight - p.y;
}

void StageRun::worldOf(float wx, float wy, float& x, float& y) const {
    const engine::Vec2 p = m_game->convertToNodeSpace(engine::Vec2(wx, kFrameHeight - wy));
    x = p.x / kPixelsPerMetre;
    y = p.y / kPixelsPerMetre;
}

// Events must be in frame order. Earlier ones are skipped, so playMove can pass the same move for
// each slice: resuming at frame 110 does not resend touches 100 to 109.
void StageRun::runUntil(const std::vector<CxReplay::Event>& events, int until) {
    // Must precede the loop, as isOver() dereferences m_game.
    if (!m_game) return;
    engine::Director* director = engine::Director::getInstance();
    size_t next = 0;
    while (m_frame < until && !isOver() && director->getRunningScene() == m_scene) {
        while (next < events.size() && events[next].frame < m_frame) ++next;
        for (; next < events.size() && events[next].frame == m_frame; ++next)
            CxReplayPlayer::deliver(m_host, events[next]);
        m_host.step();
        ++m_frame;
    }
}

}  // namespace stagesolve
