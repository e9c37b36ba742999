#pragma once
#include "engine/Math.h"

// How the magnifier sits in each corner. The lens flips mirror the lens; the base flips orient the
// sampled square inside a lens so mirrored (the render texture holds the field upside down), and the
// loupe combines the two for the square (see CxSpriteLoupe::setFocusPoint); the shift moves the
// sampled square toward the middle of the screen.
struct LoupeCorner {
    bool right;   // at the right edge of the screen, else the left
    bool top;     // at the top of the screen, else above the bottom band
    engine::Vec2 anchor;
    bool lensFlipX, lensFlipY;
    bool baseFlipX, baseFlipY;
    engine::Vec2 windowShift;
};

// Indexed by corner - 1: bottom-left, bottom-right, top-left, top-right.
extern const LoupeCorner kLoupeCorners[4];
