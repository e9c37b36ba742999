/*
 * Builds set 4 around a single pot whose place and colour do not depend on the sub-index, which
 * matters just for the stage data that getMeta looks up. When that lookup gives null, setup
 * returns false before touching the layer; otherwise the pot goes in ahead of the stage data.
 */
#include "stages/factories/CxStageFactory004.h"

#include "physics/CxBarrierPot.h"
#include "stages/data/StageTables.h"

const CxStageMeta* CxStageFactory004::getMeta(unsigned sub) {
    return stagedata::kSet004.meta(sub);
}

void CxStageFactory004::setupSpriteFrame(unsigned) {
    loadCommonAtlases();
    loadSceneAtlas("03");
}

bool CxStageFactory004::setup(CxLayerB2World* game, unsigned sub) {
    const CxStageMeta* meta = getMeta(sub);
    if (!meta) return false;
    centreOnActiveArea(game);
    addBarrier<CxBarrierPot>(game, 0.0f, -1.0f, 0.0f, engine::Color3B(240, 80, 100));
    return setupWithStageMeta(game, meta);
}

bool CxStageFactory004::setupFront(CxStageHud*, unsigned) {
    return true;
}

bool CxStageFactory004::setupBg(engine::Layer* back, unsigned) {
    setupBgOfBackSprite(back, "bground00.png", engine::Color3B(255, 180, 200));
    setupBgOfParticle02(back, "bparticle04.png", true, engine::Color4B(230, 100, 80, 50), engine::Color4B(0, 0, 0, 0));
    return true;
}

unsigned CxStageFactory004::getHowtoId(unsigned) {
    return 0;
}
