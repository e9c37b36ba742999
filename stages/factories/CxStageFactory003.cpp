/*
 * Creates the stages of set 3 by placing a vessel barrier and then applying the metadata record of
 * the sub-index, with an orange backdrop behind them.
 */
#include "stages/factories/CxStageFactory003.h"

#include "physics/CxBarrierVessel.h"
#include "stages/data/StageTables.h"

const CxStageMeta* CxStageFactory003::getMeta(unsigned sub) {
    return stagedata::kSet003.meta(sub);
}

void CxStageFactory003::setupSpriteFrame(unsigned) {
    loadCommonAtlases();
    loadSceneAtlas("03");
}

bool CxStageFactory003::setup(CxLayerB2World* game, unsigned sub) {
    const CxStageMeta* meta = getMeta(sub);
    if (!meta) return false;
    centreOnActiveArea(game);
    addBarrier<CxBarrierVessel>(game, 0.0f, -1.0f, 0.0f, engine::Color3B(255, 80, 0));
    return setupWithStageMeta(game, meta);
}

bool CxStageFactory003::setupFront(CxStageHud*, unsigned) {
    return true;
}

bool CxStageFactory003::setupBg(engine::Layer* back, unsigned) {
    setupBgOfBackSprite(back, "bground00.png", engine::Color3B(255, 140, 20));
    // The background image is the one sets 0 to 2 use, recoloured by its tint, but the particle
    // image is bparticle03.png and the flag after it is false where those sets pass true.
    setupBgOfParticle00(back, "bparticle03.png", false, engine::Color4B(255, 230, 80, 80),
                        engine::Color4B(255, 0, 0, 0));
    return true;
}

unsigned CxStageFactory003::getHowtoId(unsigned) {
    return 0;
}
