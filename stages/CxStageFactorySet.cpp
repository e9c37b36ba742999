#include "stages/CxStageFactorySet.h"

#include "stages/data/StageTables.h"

namespace {

int stageIdOf(const CxStageCatalogueEntry& entry) {
    return static_cast<int>(entry.setId * 1000 + entry.subIndex);
}

}  // namespace

uint32_t CxStageFactorySet::getStageCount() {
    return stagedata::kStageCount;
}

int CxStageFactorySet::getStageIdFromIndex(uint32_t index) {
    return index < stagedata::kStageCount ? stageIdOf(stagedata::kCatalogue[index]) : -1;
}

int CxStageFactorySet::getStageIndexFromId(uint32_t id) {
    for (uint32_t index = 0; index < stagedata::kStageCount; ++index) {
        if (static_cast<uint32_t>(stageIdOf(stagedata::kCatalogue[index])) == id) return static_cast<int>(index);
    }
    return -1;
}

const CxStageMeta* CxStageFactorySet::getStageMeta(uint32_t index) {
    if (index >= stagedata::kStageCount) return nullptr;
    const CxStageCatalogueEntry& entry = stagedata::kCatalogue[index];
    const stagedata::SetTable* set = stagedata::findSetTable(entry.setId);
    return set ? set->meta(entry.subIndex) : nullptr;
}

uint32_t CxStageFactorySet::getTotalScoreOnStar5(uint32_t first, uint32_t last) {
    if (last >= stagedata::kStageCount || last < first) return 0;
    uint32_t total = 0;
    for (uint32_t index = first; index <= last; ++index) {
        if (const CxStageMeta* meta = getStageMeta(index)) total += meta->scoreOnStar5;
    }
    return total;
}

bool CxStageFactorySet::isTutorialStage(uint32_t index) {
    return index < stagedata::kStageCount && stagedata::kCatalogue[index].setId == stagedata::kTutorialSetId;
}
