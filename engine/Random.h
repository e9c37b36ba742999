#pragma once
#include <cstdint>

namespace engine {

// The engine's own generator (separate from the C library's lrand48, which the engine never calls).
// Unless seeded, it starts from a seed drawn from the system.
void seedRandom(uint32_t seed);
// Uniform in [0, 1).
float random01();
// Uniform in [-1, 1].
float randomMinus1To1();

}  // namespace engine
