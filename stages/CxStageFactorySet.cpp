/*
 * Answers questions about stages by play-order index and passes the building of a stage to its
 * set's factory. The catalogue turns an index into a set id and sub-index; ids and metadata come
 * straight from the constant tables, while the building calls create a factory, use it once and
 * drop it on return. Atlases should be loaded before the layers are filled, since sprites take
 * their frames from the cache.
 */
#include "stages/CxStageFactorySet.h"

#include <memory>

#include "stages/CxStageFactories.h"
#include "stages/CxStageFactory.h"
#include "stages/data/StageTables.h"

namespace {

// Set 3 with sub-index 7 gives 3007, and set 990 with sub-index 2 gives 990002. Sub-indices must
// stay below 1000, or ids of neighbouring sets would collide.
int stageIdOf(const CxStageCatalogueEntry& entry) {
    return static_cast<int>(entry.setId * 1000 + entry.subIndex);
}

// The factory of the stage's set with the stage's sub-index; no factory past the last stage.
struct StageFactoryCall {
    // Owns the factory for the length of one call, so nothing built for a stage may keep a pointer
    // to it.
    std::unique_ptr<CxStageFactory> factory;
    unsigned sub = 0;
};

StageFactoryCall factoryOf(uint32_t index) {
    StageFactoryCall call;
    // An index past the end and a set without a factory look the same to callers: both leave the
    // pointer null.
    if (index >= stagedata::kStageCount) return call;
    const CxStageCatalogueEntry& entry = stagedata::kCatalogue[index];
    call.factory.reset(CxStageFactories::create(entry.setId));
    call.sub = entry.subIndex;
    return call;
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
        // Compared as unsigned, so a caller passing -1 looks for 4294967295, finds no stage and
        // gets -1 back.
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
    // Checking last also bounds first. A range of one stage, with first equal to last, is valid
    // and gives that stage's score.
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

bool CxStageFactorySet::setupSpriteFrame(uint32_t index) {
    StageFactoryCall call = factoryOf(index);
    if (!call.factory) return false;
    // Reports nothing back, so true below means only that a factory was found.
    call.factory->setupSpriteFrame(call.sub);
    return true;
}

bool CxStageFactorySet::setupOnGameLayer(CxLayerB2World* game, uint32_t index) {
    StageFactoryCall call = factoryOf(index);
    return call.factory && call.factory->setup(game, call.sub);
}

bool CxStageFactorySet::setupOnFrontLayer(CxStageHud* front, uint32_t index) {
    StageFactoryCall call = factoryOf(index);
    return call.factory && call.factory->setupFront(front, call.sub);
}

bool CxStageFactorySet::setupOnBackLayer(engine::Layer* back, uint32_t index) {
    StageFactoryCall call = factoryOf(index);
    return call.factory && call.factory->setupBg(back, call.sub);
}

uint32_t CxStageFactorySet::getHowtoId(uint32_t index) {
    StageFactoryCall call = factoryOf(index);
    // A result of 0 covers both a stage without a page and an invalid index.
    return call.factory ? call.factory->getHowtoId(call.sub) : 0;
}
