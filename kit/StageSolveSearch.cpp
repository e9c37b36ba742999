#include <algorithm>
#include <cmath>
#include <functional>
#include <new>

#include <box2d/box2d.h>

#include "engine/FileUtils.h"
#include "physics/CxCarton.h"
#include "play/CxLayerVantoGame.h"
#include "kit/CxReplayPlayer.h"
#include "progress/CxGameEntity.h"
#include "stages/CxStageFactorySet.h"
#include "stages/CxStageMeta.h"
#include "kit/StageSolve.h"
#include "kit/StageSolveCopy.h"
#include "kit/StageSolveMoves.h"

namespace stagesolve {

namespace {

// After a move is let go the field gets this long to settle before it is judged and the next grab
// starts; a heap left tottering has fallen by then.
constexpr int kSettleFrames = 120;
// Every move is first judged this soon after it is let go, and the best kLooks of them again after
// the full settling. A glance favours moves that take many aliens out while the heap still shakes, and
// all of those may lose a normal carton once it has settled: then the next kLooks are judged, and so
// on, until one of them holds.
constexpr int kGlanceFrames = 40;
constexpr size_t kLooks = 12;
// Grabs in a row that take no alien out before a line of play is given up.
constexpr int kIdleGrabs = 2;
// While a move plays, a normal carton leaving the field ends it this soon.
constexpr int kCheckFrames = 10;
// After the last alien is gone: the judging gauge runs 5.7 s at most.
constexpr int kJudgeFrames = 420;
// Moves followed per grab, best first, when going back from a dead end; fields kept per grab by the
// beam, which gets what the depth-first search leaves of the budget.
constexpr size_t kAlternatives = 3;
// The beam is tried wider and wider while the budget lasts and no clear within touchPar is known.
constexpr size_t kBeamWidths[] = {3, 6, 12};
constexpr size_t kWidestBeam = 12;
constexpr long kDescentShare = 2;  // the depth-first search gets 1 / kDescentShare of the budget
// A carton slower than this (m/s, rad/s) is at rest.
constexpr float kRestSpeed = 0.05f;
constexpr float kRestSpin = 0.05f;
// The beam's reports of one grab, and the events of their moves.
constexpr size_t kMaxReports = kWidestBeam * kAlternatives;
constexpr size_t kPoolEvents = kMaxReports * 2000;
// The longest input a search keeps, in events; many times the longest a clear within the grab limit
// needs (a longer one would be cut short, and the replay on a fresh host would show it).
constexpr size_t kMaxEvents = 20000;

// The field after a move. A move that grabbed nothing or lost a normal carton is never followed.
struct Judgement {
    bool valid = false;
    bool cleared = false;
    int aliens = 0;
    // How much the normal cartons still move (m/s summed): the calmer the heap, the safer the next grab.
    float motion = 0;
    bool operator<(const Judgement& o) const {
        if (valid != o.valid) return valid;
        if (cleared != o.cleared) return cleared;
        if (aliens != o.aliens) return aliens < o.aliens;
        return motion < o.motion;
    }
    bool sameAs(const Judgement& o) const {
        return cleared == o.cleared && aliens == o.aliens && std::fabs(motion - o.motion) <= 0.01f * (1 + motion);
    }
};

// A move a copy of the beam found on one of its fields.
struct Reported {
    Judgement judgement;
    int field = 0;
    int frame = 0;
    size_t offset = 0;
    size_t size = 0;
};

// What every copy of the search reads and writes: the frames played, the best input found, and the
// verdict of the move a copy has just tried. Copies run one at a time, so plain fields do.
struct Ledger {
    long played = 0;
    long budget = 0;
    bool broken = false;
    int par = 0;
    float foot = 0;
    // The fewest grabs of a clear found so far (0: none) and its input.
    int bestGrabs = 0;
    size_t bestSize = 0;
    CxReplay::Event best[kMaxEvents];
    // Without a clear: the input that left the fewest aliens (-1: none yet).
    int partialAliens = -1;
    size_t partialSize = 0;
    CxReplay::Event partial[kMaxEvents];
    // The verdict of the move a copy has just tried, and the frame it left the field in.
    bool judged = false;
    Judgement judgement;
    int judgedFrame = 0;
    // The best moves on the fields of one grab of the beam, their events in the pool.
    size_t reported = 0;
    Reported reports[kMaxReports];
    size_t poolSize = 0;
    CxReplay::Event pool[kPoolEvents];
};

void store(const std::vector<CxReplay::Event>& events, CxReplay::Event* to, size_t& size) {
    size = std::min(events.size(), kMaxEvents);
    std::copy(events.begin(), events.begin() + long(size), to);
}

// Aliens still to be thrown out: in play and not leaving the field.
int aliensLeft(const StageRun& run, float foot) {
    int left = 0;
    for (const CxSpriteBody* sprite : run.game()->m_spriteBodies) {
        const auto* carton = dynamic_cast<const CxCarton*>(sprite);
        if (!carton || carton->getGroup() != CxCarton::kGroupAlien || carton->m_state != CxCarton::kStateInPlay) continue;
        if (carton->m_body && isLeaving(carton->m_body, foot)) continue;
        ++left;
    }
    return left;
}

// A normal carton leaving the field: the stage will be lost.
bool normalGone(const StageRun& run, float foot) {
    for (const CxSpriteBody* sprite : run.game()->m_spriteBodies) {
        const auto* carton = dynamic_cast<const CxCarton*>(sprite);
        if (!carton || carton->getGroup() != CxCarton::kGroupNormal || !carton->m_body) continue;
        if (isLeaving(carton->m_body, foot)) return true;
    }
    return false;
}

float normalsMotion(const StageRun& run) {
    float motion = 0;
    for (const CxSpriteBody* sprite : run.game()->m_spriteBodies) {
        const auto* carton = dynamic_cast<const CxCarton*>(sprite);
        if (!carton || carton->getGroup() != CxCarton::kGroupNormal || !carton->m_body) continue;
        motion += carton->m_body->GetLinearVelocity().Length();
    }
    return motion;
}

// Every carton on the field is at rest, so nothing more happens until the next grab.
bool atRest(const StageRun& run, float foot) {
    for (const CxSpriteBody* sprite : run.game()->m_spriteBodies) {
        const auto* carton = dynamic_cast<const CxCarton*>(sprite);
        if (!carton || carton->m_state != CxCarton::kStateInPlay || !carton->m_body) continue;
        const b2Body* body = carton->m_body;
        if (isLeaving(body, foot)) continue;
        if (body->GetLinearVelocity().Length() > kRestSpeed || std::fabs(body->GetAngularVelocity()) > kRestSpin)
            return false;
    }
    return true;
}

// Plays `move` from the present frame and the settling after it, or on to the end of judging when no
// alien is left. Returns early when a normal carton goes past the side, or when the field has come
// to rest.
void playMove(StageRun& run, const Move& move, float foot, int settle) {
    const int released = move.back().frame + 1;
    const int end = released + settle;
    while (run.frame() < end && !run.isOver()) {
        run.runUntil(move, std::min(end, run.frame() + kCheckFrames));
        if (normalGone(run, foot)) return;
        if (run.frame() >= released + kCheckFrames && atRest(run, foot)) break;
    }
    // The last aliens may still be on their way down when the field is at rest.
    const int waited = run.frame();
    while (run.game()->m_state == CxLayerVantoGame::kStatePlaying && aliensLeft(run, foot) == 0 &&
           run.frame() < waited + kJudgeFrames) {
        run.runUntil(move, run.frame() + kCheckFrames);
        if (normalGone(run, foot)) return;
    }
    if (run.game()->m_state == CxLayerVantoGame::kStateJudging) run.runUntil(move, run.frame() + kJudgeFrames);
}

// A move tried on the field before a grab: its verdict, its place in the move list, and the frame
// the field came to after it.
struct Tried {
    Judgement judgement;
    size_t move = 0;
    int frame = 0;
};

class Search {
public:
    Search(Ledger& ledger, int grabLimit) : m_ledger(ledger), m_grabLimit(grabLimit) {}

