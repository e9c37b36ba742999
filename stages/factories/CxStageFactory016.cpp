/*
 * Builds set 16: a fixed ground plus capsules read from a table chosen by the sub-index, followed
 * by the stage data.
 */
#include "stages/factories/CxStageFactory016.h"

#include "physics/CxBarrierCapsule.h"
#include "physics/CxBarrierGround400.h"
#include "stages/data/StageTables.h"

const CxStageMeta* CxStageFactory016::getMeta(unsigned sub) {
    return stagedata::kSet016.meta(sub);
}

void CxStageFactory016::setupSpriteFrame(unsigned) {
    loadCommonAtlases();
    // Set 15 loads this atlas too and uses the same ground barrier.
    loadSceneAtlas("15");
    loadSceneAtlas("16");
}

bool CxStageFactory016::setup(CxLayerB2World* game, unsigned sub) {
    const CxStageMeta* meta = getMeta(sub);
    if (!meta) return false;
    centreOnActiveArea(game);
    addBarrier<CxBarrierGround400>(game, 0.0f, -0.8f, 0.0f, engine::Color3B(140, 240, 0));
    // s_capsules has kStageCount entries, so sub must be below 5 here. The walk stops at marker 0,
    // which each table needs as its last record: s_sub000, with 3 records, has room for two
    // capsules.
    for (const CxStageCarton* capsule = s_capsules[sub]; capsule->classId != 0; ++capsule) {
        addBarrier<CxBarrierCapsule>(game, capsule->x, capsule->y, 0.0f, engine::Color3B(80, 220, 0));
    }
    return setupWithStageMeta(game, meta);
}

bool CxStageFactory016::setupFront(CxStageHud*, unsigned) {
    return true;
}

bool CxStageFactory016::setupBg(engine::Layer* back, unsigned) {
    setupBgOfBackSprite(back, "bground00.png", engine::Color3B(200, 240, 0));
    setupBgOfParticle16(back, "bparticle16.png", true, engine::Color4B(80, 100, 230, 50), engine::Color4B(0, 0, 0, 0));
    return true;
}

unsigned CxStageFactory016::getHowtoId(unsigned) {
    return 0;
}
