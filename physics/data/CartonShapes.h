#pragma once
#include <box2d/b2_math.h>

// The gum carton: the 0.79 × 0.71 m box with every corner cut 0.1 m along both edges, body space.
constexpr unsigned kGumOctagonCount = 8;
extern const b2Vec2 kGumOctagon[kGumOctagonCount];
