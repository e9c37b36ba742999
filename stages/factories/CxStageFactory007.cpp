/*
 * Builds set 7 on one slope barrier, with the same scene atlas, colours and particles for each
 * sub-index. The differences between its stages come from the data that getMeta finds; when it
 * finds none, setup returns false with the layer untouched, and otherwise the slope is placed
 * before that data is applied.
 */
#include "stages/factories/CxStageFactory007.h"

#include "physics/CxBarrierSlope.h"
#include "stages/data/StageTables.h"

const CxStageMeta* CxStageFactory007::getMeta(unsigned sub) {
    return stagedata::kSet007.meta(sub);
}

void CxStageFactory007::setupSpriteFrame(unsigned) {
    loadCommonAtlases();
    loadSceneAtlas("07");
}

bool CxStageFactory007::setup(CxLayerB2World* game, unsigned sub) {
    const CxStageMeta* meta = getMeta(sub);
    if (!meta) return false;
    centreOnActiveArea(game);
    addBarrier<CxBarrierSlope>(game, 0.0f, -0.04f, 0.0f, engine::Color3B(0, 200, 40));
    return setupWithStageMeta(game, meta);
}

bool CxStageFactory007::setupFront(CxStageHud*, unsigned) {
    return true;
}

bool CxStageFactory007::setupBg(engine::Layer* back, unsigned) {
    setupBgOfBackSprite(back, "bground00.png", engine::Color3B(140, 255, 70));
    setupBgOfParticle08(back, "bparticle08.png", false, engine::Color4B(80, 240, 40, 100),
                        engine::Color4B(0, 200, 0, 0));
    return true;
}

unsigned CxStageFactory007::getHowtoId(unsigned) {
    return 0;
}
