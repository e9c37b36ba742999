/*
 * Makes the stages of set 2 from a shared roof barrier, a green backdrop and the metadata record
 * that the sub-index selects.
 */
#include "stages/factories/CxStageFactory002.h"

#include "physics/CxBarrierRoof.h"
#include "stages/data/StageTables.h"

const CxStageMeta* CxStageFactory002::getMeta(unsigned sub) {
    // The bound is the table's count, which leaves out the all-zero end record: with five stages,
    // sub 4 gives the last record and sub 5 gives null, which setup turns into false.
    return stagedata::kSet002.meta(sub);
}

void CxStageFactory002::setupSpriteFrame(unsigned) {
    loadCommonAtlases();
    loadSceneAtlas("02");
}

bool CxStageFactory002::setup(CxLayerB2World* game, unsigned sub) {
    const CxStageMeta* meta = getMeta(sub);
    if (!meta) return false;
    centreOnActiveArea(game);
    addBarrier<CxBarrierRoof>(game, 0.0f, -3.1f, 0.0f, engine::Color3B(0, 240, 0));
    return setupWithStageMeta(game, meta);
}

bool CxStageFactory002::setupFront(CxStageHud*, unsigned) {
    return true;
}

bool CxStageFactory002::setupBg(engine::Layer* back, unsigned) {
    setupBgOfBackSprite(back, "bground00.png", engine::Color3B(40, 255, 100));
    setupBgOfParticle02(back, "bparticle00.png", true, engine::Color4B(48, 128, 232, 50),
                        engine::Color4B(48, 128, 232, 0));
    return true;
}

unsigned CxStageFactory002::getHowtoId(unsigned) {
    return 0;
}