    // From the field of `run` after `grabs` grabs made with `events`: tries every move, then follows
    // the best few in turn, each in its own copy, until a clear is found.
    void descend(StageRun& run, std::vector<CxReplay::Event>& events, int grabs, int idle) {
        if (stopDescent() || grabs >= m_grabLimit) return;
        notePartial(run, events);
        const int aliens = aliensLeft(run, m_ledger.foot);
        const std::vector<Move> moves = movesFor(run, lookAt(run, m_ledger.foot));
        const std::vector<Tried> best = tryMoves(run, moves);
        if (!best.empty() && best.front().judgement.cleared) {
            std::vector<CxReplay::Event> input = events;
            input.insert(input.end(), moves[best.front().move].begin(), moves[best.front().move].end());
            noteClear(input, grabs + 1);
            return;
        }
        for (const Tried& t : best) {
            if (stopDescent()) break;
            const int idleAfter = t.judgement.aliens < aliens ? 0 : idle + 1;
            if (idleAfter > kIdleGrabs) continue;
            const Move& move = moves[t.move];
            copy([&] {
                const int from = run.frame();
                playMove(run, move, m_ledger.foot, kSettleFrames);
                m_ledger.played += run.frame() - from;
                events.insert(events.end(), move.begin(), move.end());
                descend(run, events, grabs + 1, idleAfter);
            });
        }
    }

