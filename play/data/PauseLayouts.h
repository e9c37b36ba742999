#pragma once
#include "engine/Math.h"

// Where the pause layer's buttons go, one row per game kind. Offsets are from the centre of the
// active area.
struct PauseLayout {
    bool showFirst;
    engine::Vec2 firstOffset;
    const char* firstPicture;  // stage select on tour, quit in Dura
    bool showRetryOnce;
    engine::Vec2 retryOnceOffset;
    engine::Vec2 continueOffset;
    float continueScale;
};

extern const PauseLayout kPauseLayoutTour;
extern const PauseLayout kPauseLayoutDura;
