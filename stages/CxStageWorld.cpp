/*
 * Answers range queries from a constant table of worlds, whose index ranges include both ends.
 */
#include "stages/CxStageWorld.h"

#include "stages/data/StageTables.h"

uint32_t CxStageWorld::getWorldCount() {
    return stagedata::kWorldCount;
}

const CxStageWorldMeta* CxStageWorld::getMeta(uint32_t world) {
    return world < stagedata::kWorldCount ? &stagedata::kWorlds[world] : nullptr;
}

CxStageWorldMeta CxStageWorld::getMetaTotal() {
    // Joins the first world's start to the last world's end, which spans every stage only while
    // the table is in ascending play order.
    return {stagedata::kWorlds[0].firstIndex, stagedata::kWorlds[stagedata::kWorldCount - 1].lastIndex};
}

int CxStageWorld::getWorldIndex(uint32_t index) {
    for (uint32_t world = 0; world < stagedata::kWorldCount; ++world) {
        const CxStageWorldMeta& meta = stagedata::kWorlds[world];
        if (index >= meta.firstIndex && index <= meta.lastIndex) return static_cast<int>(world);
    }
    return -1;
}
