#pragma once

// Sine and cosine of a float angle (radians) with the same bits on every IEEE 754 platform: Box2D
// turns every body's angle through them, and the C libraries of the platforms we ship on round the
// last bit of sinf and cosf differently. Both are computed in double with + - * only and rounded once
// to float, so they equal the correctly rounded result almost always (and glibc's sinf and cosf with
// it). NaN and infinities give the one quiet NaN (bits 0x7fc00000) whatever the CPU's default NaN.
namespace box2d_trig {

struct SineCosine {
    float sine;
    float cosine;
};
// Both from one reduction of the angle, as a rotation takes them.
SineCosine sineCosine(float angle);
float sine(float angle);
float cosine(float angle);

}  // namespace box2d_trig
