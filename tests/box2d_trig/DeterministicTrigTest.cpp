#include "box2d_trig/DeterministicTrig.h"

#include <box2d/b2_math.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

namespace {

std::uint32_t bitsOf(float value) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

float floatOf(std::uint32_t bits) {
    float value = 0.0f;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// Units in the last place between two finite floats.
std::int64_t ulpsApart(float a, float b) {
    const auto ordered = [](float v) {
        const std::uint32_t bits = bitsOf(v);
        return (bits >> 31) != 0 ? -static_cast<std::int64_t>(bits & 0x7fffffffu) : static_cast<std::int64_t>(bits);
    };
    const std::int64_t d = ordered(a) - ordered(b);
    return d < 0 ? -d : d;
}

constexpr std::uint32_t kQuietNanBits = 0x7fc00000u;

struct KnownValue {
    float angle;
    float sine;
    float cosine;
};

// Correctly rounded results (the nearest float to the true value at the float angle).
const KnownValue kKnownValues[] = {
    {.angle = 0.0f, .sine = 0.0f, .cosine = 1.0f},
    {.angle = 1.0f, .sine = 0x1.aed548p-1f, .cosine = 0x1.14a280p-1f},
    {.angle = -1.0f, .sine = -0x1.aed548p-1f, .cosine = 0x1.14a280p-1f},
    // pi/2 and pi rounded to float: a hair above pi/2 (cosine -4.37e-8) and below pi (sine 8.74e-8).
    {.angle = 0x1.921fb6p+0f, .sine = 1.0f, .cosine = -0x1.777a5cp-25f},
    {.angle = -0x1.921fb6p+0f, .sine = -1.0f, .cosine = -0x1.777a5cp-25f},
    {.angle = 0x1.921fb6p+1f, .sine = -0x1.777a5cp-24f, .cosine = -1.0f},
    {.angle = 1.0e-20f, .sine = 1.0e-20f, .cosine = 1.0f},
    {.angle = 100.0f, .sine = -0x1.03425cp-1f, .cosine = 0x1.b981dcp-1f},
    // From 2^20 on the exact reduction takes over; up to the largest float.
    {.angle = 1048576.0f, .sine = 0x1.526cccp-2f, .cosine = 0x1.e33adap-1f},
    {.angle = 1.0e22f, .sine = -0x1.77d988p-1f, .cosine = 0x1.5badeep-1f},
    {.angle = 3.4028235e38f, .sine = -0x1.0b3366p-1f, .cosine = 0x1.b4bf2cp-1f},
};

TEST(DeterministicTrig, KnownValuesAreTheCorrectlyRoundedOnes) {
    for (const KnownValue& known : kKnownValues) {
        SCOPED_TRACE(known.angle);
        EXPECT_EQ(bitsOf(box2d_trig::sine(known.angle)), bitsOf(known.sine));
        EXPECT_EQ(bitsOf(box2d_trig::cosine(known.angle)), bitsOf(known.cosine));
    }
}

TEST(DeterministicTrig, NegativeZeroKeepsItsSignInTheSine) {
    EXPECT_EQ(bitsOf(box2d_trig::sine(-0.0f)), bitsOf(-0.0f));
    EXPECT_EQ(bitsOf(box2d_trig::cosine(-0.0f)), bitsOf(1.0f));
}

TEST(DeterministicTrig, NanAndInfinitiesGiveTheOneQuietNan) {
    const float notFinite[] = {
        std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
        std::numeric_limits<float>::quiet_NaN(), floatOf(0xffc00000u), floatOf(0x7f800001u), floatOf(0x7fabcdefu),
    };
    for (const float angle : notFinite) {
        SCOPED_TRACE(bitsOf(angle));
        EXPECT_EQ(bitsOf(box2d_trig::sine(angle)), kQuietNanBits);
        EXPECT_EQ(bitsOf(box2d_trig::cosine(angle)), kQuietNanBits);
    }
}

TEST(DeterministicTrig, IdentitiesHoldToTheLastBit) {
    for (float angle = -50.0f; angle < 50.0f; angle += 0.37f) {
        SCOPED_TRACE(angle);
        EXPECT_EQ(bitsOf(box2d_trig::sine(-angle)), bitsOf(-box2d_trig::sine(angle)));
        EXPECT_EQ(bitsOf(box2d_trig::cosine(-angle)), bitsOf(box2d_trig::cosine(angle)));
        const double s = box2d_trig::sine(angle);
        const double c = box2d_trig::cosine(angle);
        EXPECT_NEAR(s * s + c * c, 1.0, 2.0 * std::numeric_limits<float>::epsilon());
    }
}

TEST(DeterministicTrig, BoxTwoDRotationTakesIt) {
    const float angles[] = {0.7f, -2.5f, 1234.5f, 3.0e6f};
    for (const float angle : angles) {
        SCOPED_TRACE(angle);
        const b2Rot made(angle);
        b2Rot set;
        set.Set(angle);
        EXPECT_EQ(bitsOf(made.s), bitsOf(box2d_trig::sine(angle)));
        EXPECT_EQ(bitsOf(made.c), bitsOf(box2d_trig::cosine(angle)));
        EXPECT_EQ(bitsOf(set.s), bitsOf(made.s));
        EXPECT_EQ(bitsOf(set.c), bitsOf(made.c));
    }
}

// A few million floats spread over [-1000, 1000] (every 331st bit pattern up to 1000, both signs).
// Against the double sine and cosine rounded to float (the correctly rounded result but where that
// rounding meets a tie, about once in 2^29) ours is the same bits; against the C library's float
// sinf/cosf, which are not correctly rounded (glibc is off by one in about one in 400 here), never
// more than one ulp apart.
TEST(DeterministicTrig, IsCorrectlyRoundedOverAThousandRadians) {
    constexpr std::uint32_t kStride = 331;  // odd, so every low mantissa pattern is met
    const std::uint32_t last = bitsOf(1000.0f);
    std::uint64_t compared = 0;
    std::uint64_t offCorrectRounding = 0;
    std::uint64_t offTheCLibrary = 0;
    std::int64_t worstFromTheCLibrary = 0;
    const auto compare = [&](float ours, double precise, float library) {
        ++compared;
        offCorrectRounding += bitsOf(ours) != bitsOf(static_cast<float>(precise));
        const std::int64_t ulps = ulpsApart(ours, library);
        offTheCLibrary += ulps != 0;
        worstFromTheCLibrary = std::max(worstFromTheCLibrary, ulps);
    };
    for (std::uint32_t bits = 0; bits <= last; bits += kStride) {
        for (const float angle : {floatOf(bits), -floatOf(bits)}) {
            const double wide = angle;
            compare(box2d_trig::sine(angle), std::sin(wide), std::sin(angle));
            compare(box2d_trig::cosine(angle), std::cos(wide), std::cos(angle));
        }
    }
    RecordProperty("compared", std::to_string(compared));
    RecordProperty("off_correct_rounding", std::to_string(offCorrectRounding));
    RecordProperty("off_the_c_library", std::to_string(offTheCLibrary));
    std::printf("%llu compared: %llu off the correctly rounded, %llu off the C library (at most %lld ulp)\n",
                static_cast<unsigned long long>(compared), static_cast<unsigned long long>(offCorrectRounding),
                static_cast<unsigned long long>(offTheCLibrary), static_cast<long long>(worstFromTheCLibrary));
    EXPECT_GT(compared, 10000000u);
    EXPECT_LE(offCorrectRounding, compared / 10000000);
    EXPECT_LE(worstFromTheCLibrary, 1);
    EXPECT_LT(offTheCLibrary, compared / 100);
}

}  // namespace
