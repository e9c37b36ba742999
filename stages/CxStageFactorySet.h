#pragma once
#include <cstdint>

#include "stages/CxStageMeta.h"

namespace engine {
class Layer;
}  // namespace engine

class CxStageHud;
class CxLayerB2World;

// The stage catalogue: which stages exist, in which order they are played, and their metadata.
// A stage index (0 to 146) is the position in play order; a stage id is set id × 1000 + sub-index
// and is what the save data stores. Static operations on constant tables only; building a stage is
// handed to a factory of the stage's set, made for the one call.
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

    // Each of the following makes the factory of the stage's set and hands it the sub-index; past the
    // last stage they fail (false, or 0 for the how-to id).
    // Loads the stage's picture atlases.
    static bool setupSpriteFrame(uint32_t index);
    // Centres the game layer on the active area and fills it with the stage's barriers and cartons.
    static bool setupOnGameLayer(CxLayerB2World* game, uint32_t index);
    // Adjusts the HUD to the stage's background.
    static bool setupOnFrontLayer(CxStageHud* front, uint32_t index);
    // Builds the stage's background.
    static bool setupOnBackLayer(engine::Layer* back, uint32_t index);
    // The how-to page of the stage; 0 for none.
    static uint32_t getHowtoId(uint32_t index);
};
