#pragma once
#include "engine/Math.h"

// The row of buttons of the failed layer, one per situation. Offsets are from the centre of the
// active area.
struct FailedLayout {
    const char* selectPicture;  // stage select on tour, quit in Dura
    engine::Vec2 selectOffset;
    bool showRetry;
    engine::Vec2 retryOffset;
    bool showPass;
    engine::Vec2 passOffset;
};

extern const FailedLayout kFailedLayoutTour;
extern const FailedLayout kFailedLayoutTourWithPass;
extern const FailedLayout kFailedLayoutDura;
extern const FailedLayout kFailedLayoutDuraGameOver;
