// The twelve particle backdrops. W and H are the window's width and height; the radius presets
// circle a centre far below the lower right corner so that their particles sweep across the window.
#include "stages/data/BackdropPresets.h"

namespace {

constexpr CxScreenLength units(float u) {
    return {0, 0, 0, 0, u};
}
constexpr CxScreenLength width(float share, float u = 0) {
    return {share, 0, 0, 0, u};
}
constexpr CxScreenLength height(float share, float u = 0) {
    return {0, share, 0, 0, u};
}
constexpr CxScreenLength activeRight(float share, float u = 0) {
    return {0, 0, share, 0, u};
}
constexpr CxScreenLength activeHeight(float share, float u = 0) {
    return {0, 0, 0, share, u};
}

constexpr CxBackdropGravity kNoGravityMode = {0, 0, 0, 0, 0, 0, 0, 0};
constexpr CxBackdropRadius kNoRadiusMode = {units(0), units(0), 0, 0, 0, 0};

}  // namespace

// Fields: particles; life ± var; x, y; x var, y var; radius mode; gravity mode (speed ± var, gravity x, y,
// radial ± var, tangential ± var); radius mode (start ± var, end ± var, rotation ± var); angle ± var;
// start spin ± var; end spin set, end spin ± var; start size ± var; end size ± var; pre-warm steps.

// Rises from below the window.
const CxBackdropPreset stagedata::kBackdrop00 = {
    140, 14, 4, width(0.5f), units(-150), width(0.5f), units(0), false,
    {70, 20, 0, 8, 0, 0, 0, 0}, kNoRadiusMode,
    90, 5, 0, 0, false, 0, 0, 120, 40, -1, 0, 70};

// Drifts in from the right edge to the left.
const CxBackdropPreset stagedata::kBackdrop01 = {
    100, 9, 4, width(1, 150), height(0.5f), units(0), height(0.5f), false,
    {120, 60, -1, 0, 0, 0, 0, 0}, kNoRadiusMode,
    180, 0, 0, 0, false, 0, 0, 120, 40, -1, 0, 70};

// Swells in place all over the window.
const CxBackdropPreset stagedata::kBackdrop02 = {
    140, 16, 4, width(0.5f), height(0.5f), width(0.5f), height(0.5f), false,
    {8, 4, 0, 0, 0, 1, 0, 2}, kNoRadiusMode,
    90, 360, 0, 0, false, 0, 0, 0, 0, 200, 80, 80};

// Falls from above the window at a slant, spinning; the caller chooses the end-spin variance.
const CxBackdropPreset stagedata::kBackdrop05 = {
    140, 14, 4, width(0.5f, 140), height(1, 200), width(1 / 2.6f), units(100), false,
    {60, 30, 0, -4, 1, 1, 0, 0}, kNoRadiusMode,
    -110, 10, -110, 10, true, -110, 0, 200, 60, -1, 0, 70};

// Falls from above the window at a slant, fluttering.
const CxBackdropPreset stagedata::kBackdrop07 = {
    140, 14, 4, width(1 / 3.0f), height(1, 80), width(0.5f), units(20), false,
    {60, 40, 0, -8, 1, 10, 0, 10}, kNoRadiusMode,
    -110, 20, 0, 0, true, 0, 0, 120, 60, -1, 0, 70};

// Circles slowly about a centre below the lower right corner.
const CxBackdropPreset stagedata::kBackdrop08 = {
    140, 20, 6, activeRight(1, 50), units(-500), units(0), units(0), true,
    kNoGravityMode, {activeHeight(0.5f, 650), activeHeight(0.5f, 150), -1, 0, 2, 0.5f},
    -100, 0, 0, 0, false, 0, 0, 0, 0, 200, 80, 100};

// Rises from the bottom edge, growing.
const CxBackdropPreset stagedata::kBackdrop09 = {
    120, 8, 3, width(0.5f), units(0), width(0.5f), units(0), false,
    {80, 20, 0, 8, 0, 1, 0, 0}, kNoRadiusMode,
    90, 5, 0, 0, false, 0, 0, 0, 0, 140, 120, 70};

// Like 08, a little faster and with spinning particles.
const CxBackdropPreset stagedata::kBackdrop09b = {
    140, 18, 6, activeRight(1, 50), units(-500), units(0), units(0), true,
    kNoGravityMode, {activeHeight(0.5f, 650), activeHeight(0.5f, 150), -1, 0, 3, 0.8f},
    -100, 0, 0, 360, false, 0, 0, 0, 0, 200, 80, 100};

// Rises from below the window, tumbling.
const CxBackdropPreset stagedata::kBackdrop13 = {
    140, 12, 4, width(0.5f), units(-150), width(0.5f), units(0), false,
    {50, 20, 0, 10, 0, 1, 0, 0}, kNoRadiusMode,
    90, 5, 0, 180, true, 0, 180, 200, 100, -1, 0, 70};

// Rises from below the window, spinning fast.
const CxBackdropPreset stagedata::kBackdrop14 = {
    120, 14, 4, width(0.5f), units(-150), width(0.5f), units(0), false,
    {80, 20, 0, 9, 0, 0, 0, 0}, kNoRadiusMode,
    90, 5, 0, 180, true, 720, 360, 140, 60, -1, 0, 70};

// Falls from above the window at a slant, spinning.
const CxBackdropPreset stagedata::kBackdrop15 = {
    140, 14, 4, width(0.5f, 80), height(1, 200), width(1 / 2.6f), units(100), false,
    {60, 30, 0, -4, 1, 1, 0, 0}, kNoRadiusMode,
    -100, 10, 0, 90, true, 540, 90, 200, 60, -1, 0, 70};

// Swells in place all over the window, turning.
const CxBackdropPreset stagedata::kBackdrop16 = {
    100, 16, 4, width(0.5f), height(0.5f), width(0.5f), height(0.5f), false,
    {8, 4, 0, 0, 0, 1, 0, 0}, kNoRadiusMode,
    90, 360, 0, 90, true, 360, 180, 0, 0, 400, 200, 80};