    // Grab by grab from the start on `run` (in its first frame), keeping the `width` best fields of
    // each grab: each is played again from the start in a copy, which tries every move on it and reports
    // its best. Stops at the first grab that clears, within the grabs of the best clear known.
    void beam(StageRun& run, size_t width) {
        struct Field {
            std::vector<CxReplay::Event> events;
            int frame = 0;
            int aliens = 0;
            int idle = 0;
        };
        std::vector<Field> fields(1);
        fields[0].aliens = aliensLeft(run, m_ledger.foot);
        const int limit = m_ledger.bestGrabs > 0 ? m_ledger.bestGrabs - 1 : m_grabLimit;
        for (int grabs = 0; grabs < limit && !fields.empty() && !finished(); ++grabs) {
            m_ledger.reported = 0;
            m_ledger.poolSize = 0;
            for (size_t f = 0; f < fields.size() && !finished(); ++f) {
                copy([&] {
                    run.runUntil(fields[f].events, fields[f].frame);
                    m_ledger.played += run.frame();
                    if (run.game()->m_state != CxLayerVantoGame::kStatePlaying) return;
                    notePartial(run, fields[f].events);
                    const std::vector<Move> moves = movesFor(run, lookAt(run, m_ledger.foot));
                    for (const Tried& t : tryMoves(run, moves)) report(int(f), t, moves[t.move]);
                });
            }
            std::vector<Reported> reports(m_ledger.reports, m_ledger.reports + m_ledger.reported);
            std::stable_sort(reports.begin(), reports.end(),
                             [](const Reported& a, const Reported& b) { return a.judgement < b.judgement; });
            std::vector<Field> next;
            std::vector<Judgement> kept;
            for (const Reported& r : reports) {
                if (next.size() == width) break;
                if (std::any_of(kept.begin(), kept.end(), [&](const Judgement& j) { return j.sameAs(r.judgement); }))
                    continue;
                const Field& from = fields[size_t(r.field)];
                Field field;
                field.aliens = r.judgement.aliens;
                field.idle = r.judgement.aliens < from.aliens ? 0 : from.idle + 1;
                if (field.idle > kIdleGrabs) continue;
                field.events = from.events;
                field.events.insert(field.events.end(), m_ledger.pool + r.offset, m_ledger.pool + r.offset + r.size);
                field.frame = r.frame;
                if (r.judgement.cleared) {
                    noteClear(field.events, grabs + 1);
                    return;
                }
                kept.push_back(r.judgement);
                next.push_back(std::move(field));
            }
            fields = std::move(next);
        }
    }

