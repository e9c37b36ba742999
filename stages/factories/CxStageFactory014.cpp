/*
 * Builds set 14 on one CxBarrierV placed a little below the centre, identical for each sub-index.
 * What tells the stages apart is the data from getMeta, which setup checks before it changes the
 * layer and applies after the barrier is in place. Atlas, background and particles are fixed for
 * the set.
 */
#include "stages/factories/CxStageFactory014.h"

#include "physics/CxBarrierV.h"
#include "stages/data/StageTables.h"

const CxStageMeta* CxStageFactory014::getMeta(unsigned sub) {
    return stagedata::kSet014.meta(sub);
}

void CxStageFactory014::setupSpriteFrame(unsigned) {
    loadCommonAtlases();
    loadSceneAtlas("14");
}

bool CxStageFactory014::setup(CxLayerB2World* game, unsigned sub) {
    const CxStageMeta* meta = getMeta(sub);
    if (!meta) return false;
    centreOnActiveArea(game);
    addBarrier<CxBarrierV>(game, 0.0f, -0.5f, 0.0f, engine::Color3B(255, 180, 0));
    return setupWithStageMeta(game, meta);
}

bool CxStageFactory014::setupFront(CxStageHud*, unsigned) {
    return true;
}

bool CxStageFactory014::setupBg(engine::Layer* back, unsigned) {
    setupBgOfBackSprite(back, "bground00.png", engine::Color3B(230, 20, 100));
    setupBgOfParticle14(back, "bparticle14.png", false, engine::Color4B(255, 80, 230, 100),
                        engine::Color4B(255, 0, 0, 0));
    return true;
}

unsigned CxStageFactory014::getHowtoId(unsigned) {
    return 0;
}
