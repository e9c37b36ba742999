#include <algorithm>
#include <cmath>

#include <box2d/box2d.h>

#include "physics/CxCarton.h"
#include "play/CxLayerVantoGame.h"
#include "kit/StageSolve.h"
#include "kit/StageSolveMoves.h"

namespace stagesolve {

namespace {

// Metres from the middle of the field to the side of the window, below the heap's foot for a carton
// that fell off, and the speed (m/s) at which a carton there is falling.
constexpr float kOffSide = 3.4f;
constexpr float kBelowFoot = 0.5f;
constexpr float kFalling = 0.5f;

// Aliens tried before one grab at most.
constexpr size_t kAliensTried = 10;

constexpr float kRight = StageRun::kFrameWidth - 1;
constexpr float kBottom = StageRun::kFrameHeight - 1;

// Throws and yanks: degrees from the right (y up), pixels per frame, frames.
struct Pull {
    float degrees;
    float speed;
    int frames;
};
constexpr Pull kPulls[] = {
    // throws
    {0, 48, 8}, {25, 48, 8}, {50, 48, 8}, {75, 48, 8}, {90, 48, 8}, {105, 48, 8}, {130, 48, 8}, {155, 48, 8},
    {180, 48, 8}, {45, 28, 8}, {135, 28, 8},
    // yanks
    {0, 72, 8}, {180, 72, 8}, {-15, 72, 8}, {195, 72, 8},
};
// Pixels per frame of the lift and travel legs of sweeps and flings, and of drags and sweeps: a fast
// one that hits, a slow one that pushes.
constexpr float kTravelSpeed = 24;
constexpr float kPushSpeeds[] = {20, 8};
// How far above the heap a sweep carries the alien, and how far beside it the sweep starts.
constexpr float kOverHeap = 90;
constexpr float kBesideHeap = 50;
// A fling lifts the alien this high, or up to this far below the top of the window (out of a deep
// vessel), then pulls it at an angle above the horizontal.
constexpr float kFlingLift = 180;
constexpr float kFlingTop = 40;
constexpr Pull kFlings[] = {{20, 56, 8}, {160, 56, 8}};
// A pull-out first drags the alien this far sideways (and with it the drawer it lies in), then lifts it
// to the top of the window and flings it on that way. A drawer pulled high up tips over its front edge
// unless it is pulled very slowly.
constexpr float kPullOut = 120;
constexpr float kPullOutSpeeds[] = {8, 2};
// A carry lifts the alien this many pixels and takes it slowly to the side of the window at that
// height: out of a drawer, over its neighbours, from under a board.
constexpr float kCarryLifts[] = {80, 160};
constexpr float kCarrySpeed = 12;
// A gentle carry lifts the alien slowly well clear of what it sits on, without dragging it along, then
// takes it slowly to the side: for sticky aliens and tottering heaps.
constexpr float kGentleLift = 200;
constexpr float kGentleSpeed = 5;

float clampTo(float v, float high) {
    return std::min(std::max(v, 0.0f), high);
}

// A finger's way in whole pixels, one event a frame.
class Path {
public:
    Path(int frame, float x, float y) : m_frame(frame), m_x(x), m_y(y) {
        m_events.push_back({m_frame, CxReplay::kDown, m_x, m_y});
    }
    // Straight towards (x, y), clamped into the window, at most `speed` pixels a frame.
    Path& to(float x, float y, float speed) {
        x = std::round(clampTo(x, kRight));
        y = std::round(clampTo(y, kBottom));
        const float dx = x - m_x, dy = y - m_y;
        const int steps = int(std::ceil(std::sqrt(dx * dx + dy * dy) / speed));
        const float fromX = m_x, fromY = m_y;
        for (int i = 1; i <= steps; ++i) {
            m_x = std::round(fromX + dx * i / steps);
            m_y = std::round(fromY + dy * i / steps);
            m_events.push_back({++m_frame, CxReplay::kMove, m_x, m_y});
        }
        return *this;
    }
    Path& pull(const Pull& p) {
        const float radians = p.degrees * b2_pi / 180;
        const float length = p.speed * p.frames;
        // Window y grows downwards.
        return to(m_x + std::cos(radians) * length, m_y - std::sin(radians) * length, p.speed);
    }
    Move release() {
        m_events.push_back({m_frame + 1, CxReplay::kUp, m_x, m_y});
        return std::move(m_events);
    }

private:
    int m_frame;
    float m_x, m_y;
    std::vector<CxReplay::Event> m_events;
};

// The centre of the alien in whole pixels, when a finger there lands on it inside the window.
bool grabPoint(const StageRun& run, const CartonSight& carton, float& wx, float& wy) {
    wx = std::round(carton.x);
    wy = std::round(carton.y);
    if (wx < 0 || wx > kRight || wy < 0 || wy > kBottom) return false;
    float x = 0, y = 0;
    run.worldOf(wx, wy, x, y);
    for (const b2Fixture* f = carton.body->GetFixtureList(); f; f = f->GetNext())
        if (f->TestPoint(b2Vec2(x, y))) return true;
    return false;
}

}  // namespace

bool isLeaving(const b2Body* body, float foot) {
    const b2Vec2 at = body->GetPosition();
    const float fall = body->GetLinearVelocity().y;
    return (std::fabs(at.x) > kOffSide && fall < -kFalling) || (at.y < foot - kBelowFoot && fall < -kFalling);
}

float footOf(const StageRun& run) {
    float foot = 0;
    bool first = true;
    for (const CxSpriteBody* sprite : run.game()->m_spriteBodies) {
        const auto* carton = dynamic_cast<const CxCarton*>(sprite);
        if (!carton || carton->m_state != CxCarton::kStateInPlay || !carton->m_body) continue;
        for (const b2Fixture* f = carton->m_body->GetFixtureList(); f; f = f->GetNext()) {
            const float low = f->GetAABB(0).lowerBound.y;
            foot = first ? low : std::min(foot, low);
            first = false;
        }
    }
    return foot;
}

FieldSight lookAt(const StageRun& run, float foot) {
    FieldSight field;
    bool first = true;
    for (const CxSpriteBody* sprite : run.game()->m_spriteBodies) {
        const auto* carton = dynamic_cast<const CxCarton*>(sprite);
        if (!carton || carton->m_state != CxCarton::kStateInPlay || !carton->m_body) continue;
        const b2Body* body = carton->m_body;
        if (isLeaving(body, foot)) continue;
        CartonSight sight;
        sight.alien = carton->getGroup() == CxCarton::kGroupAlien && carton->m_isGrabbable;
        sight.body = body;
        run.windowOf(body->GetWorldCenter().x, body->GetWorldCenter().y, sight.x, sight.y);
        b2AABB box;
        box.lowerBound.Set(1e9f, 1e9f);
        box.upperBound.Set(-1e9f, -1e9f);
        for (const b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) box.Combine(f->GetAABB(0));
        run.windowOf(box.lowerBound.x, box.upperBound.y, sight.left, sight.top);
        run.windowOf(box.upperBound.x, box.lowerBound.y, sight.right, sight.bottom);
        if (first) {
            field.left = sight.left, field.top = sight.top, field.right = sight.right, field.bottom = sight.bottom;
            first = false;
        }
        field.left = std::min(field.left, sight.left);
        field.top = std::min(field.top, sight.top);
        field.right = std::max(field.right, sight.right);
        field.bottom = std::max(field.bottom, sight.bottom);
        field.cartons.push_back(sight);
    }
    return field;
}

std::vector<Move> movesFor(const StageRun& run, const FieldSight& field) {
    std::vector<const CartonSight*> aliens;
    for (const CartonSight& carton : field.cartons)
        if (carton.alien) aliens.push_back(&carton);
    const auto higher = [](const CartonSight* a, const CartonSight* b) { return a->y < b->y; };
    std::stable_sort(aliens.begin(), aliens.end(), higher);
    // On a big heap only the highest aliens and the outermost one on either side are tried.
    if (aliens.size() > kAliensTried) {
        const auto byX = [](const CartonSight* a, const CartonSight* b) { return a->x < b->x; };
        const CartonSight* leftmost = *std::min_element(aliens.begin(), aliens.end(), byX);
        const CartonSight* rightmost = *std::max_element(aliens.begin(), aliens.end(), byX);
        std::vector<const CartonSight*> tried(aliens.begin(), aliens.begin() + kAliensTried - 2);
        for (const CartonSight* side : {leftmost, rightmost})
            if (std::find(tried.begin(), tried.end(), side) == tried.end()) tried.push_back(side);
        for (size_t i = kAliensTried - 2; tried.size() < kAliensTried; ++i)
            if (std::find(tried.begin(), tried.end(), aliens[i]) == tried.end()) tried.push_back(aliens[i]);
        aliens = tried;
    }

    float lowest = 0;
    for (const CartonSight& carton : field.cartons)
        if (carton.alien) lowest = std::max(lowest, carton.y);

    std::vector<Move> moves;
    const int frame = run.frame();
    for (const CartonSight* alien : aliens) {
        float x = 0, y = 0;
        if (!grabPoint(run, *alien, x, y)) continue;
        for (const Pull& pull : kPulls) moves.push_back(Path(frame, x, y).pull(pull).release());
        for (float speed : kPushSpeeds) {
            moves.push_back(Path(frame, x, y).to(0, y, speed).release());
            moves.push_back(Path(frame, x, y).to(kRight, y, speed).release());
        }
        // The sweeps go through the bottom row (the held alien's own height above the heap's foot),
        // through the row of the lowest alien and through the middle of the heap, from either side.
        const float half = (alien->bottom - alien->top) / 2;
        std::vector<float> rows;
        for (float row : {field.bottom - half, lowest, (field.top + field.bottom) / 2})
            if (std::none_of(rows.begin(), rows.end(), [&](float r) { return std::fabs(r - row) < half; }))
                rows.push_back(row);
        const float over = field.top - kOverHeap;
        for (float row : rows) {
            for (float speed : kPushSpeeds) {
                moves.push_back(Path(frame, x, y)
                                    .to(x, over, kTravelSpeed)
                                    .to(field.left - kBesideHeap, over, kTravelSpeed)
                                    .to(field.left - kBesideHeap, row, kTravelSpeed)
                                    .to(kRight, row, speed)
                                    .release());
                moves.push_back(Path(frame, x, y)
                                    .to(x, over, kTravelSpeed)
                                    .to(field.right + kBesideHeap, over, kTravelSpeed)
                                    .to(field.right + kBesideHeap, row, kTravelSpeed)
                                    .to(0, row, speed)
                                    .release());
            }
        }
        for (float lift : kCarryLifts)
            for (float side : {0.0f, kRight})
                moves.push_back(Path(frame, x, y).to(x, y - lift, kTravelSpeed).to(side, y - lift, kCarrySpeed).release());
        for (float side : {0.0f, kRight})
            moves.push_back(
                Path(frame, x, y).to(x, y - kGentleLift, kGentleSpeed).to(side, y - kGentleLift, kCarrySpeed).release());
        for (const Pull& fling : kFlings) {
            moves.push_back(Path(frame, x, y).to(x, y - kFlingLift, kTravelSpeed).pull(fling).release());
            moves.push_back(Path(frame, x, y).to(x, kFlingTop, kTravelSpeed).pull(fling).release());
            const float out = x + (fling.degrees < 90 ? kPullOut : -kPullOut);
            for (float speed : kPullOutSpeeds)
                moves.push_back(
                    Path(frame, x, y).to(out, y, speed).to(out, kFlingTop, kCarrySpeed).pull(fling).release());
        }
    }
    return moves;
}

}  // namespace stagesolve