    // The part of the budget the depth-first search may use before the beam takes over.
    void limitDescent(long frames) { m_descentBudget = frames; }

    // A copy that could not be made or did not end normally (a crash in the game, say): the search
    // stops and the stage is reported as not played.
    bool broken() const { return m_ledger.broken; }

private:
    bool finished() const {
        return m_ledger.broken || m_ledger.played >= m_ledger.budget ||
               (m_ledger.bestGrabs > 0 && m_ledger.bestGrabs <= m_ledger.par);
    }
    void copy(const std::function<void()>& work) {
        if (!inCopy(work)) m_ledger.broken = true;
    }
    bool stopDescent() const { return finished() || m_ledger.bestGrabs > 0 || m_ledger.played >= m_descentBudget; }

    // Plays every move on a copy of `run` with a short look at the field after it, then the best of
    // them again with the full settling, kLooks at a time until one holds; the valid ones, best first,
    // at most kAlternatives of them and no two that left the same field.
    std::vector<Tried> tryMoves(StageRun& run, const std::vector<Move>& moves) {
        std::vector<Tried> glance;
        for (size_t i = 0; i < moves.size() && !finished(); ++i) {
            const Tried t = tryMove(run, moves[i], i, kGlanceFrames);
            if (t.judgement.valid) glance.push_back(t);
        }
        const auto better = [](const Tried& a, const Tried& b) { return a.judgement < b.judgement; };
        std::stable_sort(glance.begin(), glance.end(), better);
        std::vector<Tried> tried;
        for (size_t i = 0; i < glance.size() && !finished(); ++i) {
            const bool nextLooks = i % kLooks == 0;
            if (nextLooks && !tried.empty()) break;
            const Tried t = tryMove(run, moves[glance[i].move], glance[i].move, kSettleFrames);
            if (t.judgement.valid) tried.push_back(t);
        }
        std::stable_sort(tried.begin(), tried.end(), better);
        std::vector<Tried> best;
        for (const Tried& t : tried) {
            if (best.size() == kAlternatives) break;
            if (std::none_of(best.begin(), best.end(), [&](const Tried& b) { return b.judgement.sameAs(t.judgement); }))
                best.push_back(t);
        }
        return best;
    }

    // Plays `move` on a copy of `run` with `settle` frames after it and judges the field it left.
    Tried tryMove(StageRun& run, const Move& move, size_t index, int settle) {
        m_ledger.judged = false;
        copy([&] {
            const int from = run.frame();
            const int grabCount = run.game()->m_grabCount;
            playMove(run, move, m_ledger.foot, settle);
            m_ledger.played += run.frame() - from;
            m_ledger.judgement = judge(run, grabCount);
            m_ledger.judgedFrame = run.frame();
            m_ledger.judged = true;
        });
        Tried t;
        t.move = index;
        if (!m_ledger.judged) return t;
        t.judgement = m_ledger.judgement;
        t.frame = m_ledger.judgedFrame;
        return t;
    }

    void report(int field, const Tried& t, const Move& move) {
        if (m_ledger.reported == kMaxReports || m_ledger.poolSize + move.size() > kPoolEvents) return;
        Reported& r = m_ledger.reports[m_ledger.reported++];
        r.judgement = t.judgement;
        r.field = field;
        r.frame = t.frame;
        r.offset = m_ledger.poolSize;
        r.size = move.size();
        std::copy(move.begin(), move.end(), m_ledger.pool + m_ledger.poolSize);
        m_ledger.poolSize += move.size();
    }

    void notePartial(const StageRun& run, const std::vector<CxReplay::Event>& events) {
        const int aliens = aliensLeft(run, m_ledger.foot);
        if (m_ledger.bestGrabs == 0 && (m_ledger.partialAliens < 0 || aliens < m_ledger.partialAliens)) {
            m_ledger.partialAliens = aliens;
            store(events, m_ledger.partial, m_ledger.partialSize);
        }
    }

