#pragma once
#include <cstdint>

#include "stages/CxStageMeta.h"

// The stage catalogue: which stages exist, in which order they are played, and their metadata.
// A stage index (0 to 146) is the position in play order; a stage id is set id × 1000 + sub-index
// and is what the save data stores. Static operations on constant tables only.
class CxStageFactorySet {
public:
    CxStageFactorySet() = delete;

    // 147.
    static uint32_t getStageCount();
    // The stage id of the index; -1 past the last stage.
    static int getStageIdFromIndex(uint32_t index);
    // The first index in play order whose stage id is `id`; -1 when no stage has it.
    static int getStageIndexFromId(uint32_t id);
    // The stage's constant metadata, valid for the whole program; null past the last stage.
    static const CxStageMeta* getStageMeta(uint32_t index);
    // The sum of scoreOnStar5 over the indices first to last inclusive; 0 when last is past the
    // last stage or last < first.
    static uint32_t getTotalScoreOnStar5(uint32_t first, uint32_t last);
    // Whether the index is a stage of the tutorial set (990).
    static bool isTutorialStage(uint32_t index);
};
