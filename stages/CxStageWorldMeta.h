#pragma once
#include <cstdint>

// The inclusive range of stage indices of a world (or of the whole game).
struct CxStageWorldMeta {
    uint32_t firstIndex;
    uint32_t lastIndex;
};