    void noteClear(const std::vector<CxReplay::Event>& events, int grabs) {
        if (m_ledger.bestGrabs > 0 && grabs >= m_ledger.bestGrabs) return;
        m_ledger.bestGrabs = grabs;
        store(events, m_ledger.best, m_ledger.bestSize);
    }

    Judgement judge(const StageRun& run, int grabCountBefore) const {
        Judgement j;
        j.valid = !run.isLost() && !normalGone(run, m_ledger.foot) && run.game()->m_grabCount == grabCountBefore + 1;
        j.cleared = run.isCleared();
        j.aliens = aliensLeft(run, m_ledger.foot);
        j.motion = normalsMotion(run);
        return j;
    }

    Ledger& m_ledger;
    const int m_grabLimit;
    long m_descentBudget = 0;
};

}  // namespace

bool solveStage(unsigned stage, const std::string& contentDir, Solution& solution, std::string& error,
                long frameBudget) {
    const CxStageMeta* meta = CxStageFactorySet::getStageMeta(stage);
    if (!meta) {
        error = "no such stage";
        return false;
    }
    SharedMemory memory(sizeof(Ledger));
    if (!memory.get()) {
        error = "no shared memory for the search";
        return false;
    }
    Ledger& ledger = *new (memory.get()) Ledger;
    ledger.budget = frameBudget;
    ledger.par = int(meta->touchPar);
    engine::FileUtils::getInstance()->setSearchPaths({contentDir});
    {
        engine::HeadlessHost host(engine::Size(StageRun::kFrameWidth, StageRun::kFrameHeight));
        StageRun run(host, stage);
        if (!run.isStarted()) {
            error = "the stage does not start: " + run.startError();
            return false;
        }
        ledger.foot = footOf(run);
        solution.cartons = 0;
        solution.aliens = 0;
        for (const CxSpriteBody* sprite : run.game()->m_spriteBodies) {
            const auto* carton = dynamic_cast<const CxCarton*>(sprite);
            if (!carton || carton->m_state != CxCarton::kStateInPlay) continue;
            ++solution.cartons;
            if (carton->getGroup() == CxCarton::kGroupAlien) ++solution.aliens;
        }
        Search search(ledger, int(meta->touchPar + meta->scoreOnStar5));
        std::vector<CxReplay::Event> events;
        search.limitDescent(frameBudget / kDescentShare);
        search.descend(run, events, 0, 0);
        for (size_t width : kBeamWidths) search.beam(run, width);
        if (search.broken()) {
            error = "a copy of the search did not end normally";
            return false;
        }
    }

    // The outcome of the input, as the replay player finds it from the start on a fresh host.
    solution.replay = CxReplay();
    solution.replay.stage = stage;
    solution.replay.gameKind = CxGameEntity::kGameKindTour;
    solution.replay.seed = StageRun::kSeed;
    solution.replay.frameWidth = StageRun::kFrameWidth;
    solution.replay.frameHeight = StageRun::kFrameHeight;
    if (ledger.bestGrabs > 0)
        solution.replay.events.assign(ledger.best, ledger.best + ledger.bestSize);
    else
        solution.replay.events.assign(ledger.partial, ledger.partial + ledger.partialSize);
    solution.frames = ledger.played;
    solution.aliensLeft = ledger.bestGrabs > 0 ? 0 : ledger.partialAliens;
    engine::HeadlessHost fresh(engine::Size(StageRun::kFrameWidth, StageRun::kFrameHeight));
    CxReplayPlayer::Outcome outcome;
    if (!CxReplayPlayer::play(solution.replay, fresh, outcome, error)) return false;
    solution.cleared = outcome.result == CxReplayPlayer::kCleared;
    solution.grabs = outcome.grabs;
    solution.stars = outcome.stars;
    return true;
}

}  // namespace stagesolve
