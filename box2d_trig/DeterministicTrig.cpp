#include "box2d_trig/DeterministicTrig.h"

#include <cstdint>
#include <cstring>
#include <limits>

namespace box2d_trig {
namespace {

// An angle reduced to a quarter turn: angle = quadrant * pi/2 + rest, |rest| <= pi/4 (a hair more).
struct Reduced {
    unsigned quadrant;  // modulo 4
    double rest;        // radians
};

constexpr double kTwoOverPi = 0x1.45f306dc9c883p-1;
constexpr double kHalfPi = 0x1.921fb54442d18p+0;
// pi/2 in three parts: the first two hold 33 bits each, so a quadrant count below 2^20 times either
// is exact and the first subtraction loses nothing; the third holds the next 53 bits.
constexpr double kHalfPiHead = 0x1.921fb544p+0;
constexpr double kHalfPiMiddle = 0x1.0b4611a6p-34;
constexpr double kHalfPiTail = 0x1.3198a2e037073p-69;

// Below this magnitude (radians) the three-part subtraction reduces the angle; a body spinning at
// Box2D's highest rotation per step, 60 steps a second, takes about three hours to get there.
constexpr double kThreePartLimit = 0x1p20;

// 2/pi's first 256 binary digits after the point, most significant first, behind one word of zeros
// so that a window may start before the point.
constexpr std::uint64_t kTwoOverPiBits[] = {
    0,
    0xa2f9836e4e441529, 0xfc2757d1f534ddc0, 0xdb6295993c439041, 0xfe5163abdebbc561,
};
constexpr int kWordBits = 64;
constexpr int kFloatMantissaBits = 23;
constexpr int kFloatExponentBias = 127;

Reduced reduceThreePart(double magnitude) {
    const double quadrants = magnitude * kTwoOverPi + 0.5;
    const auto count = static_cast<std::int32_t>(quadrants);  // truncates: nearest quadrant
    const double k = count;
    const double rest = ((magnitude - k * kHalfPiHead) - k * kHalfPiMiddle) - k * kHalfPiTail;
    return Reduced{static_cast<unsigned>(count) & 3u, rest};
}

// 128 digits of 2/pi starting at digit `first` after the point (first >= -63; digits before the
// point are zero).
unsigned __int128 twoOverPiWindow(int first) {
    const int position = first - 1 + kWordBits;  // in kTwoOverPiBits, from its top bit
    const int word = position / kWordBits;
    const int shift = position % kWordBits;
    auto digits = [&](int index) -> std::uint64_t {
        if (shift == 0) {
            return kTwoOverPiBits[index];
        }
        return (kTwoOverPiBits[index] << shift) | (kTwoOverPiBits[index + 1] >> (kWordBits - shift));
    };
    return (static_cast<unsigned __int128>(digits(word)) << kWordBits) | digits(word + 1);
}

// Exact for any float: the magnitude is m * 2^e with a 24-bit integer m, and m * 2^e * 2/pi modulo 4
// takes only the 128 digits of 2/pi from digit e-1 on (the earlier ones give multiples of 4, the later
// ones less than 2^-102). In 2^-126 units of a quarter turn the product is m times that window, modulo
// 2^128. For a float at least 2^20 the window ends at digit 230 at most.
Reduced reduceExact(float magnitude) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &magnitude, sizeof bits);
    const std::uint32_t mantissa = (bits & 0x7fffffu) | 0x800000u;
    const int exponent = static_cast<int>(bits >> kFloatMantissaBits) - kFloatExponentBias - kFloatMantissaBits;
    const unsigned __int128 turns = twoOverPiWindow(exponent - 1) * mantissa;  // wraps: modulo 4 turns
    constexpr int kFractionBits = 126;
    constexpr unsigned __int128 kOneQuadrant = static_cast<unsigned __int128>(1) << kFractionBits;
    unsigned quadrant = static_cast<unsigned>(turns >> kFractionBits);
    unsigned __int128 fraction = turns & (kOneQuadrant - 1);
    bool negative = false;
    if (fraction >= kOneQuadrant / 2) {  // nearer the next quadrant
        quadrant += 1;
        fraction = kOneQuadrant - fraction;
        negative = true;
    }
    constexpr double kTwoTo64 = 0x1p64;
    const double quarterTurns = (static_cast<double>(static_cast<std::uint64_t>(fraction >> kWordBits)) * kTwoTo64 +
                                 static_cast<double>(static_cast<std::uint64_t>(fraction))) *
                                0x1p-126;
    const double rest = quarterTurns * kHalfPi;
    return Reduced{quadrant & 3u, negative ? -rest : rest};
}

