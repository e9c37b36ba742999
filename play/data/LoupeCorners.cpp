/*
 * Row order follows the corner numbers less one; shifts are 30 inward, so right-hand rows have a
 * negative x.
 */
#include "play/data/LoupeCorners.h"

const LoupeCorner kLoupeCorners[4] = {
    {false, false, engine::Vec2(0, 0), false, false, false, true, engine::Vec2(30, 30)},
    {true, false, engine::Vec2(1, 0), true, false, true, true, engine::Vec2(-30, 30)},
    {false, true, engine::Vec2(0, 1), false, true, false, false, engine::Vec2(30, -30)},
    {true, true, engine::Vec2(1, 1), true, true, true, false, engine::Vec2(-30, -30)},
};
