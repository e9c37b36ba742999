/*
 * Puts together the stages of set 1, which share one truck barrier and a blue backdrop and differ
 * by their metadata record. The record is looked up again on each call; nothing is kept between
 * calls.
 */
#include "stages/factories/CxStageFactory001.h"

#include "physics/CxBarrierTruck.h"
#include "stages/data/StageTables.h"

const CxStageMeta* CxStageFactory001::getMeta(unsigned sub) {
    return stagedata::kSet001.meta(sub);
}

void CxStageFactory001::setupSpriteFrame(unsigned) {
    loadCommonAtlases();
    loadSceneAtlas("01");
}

bool CxStageFactory001::setup(CxLayerB2World* game, unsigned sub) {
    const CxStageMeta* meta = getMeta(sub);
    if (!meta) return false;
    centreOnActiveArea(game);
    // The record carries its own originX and originY, so moving the barrier here leaves those
    // values as they are.
    addBarrier<CxBarrierTruck>(game, 0.0f, -2.0f, 0.0f, engine::Color3B(20, 120, 255));
    return setupWithStageMeta(game, meta);
}

bool CxStageFactory001::setupFront(CxStageHud*, unsigned) {
    return true;
}

bool CxStageFactory001::setupBg(engine::Layer* back, unsigned) {
    setupBgOfBackSprite(back, "bground00.png", engine::Color3B(20, 160, 255));
    setupBgOfParticle01(back, "bparticle00.png", true, engine::Color4B(48, 128, 232, 50),
                        engine::Color4B(48, 128, 232, 0));
    return true;
}

unsigned CxStageFactory001::getHowtoId(unsigned) {
    return 0;
}
