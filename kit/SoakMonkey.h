#pragma once
#include <cstdint>
#include <deque>
#include <random>
#include <vector>

#include "engine/Math.h"

namespace engine {
class HeadlessHost;
class Scene;
}  // namespace engine

// The soak's player: random but plausible input from a seeded generator. It looks at the running
// scene when it starts a gesture (a tap on a button or a stage cell, a throw of an alien, a tap or a
// drag anywhere, the back key, a trip to the background, a burst of quick taps) and then plays the
// gesture out over the next frames. Every gesture ends with the finger lifted and the application
// in the foreground.
class SoakMonkey {
public:
    SoakMonkey(engine::HeadlessHost& host, uint32_t seed);

    // Delivers to the host what the gesture under way does before frame `frame`, or starts the next
    // gesture once the pause after the last one is over. Buttons at the `rare` points (design units)
    // are pressed one time in ten that they would be.
    void beforeFrame(int frame, const std::vector<engine::Vec2>& rare);

    // Ends the gesture under way at once: the finger lifts, the application comes to the foreground.
    void finish();

private:
    enum class Kind { Down, Move, Up, Back, Background, Foreground };
    struct Input {
        int frame;
        Kind kind;
        engine::Vec2 at;  // window pixels
    };

    void plan(int frame, const std::vector<engine::Vec2>& rare);
    void planTap(int frame, const engine::Vec2& design, int holdFrames);
    void planDrag(int frame, const engine::Vec2& from, const engine::Vec2& to, int frames);
    void planThrow(int frame, const std::vector<engine::Vec2>& aliens);
    void planBurst(int frame, const std::vector<engine::Vec2>& targets);
    void planBackground(int frame);
    void deliver(const Input& input);

    int pick(const std::vector<int>& weights);
    int uniform(int lo, int hi);
    float uniformF(float lo, float hi);
    engine::Vec2 anywhere();
    engine::Vec2 toWindow(const engine::Vec2& design) const;
    const engine::Vec2& pickOne(const std::vector<engine::Vec2>& points);

    engine::HeadlessHost& m_host;
    std::mt19937 m_random;
    std::deque<Input> m_inputs;
    int m_idleUntil = 0;
    bool m_fingerDown = false;
    bool m_inBackground = false;
};
