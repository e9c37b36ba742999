/*
 * Maps a phase to a colour by cutting the wheel into six equal sectors; within a sector one
 * channel stays high, one stays low and the third moves linearly between them.
 */
#include "ccx/CCxColorPhase.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace ccx {

engine::Color4F getColorPhase(float phase, float low, float high) {
    float p = std::fmod(phase, 1.0f);
    if (p < 0) p += 1.0f;
    // A tiny negative remainder plus 1 can round to exactly 1.0f.
    if (p >= 1.0f) p = 0;

    low = std::clamp(low, 0.0f, 1.0f);
    high = std::clamp(high, 0.0f, 1.0f);
    if (low > high) std::swap(low, high);
    const float range = high - low;

    // Phase 0.25 with bounds 0 and 1: s = 1.5, sector 1, f = 0.5, giving (1, 0.5, 0).
    const float s = p * 6;
    const int sector = static_cast<int>(s);
    const float f = std::fmod(s, 1.0f);
    const float up = low + f * range;
    const float down = low + (1 - f) * range;

    switch (sector) {
        case 1: return engine::Color4F(high, down, low, 1.0f);
        case 2: return engine::Color4F(high, low, up, 1.0f);
        case 3: return engine::Color4F(down, low, high, 1.0f);
        case 4: return engine::Color4F(low, up, high, 1.0f);
        case 5: return engine::Color4F(low, high, down, 1.0f);
        default: return engine::Color4F(up, high, low, 1.0f);
    }
}

}  // namespace ccx
