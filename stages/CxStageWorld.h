#pragma once
#include <cstdint>

#include "stages/CxStageWorldMeta.h"

// The two worlds of the play order: world 0 holds indices 0 to 113, world 1 holds 114 to 146.
class CxStageWorld {
public:
    CxStageWorld() = delete;

    // 2.
    static uint32_t getWorldCount();
    // The constant range of world 0 or 1; null for any other world.
    static const CxStageWorldMeta* getMeta(uint32_t world);
    // The range of the whole game, (0, 146).
    static CxStageWorldMeta getMetaTotal();
    // The world of a stage index; -1 past the last stage.
    static int getWorldIndex(uint32_t index);
};
