/*
 * Checks getColorPhase, which turns a phase and two channel bounds into an opaque colour. A table
 * fixes the result at twelve points of a wheel of six sectors and at phases outside 0 to 1, and
 * two more tests cover unusual bounds and a fine sweep of phases. The table and the bounds test
 * compare through expectColour, while the sweep looks at the channels directly.
 */
#include <gtest/gtest.h>

#include "ccx/CCxColorPhase.h"

namespace {

using ccx::getColorPhase;

// Alpha is compared exactly because the bounds do not apply to it; the other channels get a small
// margin for rounding.
void expectColour(const engine::Color4F& c, float r, float g, float b, const std::string& what) {
    EXPECT_NEAR(c.r, r, 1e-5) << what;
    EXPECT_NEAR(c.g, g, 1e-5) << what;
    EXPECT_NEAR(c.b, b, 1e-5) << what;
    EXPECT_EQ(c.a, 1.0f) << what;
}

TEST(CCxColorPhase, TheWheelRunsGreenYellowRedMagentaBlueCyan) {
    struct Case {
        float phase;
        float r, g, b;
    };
    const Case cases[] = {
        {0.0f, 0.4f, 1.0f, 0.4f},          // green
        {1.0f / 6, 1.0f, 1.0f, 0.4f},      // yellow
        {2.0f / 6, 1.0f, 0.4f, 0.4f},      // red
        {0.5f, 1.0f, 0.4f, 1.0f},          // magenta
        {4.0f / 6, 0.4f, 0.4f, 1.0f},      // blue
        {5.0f / 6, 0.4f, 1.0f, 1.0f},      // cyan
        {0.25f, 1.0f, 0.7f, 0.4f},         // halfway from yellow to red
        {1.0f / 12, 0.7f, 1.0f, 0.4f},     // each sector in its middle
        {5.0f / 12, 1.0f, 0.4f, 0.7f},
        {7.0f / 12, 0.7f, 0.4f, 1.0f},
        {9.0f / 12, 0.4f, 0.7f, 1.0f},
        {11.0f / 12, 0.4f, 1.0f, 0.7f},
        {1.0f, 0.4f, 1.0f, 0.4f},          // a whole turn: back to green
        {2.25f, 1.0f, 0.7f, 0.4f},         // only the fraction counts
        {-0.25f, 0.4f, 0.7f, 1.0f},        // a negative phase counts from the end: as 0.75
    };
    // Phase 0.25 lies halfway between 1/6 and 2/6, where red stays at 1.0 and green falls from 1.0
    // to 0.4, which gives 0.7.
    for (const Case& c : cases) {
        expectColour(getColorPhase(c.phase, 0.4f, 1.0f), c.r, c.g, c.b, "phase " + std::to_string(c.phase));
    }
}

TEST(CCxColorPhase, BoundsAreClampedAndOrdered) {
    const engine::Color4F plain = getColorPhase(0.25f, 0.4f, 1.0f);
    expectColour(getColorPhase(0.25f, 1.0f, 0.4f), plain.r, plain.g, plain.b, "swapped bounds");
    const engine::Color4F full = getColorPhase(0.25f, 0.0f, 1.0f);
    expectColour(full, 1.0f, 0.5f, 0.0f, "full range");
    expectColour(getColorPhase(0.25f, -1.0f, 2.0f), full.r, full.g, full.b, "bounds clamped");
    expectColour(getColorPhase(0.6f, 0.5f, 0.5f), 0.5f, 0.5f, 0.5f, "empty range");
}

TEST(CCxColorPhase, EveryChannelStaysWithinTheBounds) {
    // Steps of 1/120 carry the phase from -1 to 2, so negative values and wraps past 1 are
    // covered.
    for (int i = -120; i <= 240; ++i) {
        const float phase = i / 120.0f;
        const engine::Color4F c = getColorPhase(phase, 0.3f, 0.5f);
        for (float channel : {c.r, c.g, c.b}) {
            EXPECT_GE(channel, 0.3f - 1e-6f) << phase;
            EXPECT_LE(channel, 0.5f + 1e-6f) << phase;
        }
    }
}

}  // namespace
