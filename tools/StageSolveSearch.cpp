#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <box2d/box2d.h>

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "physics/CxCarton.h"
#include "physics/CxPhysicsUnits.h"
#include "play/CxLayerVantoGame.h"
#include "play/CxReplayPlayer.h"
#include "play/CxSceneVantoGame.h"
#include "progress/CxGameEntity.h"
#include "stages/CxStageFactorySet.h"
#include "stages/CxStageMeta.h"
#include "tools/StageSolve.h"

namespace stagesolve {

namespace {

// The throw: grab the centre of an alien, pull the finger for kDragFrames frames along a direction,
// let go, then wait kSettleFrames before the next grab is chosen.
constexpr int kDragFrames = 8;
constexpr int kSettleFrames = 90;
// A throw is judged this much later still, so that a heap it left tottering has time to fall.
constexpr int kLookFrames = 90;
// Throws kept per grab for going back, and the frames a search may play in all (some two minutes).
constexpr size_t kAlternatives = 3;
constexpr long kFrameBudget = 2500000;
// After the last alien is gone: the judging gauge runs 5.7 s at most.
constexpr int kJudgeFrames = 420;
// Aliens tried per grab, highest first, and the pulls tried on each (degrees from the right, y up;
// pixels per frame).
constexpr size_t kAliensTried = 3;
struct Pull {
    float degrees;
    float speed;
};
constexpr Pull kPulls[] = {{30, 48}, {150, 48}, {60, 48}, {120, 48}, {45, 28}, {135, 28}, {90, 40}};
// An alien this far from the middle of the field, metres, is past the window's side and will fall.
constexpr float kOffSide = 3.4f;

bool isLost(const CxLayerVantoGame* game) {
    return game->m_state == CxLayerVantoGame::kStateGameOver;
}

bool isCleared(const CxLayerVantoGame* game) {
    return game->m_state == CxLayerVantoGame::kStateGameClear;
}

// Aliens still to be thrown out: in play and not already past the side of the window.
int aliensLeft(const CxLayerVantoGame* game) {
    int left = 0;
    for (const CxSpriteBody* sprite : game->m_spriteBodies) {
        const auto* carton = dynamic_cast<const CxCarton*>(sprite);
        if (!carton || carton->getGroup() != CxCarton::kGroupAlien || carton->m_state != CxCarton::kStateInPlay) continue;
        if (carton->m_body && std::fabs(carton->m_body->GetPosition().x) > kOffSide) continue;
        ++left;
    }
    return left;
}

// How much the normal cartons still move (m/s summed): the calmer the heap, the safer the next throw.
float normalsMotion(const CxLayerVantoGame* game) {
    float motion = 0;
    for (const CxSpriteBody* sprite : game->m_spriteBodies) {
        const auto* carton = dynamic_cast<const CxCarton*>(sprite);
        if (!carton || carton->getGroup() != CxCarton::kGroupNormal || !carton->m_body) continue;
        motion += carton->m_body->GetLinearVelocity().Length();
    }
    return motion;
}

// The grab points of the aliens that may be thrown now, highest first, in window pixels.
std::vector<b2Vec2> grabPoints(const StageRun& run) {
    std::vector<const b2Body*> bodies;
    for (const CxSpriteBody* sprite : run.game()->m_spriteBodies) {
        const auto* carton = dynamic_cast<const CxCarton*>(sprite);
        if (!carton || carton->getGroup() != CxCarton::kGroupAlien || carton->m_state != CxCarton::kStateInPlay) continue;
        if (!carton->m_body || !carton->m_isGrabbable || std::fabs(carton->m_body->GetPosition().x) > kOffSide) continue;
        bodies.push_back(carton->m_body);
    }
    std::stable_sort(bodies.begin(), bodies.end(),
                     [](const b2Body* a, const b2Body* b) { return a->GetPosition().y > b->GetPosition().y; });
    std::vector<b2Vec2> points;
    for (const b2Body* body : bodies) {
        if (points.size() == kAliensTried) break;
        const b2Vec2 centre = body->GetWorldCenter();
        float wx = 0, wy = 0;
        run.windowOf(centre.x, centre.y, wx, wy);
        // Whole pixels, so that the replay file holds the positions exactly; a finger only lands
        // inside the window.
        wx = std::round(wx);
        wy = std::round(wy);
        if (wx >= 0 && wx < StageRun::kFrameWidth && wy >= 0 && wy < StageRun::kFrameHeight) points.emplace_back(wx, wy);
    }
    return points;
}

float clampTo(float v, float high) {
    return std::min(std::max(v, 0.0f), high);
}

// The events of one throw from `at` (window pixels) starting in frame `frame`.
std::vector<CxReplay::Event> throwEvents(int frame, const b2Vec2& at, const Pull& pull) {
    const float radians = pull.degrees * b2_pi / 180;
    // Window y grows downwards.
    const float dx = std::round(std::cos(radians) * pull.speed);
    const float dy = -std::round(std::sin(radians) * pull.speed);
    std::vector<CxReplay::Event> events;
    float x = at.x, y = at.y;
    events.push_back({frame, CxReplay::kDown, x, y});
    for (int i = 1; i <= kDragFrames; ++i) {
        x = clampTo(x + dx, StageRun::kFrameWidth - 1);
        y = clampTo(y + dy, StageRun::kFrameHeight - 1);
        events.push_back({frame + i, CxReplay::kMove, x, y});
    }
    events.push_back({frame + kDragFrames + 1, CxReplay::kUp, x, y});
    return events;
}

// Lower is better; a lost stage is never chosen.
struct Judgement {
    bool lost = true;
    bool cleared = false;
    int aliens = 0;
    float motion = 0;
    bool operator<(const Judgement& o) const {
        if (lost != o.lost) return !lost;
        if (cleared != o.cleared) return cleared;
        if (aliens != o.aliens) return aliens < o.aliens;
        return motion < o.motion;
    }
};

Judgement judge(const StageRun& run) {
    Judgement j;
    j.lost = isLost(run.game());
    j.cleared = isCleared(run.game());
    j.aliens = aliensLeft(run.game());
    j.motion = normalsMotion(run.game());
    return j;
}

// Plays `events` from the start and then for `after` frames past `frame`, or to the end of judging
// when no alien is left.
// `played` grows by the frames run.
Judgement play(engine::HeadlessHost& host, unsigned stage, const std::vector<CxReplay::Event>& events, int frame,
               long& played) {
    StageRun run(host, stage);
    if (!run.isStarted()) return Judgement();
    run.runUntil(events, frame);
    if (run.game()->m_state == CxLayerVantoGame::kStateJudging) run.runUntil(events, frame + kJudgeFrames);
    played += run.frame();
    return judge(run);
}

}  // namespace

StageRun::StageRun(engine::HeadlessHost& host, unsigned stage) : m_host(host) {
    CxReplay start;
    start.stage = stage;
    start.gameKind = CxGameEntity::kGameKindTour;
    start.seed = kSeed;
    start.frameWidth = kFrameWidth;
    start.frameHeight = kFrameHeight;
    std::string error;
    m_scene = CxReplayPlayer::startStage(start, host, error);
    if (m_scene) m_game = m_scene->m_gameLayer;
}

StageRun::~StageRun() {
    if (m_scene) m_scene->release();
}

bool StageRun::isOver() const {
    return isLost(m_game) || isCleared(m_game);
}

void StageRun::windowOf(float x, float y, float& wx, float& wy) const {
    const engine::Vec2 p = m_game->convertToWorldSpace(engine::Vec2(x * kPixelsPerMetre, y * kPixelsPerMetre));
    wx = p.x;
    wy = kFrameHeight - p.y;
}

void StageRun::runUntil(const std::vector<CxReplay::Event>& events, int until) {
    if (!m_game) return;
    engine::Director* director = engine::Director::getInstance();
    while (m_frame < until && !isOver() && director->getRunningScene() == m_scene) {
        while (m_next < events.size() && events[m_next].frame < m_frame) ++m_next;
        for (; m_next < events.size() && events[m_next].frame == m_frame; ++m_next)
            CxReplayPlayer::deliver(m_host, events[m_next]);
        m_host.step();
        ++m_frame;
    }
}

bool solveStage(unsigned stage, const std::string& contentDir, Solution& solution, std::string& error) {
    const CxStageMeta* meta = CxStageFactorySet::getStageMeta(stage);
    if (!meta) {
        error = "no such stage";
        return false;
    }
    const size_t grabLimit = meta->touchPar + meta->scoreOnStar5;
    engine::HeadlessHost host(engine::Size(StageRun::kFrameWidth, StageRun::kFrameHeight));
    engine::FileUtils::getInstance()->setSearchPaths({contentDir});

    // One level per grab: its throws that did not lose within the look-ahead, best first, and the
    // one now followed. A dead end goes back to the next throw of the last level that has one.
    struct Level {
        std::vector<std::vector<CxReplay::Event>> throws;
        size_t chosen = 0;
    };
    std::vector<Level> levels;
    std::vector<CxReplay::Event> events;
    long played = 0;
    while (played < kFrameBudget) {
        events.clear();
        int frame = 0;
        for (const Level& level : levels) {
            const std::vector<CxReplay::Event>& t = level.throws[level.chosen];
            events.insert(events.end(), t.begin(), t.end());
            frame = t.back().frame + 1 + kSettleFrames;
        }
        StageRun base(host, stage);
        if (!base.isStarted()) {
            error = "the stage does not start";
            return false;
        }
        base.runUntil(events, frame);
        if (base.game()->m_state == CxLayerVantoGame::kStateJudging) base.runUntil(events, frame + kJudgeFrames);
        played += base.frame();
        if (isCleared(base.game())) break;

        bool deadEnd = base.isOver() || aliensLeft(base.game()) == 0 || levels.size() >= grabLimit;
        if (!deadEnd) {
            std::vector<std::pair<Judgement, std::vector<CxReplay::Event>>> tried;
            for (const b2Vec2& at : grabPoints(base)) {
                for (const Pull& pull : kPulls) {
                    std::vector<CxReplay::Event> input = events;
                    const std::vector<CxReplay::Event> t = throwEvents(frame, at, pull);
                    input.insert(input.end(), t.begin(), t.end());
                    const Judgement j =
                        play(host, stage, input, t.back().frame + 1 + kSettleFrames + kLookFrames, played);
                    if (!j.lost) tried.emplace_back(j, t);
                }
            }
            std::stable_sort(tried.begin(), tried.end(),
                             [](const auto& a, const auto& b) { return a.first < b.first; });
            if (tried.size() > kAlternatives) tried.resize(kAlternatives);
            Level level;
            for (auto& candidate : tried) level.throws.push_back(std::move(candidate.second));
            deadEnd = level.throws.empty();
            if (!deadEnd) levels.push_back(std::move(level));
        }
        if (!deadEnd) continue;
        while (!levels.empty() && ++levels.back().chosen >= levels.back().throws.size()) levels.pop_back();
        if (levels.empty()) break;
    }

    // The outcome of the input, as the replay player finds it from the start on a fresh host.
    solution.replay = CxReplay();
    solution.replay.stage = stage;
    solution.replay.gameKind = CxGameEntity::kGameKindTour;
    solution.replay.seed = StageRun::kSeed;
    solution.replay.frameWidth = StageRun::kFrameWidth;
    solution.replay.frameHeight = StageRun::kFrameHeight;
    solution.replay.events = events;
    engine::HeadlessHost fresh(engine::Size(StageRun::kFrameWidth, StageRun::kFrameHeight));
    CxReplayPlayer::Outcome outcome;
    if (!CxReplayPlayer::play(solution.replay, fresh, outcome, error)) return false;
    solution.cleared = outcome.result == CxReplayPlayer::kCleared;
    solution.grabs = outcome.grabs;
    solution.stars = outcome.stars;
    solution.frames = played;
    return true;
}

}  // namespace stagesolve
