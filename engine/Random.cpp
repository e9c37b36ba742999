#include "engine/Random.h"

#include <random>

namespace engine {

namespace {

std::mt19937& generator() {
    static std::mt19937 engine{std::random_device{}()};
    return engine;
}

}  // namespace

void seedRandom(uint32_t seed) {
    generator().seed(seed);
}

float random01() {
    // 24 random bits fill a float's mantissa exactly, so the result stays below 1.
    return static_cast<float>(generator()() >> 8) * (1.0f / 16777216.0f);
}

float randomMinus1To1() {
    return random01() * 2.0f - 1.0f;
}

}  // namespace engine
