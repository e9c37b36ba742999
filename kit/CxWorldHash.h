#pragma once
#include <cstdint>

class b2World;

// A 64-bit FNV-1a hash of a world's state, bit for bit: for every body in the world's own order its
// position, angle, linear and angular velocity (the bits of each float) and whether it is awake. Two
// worlds that step alike hash alike; one bit of one body apart, they (almost surely) do not. The
// replay tool's trace prints it after every step, so that runs on two CPUs can be compared step by step.
uint64_t worldHash(const b2World& world);
