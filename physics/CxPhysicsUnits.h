#pragma once

// Screen units of the play field per Box2D metre.
constexpr float kPixelsPerMetre = 100.0f;
// Degrees to radians as the stage tables are converted.
constexpr float kDegreesToRadians = 0.017453292f;
