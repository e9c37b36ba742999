#pragma once
#include <cstdint>

#include "stages/CxStageCarton.h"

// The constant metadata of one stage.
struct CxStageMeta {
    const CxStageCarton* cartons;  // ended by a record with class id 0; null only in a set's end record
    float originX;                 // metres, added to the x of every carton
    float originY;                 // metres, added to the y of every carton
    uint32_t touchPar;             // grabs within which a clear earns five stars
    uint32_t scoreOnStar5;         // score of a clear with exactly touchPar grabs; width of the score scale
};
