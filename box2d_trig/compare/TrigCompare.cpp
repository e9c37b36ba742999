// Checks box2d_trig over every one of the 2^32 float bit patterns (a run of minutes, not a test).
//   trig-compare hash        prints a hash of every sine and cosine; it must be the same on every
//                            platform (built natively and for WebAssembly by scripts/trig-compare.sh)
//   trig-compare libc        counts the results that differ from the C library's float sinf/cosf,
//                            and from its double sin/cos rounded to float (the correctly rounded
//                            result but for rare ties), with the most units in the last place apart,
//                            below and above 2^20
#include "box2d_trig/DeterministicTrig.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr std::uint64_t kPatterns = std::uint64_t{1} << 32;

float floatOf(std::uint32_t bits) {
    float value = 0.0f;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

std::uint32_t bitsOf(float value) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// The distance in representable floats between two finite values of the same sign, else 2^32.
std::uint64_t ulpDistance(float a, float b) {
    if (bitsOf(a) == bitsOf(b)) {
        return 0;
    }
    if (std::isnan(a) || std::isnan(b)) {
        return std::isnan(a) && std::isnan(b) ? 0 : kPatterns;
    }
    const auto ordered = [](float v) {
        const std::uint32_t bits = bitsOf(v);
        return (bits >> 31) != 0 ? -static_cast<std::int64_t>(bits & 0x7fffffffu) : static_cast<std::int64_t>(bits);
    };
    const std::int64_t d = ordered(a) - ordered(b);
    return static_cast<std::uint64_t>(d < 0 ? -d : d);
}

int hashAll() {
    std::uint64_t hash = 1469598103934665603ull;  // FNV-1a over the results' bits
    const auto mix = [&hash](std::uint32_t bits) {
        for (int i = 0; i < 4; ++i) {
            hash = (hash ^ ((bits >> (8 * i)) & 0xffu)) * 1099511628211ull;
        }
    };
    for (std::uint64_t i = 0; i < kPatterns; ++i) {
        const float x = floatOf(static_cast<std::uint32_t>(i));
        mix(bitsOf(box2d_trig::sine(x)));
        mix(bitsOf(box2d_trig::cosine(x)));
    }
    std::printf("hash of all sines and cosines: %016llx\n", static_cast<unsigned long long>(hash));
    return 0;
}

struct Tally {
    std::uint64_t differing = 0;
    std::uint64_t worstUlps = 0;
};

void count(Tally& tally, float ours, float libc) {
    const std::uint64_t d = ulpDistance(ours, libc);
    if (d != 0) {
        ++tally.differing;
        tally.worstUlps = d > tally.worstUlps ? d : tally.worstUlps;
    }
}

int compareWithLibc() {
    constexpr float kThreePartLimit = 1048576.0f;  // 2^20, where the exact reduction takes over
    Tally sineNear, sineFar, cosineNear, cosineFar;
    Tally sineNearRounded, sineFarRounded, cosineNearRounded, cosineFarRounded;
    for (std::uint64_t i = 0; i < kPatterns; ++i) {
        const float x = floatOf(static_cast<std::uint32_t>(i));
        const double wide = x;
        const bool near = std::fabs(x) < kThreePartLimit;
        const float sine = box2d_trig::sine(x);
        const float cosine = box2d_trig::cosine(x);
        count(near ? sineNear : sineFar, sine, std::sin(x));
        count(near ? cosineNear : cosineFar, cosine, std::cos(x));
        count(near ? sineNearRounded : sineFarRounded, sine, static_cast<float>(std::sin(wide)));
        count(near ? cosineNearRounded : cosineFarRounded, cosine, static_cast<float>(std::cos(wide)));
    }
    const auto print = [](const char* what, const Tally& t) {
        std::printf("%-44s %10llu differ, at most %llu ulp\n", what,
                    static_cast<unsigned long long>(t.differing), static_cast<unsigned long long>(t.worstUlps));
    };
    print("sinf, |x| < 2^20:", sineNear);
    print("sinf, |x| >= 2^20 or not finite:", sineFar);
    print("cosf, |x| < 2^20:", cosineNear);
    print("cosf, |x| >= 2^20 or not finite:", cosineFar);
    print("(float)sin(double), |x| < 2^20:", sineNearRounded);
    print("(float)sin(double), |x| >= 2^20 or not finite:", sineFarRounded);
    print("(float)cos(double), |x| < 2^20:", cosineNearRounded);
    print("(float)cos(double), |x| >= 2^20 or not finite:", cosineFarRounded);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc == 2 ? argv[1] : "";
    if (mode == "hash") {
        return hashAll();
    }
    if (mode == "libc") {
        return compareWithLibc();
    }
    std::fprintf(stderr, "usage: trig-compare hash|libc\n");
    return 2;
}
