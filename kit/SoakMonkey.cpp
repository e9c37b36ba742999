/*
 * Turns a seeded random generator into timed touch, back-key and background events for a headless
 * game. When the queue is empty and the pause is over, beforeFrame() plans one whole gesture from
 * what the running scene shows, queues its events with the frame each is due, and delivers them as
 * the frames come. Positions are chosen in design units and converted to window pixels when they
 * are queued. The choices all draw from one generator, so adding or moving a draw changes
 * everything a seed produces after it.
 */
#include "kit/SoakMonkey.h"

#include <algorithm>
#include <cmath>

#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/HeadlessHost.h"
#include "engine/Scene.h"
#include "engine/Transition.h"
#include "kit/SoakScene.h"

namespace {

// The gestures, in the order of the weight tables below.
enum Gesture { kTapItem, kTapCell, kThrow, kTapAnywhere, kDragAnywhere, kBack, kBackground, kBurst, kGestureCount };

// Weights by situation: a throwable alien in sight, a scene change under way, anything else (menus,
// pages, the result and failed screens, the ending).
constexpr int kPlayWeights[kGestureCount] = {3, 0, 80, 5, 5, 2, 2, 1};
// Weights are relative, not percentages: this row sums to 110, so with buttons and cells in sight
// a burst comes 40 times in 110.
constexpr int kTransitionWeights[kGestureCount] = {30, 10, 0, 15, 0, 10, 5, 40};
constexpr int kMenuWeights[kGestureCount] = {70, 20, 0, 8, 3, 5, 2, 6};

// Frames of rest after a gesture, by situation.
constexpr int kPlayRest = 20;
constexpr int kTransitionRest = 4;
constexpr int kMenuRest = 45;

constexpr float kPi = 3.14159265f;

}  // namespace

SoakMonkey::SoakMonkey(engine::HeadlessHost& host, uint32_t seed) : m_host(host), m_random(seed) {}

// A gesture planned here begins in the same call, as its first event carries the current frame.
// Only the front of the queue is looked at, so the plan methods must queue events in frame order;
// a later one placed ahead would hold back those behind it.
void SoakMonkey::beforeFrame(int frame, const std::vector<engine::Vec2>& rare) {
    if (m_inputs.empty() && frame >= m_idleUntil) plan(frame, rare);
    while (!m_inputs.empty() && m_inputs.front().frame <= frame) {
        deliver(m_inputs.front());
        m_inputs.pop_front();
    }
}

// Drops queued presses, moves and back keys, but delivers lifts and foreground notices at once,
// whatever frame they were due. The two flags then end a touch or a background stay that no queued
// event has ended.
void SoakMonkey::finish() {
    while (!m_inputs.empty()) {
        const Input input = m_inputs.front();
        m_inputs.pop_front();
        if (input.kind == Kind::Up || input.kind == Kind::Foreground) deliver(input);
    }
    if (m_fingerDown) deliver({0, Kind::Up, engine::Vec2(0, 0)});
    if (m_inBackground) deliver({0, Kind::Foreground, engine::Vec2(0, 0)});
}

void SoakMonkey::plan(int frame, const std::vector<engine::Vec2>& rare) {
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    std::vector<engine::Vec2> items;
    std::vector<engine::Vec2> cells;
    std::vector<engine::Vec2> aliens;
    for (engine::Scene* scene : soakscene::touchableScenes(running)) {
        for (const engine::Vec2& p : soakscene::menuItemCentres(scene)) items.push_back(p);
        for (const engine::Vec2& p : soakscene::tableCellCentres(scene)) cells.push_back(p);
        for (const engine::Vec2& p : soakscene::grabbableAlienCentres(scene)) aliens.push_back(p);
    }
    // In nine plans out of ten the buttons within one design unit of the point are taken off the
    // list. Only `items` is thinned, so a tap or drag anywhere may still land on such a button.
    for (const engine::Vec2& point : rare) {
        if (uniform(0, 9) == 0) continue;
        const auto atPoint = [&point](const engine::Vec2& p) {
            return std::abs(p.x - point.x) < 1 && std::abs(p.y - point.y) < 1;
        };
        items.erase(std::remove_if(items.begin(), items.end(), atPoint), items.end());
    }
    const bool transition = dynamic_cast<engine::TransitionScene*>(running) != nullptr;
    const int* table = transition ? kTransitionWeights : !aliens.empty() ? kPlayWeights : kMenuWeights;
    // A zero weight keeps an empty list from being chosen, which pickOne() could not index. The
    // other gestures share what is left: on a menu with no buttons or cells the weights sum to 24,
    // so a tap anywhere comes 8 times in 24.
    std::vector<int> weights(table, table + kGestureCount);
    if (items.empty()) weights[kTapItem] = 0;
    if (cells.empty()) weights[kTapCell] = 0;
    if (aliens.empty()) weights[kThrow] = 0;

    switch (pick(weights)) {
    case kTapItem: planTap(frame, pickOne(items), uniform(1, 6)); break;
    case kTapCell: planTap(frame, pickOne(cells), uniform(1, 6)); break;
    case kThrow: planThrow(frame, aliens); break;
    case kTapAnywhere: planTap(frame, anywhere(), uniform(1, 10)); break;
    case kDragAnywhere: planDrag(frame, anywhere(), anywhere(), uniform(3, 30)); break;
    case kBack:
        m_inputs.push_back({frame, Kind::Back, engine::Vec2(0, 0)});
        break;
    case kBackground: planBackground(frame); break;
    case kBurst: {
        std::vector<engine::Vec2> targets = items;
        targets.insert(targets.end(), cells.begin(), cells.end());
        planBurst(frame, targets);
        break;
    }
    }
    const int rest = transition ? kTransitionRest : !aliens.empty() ? kPlayRest : kMenuRest;
    // The pause runs from the gesture's last event, not its first. A tap planned at frame 100 and
    // held for 6 frames lifts at 106; with a drawn rest of 20 the next plan is made at frame 126.
    m_idleUntil = (m_inputs.empty() ? frame : m_inputs.back().frame) + uniform(0, rest);
}