Reduced reduce(float magnitude) {
    if (magnitude < kThreePartLimit) {
        return reduceThreePart(magnitude);
    }
    return reduceExact(magnitude);
}

// Taylor series on |x| <= pi/4: the first term left off is below 2^-53 of the result.
double sineNear(double x) {
    const double x2 = x * x;
    double sum = 1.0 / 1307674368000.0;         // 1/15!
    sum = sum * x2 - 1.0 / 6227020800.0;        // 1/13!
    sum = sum * x2 + 1.0 / 39916800.0;          // 1/11!
    sum = sum * x2 - 1.0 / 362880.0;            // 1/9!
    sum = sum * x2 + 1.0 / 5040.0;              // 1/7!
    sum = sum * x2 - 1.0 / 120.0;               // 1/5!
    sum = sum * x2 + 1.0 / 6.0;                 // 1/3!
    return x - x * x2 * sum;
}

double cosineNear(double x) {
    const double x2 = x * x;
    double sum = 1.0 / 20922789888000.0;        // 1/16!
    sum = sum * x2 - 1.0 / 87178291200.0;       // 1/14!
    sum = sum * x2 + 1.0 / 479001600.0;         // 1/12!
    sum = sum * x2 - 1.0 / 3628800.0;           // 1/10!
    sum = sum * x2 + 1.0 / 40320.0;             // 1/8!
    sum = sum * x2 - 1.0 / 720.0;               // 1/6!
    sum = sum * x2 + 1.0 / 24.0;                // 1/4!
    sum = sum * x2 - 0.5;                       // 1/2!
    return 1.0 + x2 * sum;
}

bool isFinite(float angle) {
    return angle - angle == 0.0f;  // NaN and infinities give NaN
}

// The sign bit, so that -0 counts as negative.
bool isNegative(float angle) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &angle, sizeof bits);
    return (bits >> 31) != 0;
}

float magnitudeOf(float angle) {
    return isNegative(angle) ? -angle : angle;
}

}  // namespace

float sine(float angle) {
    return sineCosine(angle).sine;
}

float cosine(float angle) {
    return sineCosine(angle).cosine;
}

SineCosine sineCosine(float angle) {
    if (!isFinite(angle)) {
        const float nan = std::numeric_limits<float>::quiet_NaN();
        return SineCosine{nan, nan};
    }
    const Reduced r = reduce(magnitudeOf(angle));
    // The angle's magnitude is a quarter turn times the quadrant, plus the rest.
    const double nearSine = sineNear(r.rest);
    const double nearCosine = cosineNear(r.rest);
    double sineValue = 0.0;
    double cosineValue = 0.0;
    switch (r.quadrant) {
    case 0: sineValue = nearSine; cosineValue = nearCosine; break;
    case 1: sineValue = nearCosine; cosineValue = -nearSine; break;
    case 2: sineValue = -nearSine; cosineValue = -nearCosine; break;
    default: sineValue = -nearCosine; cosineValue = nearSine; break;
    }
    // sin(-x) = -sin(x), and -0 stays -0; cos(-x) = cos(x).
    return SineCosine{static_cast<float>(isNegative(angle) ? -sineValue : sineValue), static_cast<float>(cosineValue)};
}

}  // namespace box2d_trig
