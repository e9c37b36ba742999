#pragma once
#include "engine/Math.h"

// The row of buttons of the result layer, one per game kind. Offsets are from the centre of the
// active area.
struct ResultLayout {
    bool showRetry;
    engine::Vec2 retryOffset;
    const char* secondPicture;  // stage select on tour, quit in Dura
    engine::Vec2 secondOffset;
    engine::Vec2 nextOffset;
    float nextScale;
};

extern const ResultLayout kResultLayoutTour;
extern const ResultLayout kResultLayoutDura;