void SoakMonkey::planTap(int frame, const engine::Vec2& design, int holdFrames) {
    const engine::Vec2 at = toWindow(design);
    m_inputs.push_back({frame, Kind::Down, at});
    m_inputs.push_back({frame + holdFrames, Kind::Up, at});
}

// Starting at 1 makes the last move land exactly on `to`: with 4 frames the moves are at 0.25,
// 0.5, 0.75 and 1 of the way. The lift follows at the same spot up to 2 frames later.
void SoakMonkey::planDrag(int frame, const engine::Vec2& from, const engine::Vec2& to, int frames) {
    m_inputs.push_back({frame, Kind::Down, toWindow(from)});
    for (int i = 1; i <= frames; ++i) {
        const float t = float(i) / float(frames);
        m_inputs.push_back({frame + i, Kind::Move, toWindow(from + (to - from) * t)});
    }
    m_inputs.push_back({frame + frames + uniform(0, 2), Kind::Up, toWindow(to)});
}

void SoakMonkey::planThrow(int frame, const std::vector<engine::Vec2>& aliens) {
    const engine::Vec2 from = pickOne(aliens);
    // Mostly sideways and upwards, now and then straight down; far enough to leave the field.
    const float angle = uniformF(-0.35f, 1.35f) * kPi;
    // The angle above spans -63 to 243 degrees. The end point may lie well outside the window,
    // where toWindow() holds it at the edge.
    const float distance = uniformF(300, 900);
    const engine::Vec2 to = from + engine::Vec2(std::cos(angle), std::sin(angle)) * distance;
    planDrag(frame, from, to, uniform(4, 12));
}

void SoakMonkey::planBurst(int frame, const std::vector<engine::Vec2>& targets) {
    const int taps = uniform(2, 5);
    for (int i = 0; i < taps; ++i) {
        const engine::Vec2 at = targets.empty() || uniform(0, 3) == 0 ? anywhere() : pickOne(targets);
        planTap(frame, at, uniform(1, 2));
        // planTap() queues its lift last, so the next tap starts 1 to 3 frames after that lift and
        // two taps never overlap on the single finger.
        frame = m_inputs.back().frame + uniform(1, 3);
    }
}

void SoakMonkey::planBackground(int frame) {
    m_inputs.push_back({frame, Kind::Background, engine::Vec2(0, 0)});
    // A second notice of the same kind now and then: the game must ignore it.
    if (uniform(0, 4) == 0) m_inputs.push_back({frame + 1, Kind::Background, engine::Vec2(0, 0)});
    // Counting from the last queued event keeps the return behind a repeated notice: background at
    // 100 and again at 101 gives a return between frames 102 and 221.
    const int back = m_inputs.back().frame + uniform(1, 120);
    m_inputs.push_back({back, Kind::Foreground, engine::Vec2(0, 0)});
    if (uniform(0, 4) == 0) m_inputs.push_back({back + 1, Kind::Foreground, engine::Vec2(0, 0)});
}

// The one place where events reach the host, so the two flags follow what was really delivered and
// finish() can rely on them.
void SoakMonkey::deliver(const Input& input) {
    switch (input.kind) {
    case Kind::Down:
        m_host.touchDown(0, input.at.x, input.at.y);
        m_fingerDown = true;
        break;
    case Kind::Move: m_host.touchMove(0, input.at.x, input.at.y); break;
    case Kind::Up:
        m_host.touchUp(0, input.at.x, input.at.y);
        m_fingerDown = false;
        break;
    case Kind::Back:
        m_host.pressBack();
        m_host.releaseBack();
        break;
    case Kind::Background:
        m_host.enterBackground();
        m_inBackground = true;
        break;
    case Kind::Foreground:
        m_host.enterForeground();
        m_inBackground = false;
        break;
    }
}

int SoakMonkey::pick(const std::vector<int>& weights) {
    std::discrete_distribution<int> distribution(weights.begin(), weights.end());
    return distribution(m_random);
}

int SoakMonkey::uniform(int lo, int hi) {
    return std::uniform_int_distribution<int>(lo, hi)(m_random);
}

float SoakMonkey::uniformF(float lo, float hi) {
    return std::uniform_real_distribution<float>(lo, hi)(m_random);
}

engine::Vec2 SoakMonkey::anywhere() {
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    return engine::Vec2(uniformF(0, win.width), uniformF(0, win.height));
}

engine::Vec2 SoakMonkey::toWindow(const engine::Vec2& design) const {
    const engine::GLView* view = m_host.getView();
    const engine::Vec2 at = soakscene::designToWindow(view, design);
    const engine::Size frame = view->getFrameSize();
    // The last pixel is one less than the size: in a frame 540 wide, x is held between 0 and 539.
    return engine::Vec2(std::clamp(at.x, 0.0f, frame.width - 1), std::clamp(at.y, 0.0f, frame.height - 1));
}

// The list must not be empty, and the reference returned points into it, so it lasts only as long
// as the caller's list.
const engine::Vec2& SoakMonkey::pickOne(const std::vector<engine::Vec2>& points) {
    return points[size_t(uniform(0, int(points.size()) - 1))];
}
