#pragma once
#include <cstdint>

// One carton of a stage's list: its kind and where it starts. Lists end at the first record whose
// class id is 0.
struct CxStageCarton {
    uint32_t classId;  // 1 to 8 (CxCartonNormal … CxCartonAlienGhost); 0 ends the list
    float x;           // metres, relative to the stage's origin
    float y;           // metres, relative to the stage's origin
    float angle;       // degrees, anticlockwise positive
};
