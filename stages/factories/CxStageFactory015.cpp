/*
 * Builds set 15 from a ground and a wing barrier, the same pair for each sub-index, with the stage
 * data supplying the differences. A null lookup makes setup return false before either is added.
 */
#include "stages/factories/CxStageFactory015.h"

#include "physics/CxBarrierGround400.h"
#include "physics/CxBarrierWing.h"
#include "stages/data/StageTables.h"

const CxStageMeta* CxStageFactory015::getMeta(unsigned sub) {
    return stagedata::kSet015.meta(sub);
}

void CxStageFactory015::setupSpriteFrame(unsigned) {
    loadCommonAtlases();
    loadSceneAtlas("15");
}

bool CxStageFactory015::setup(CxLayerB2World* game, unsigned sub) {
    const CxStageMeta* meta = getMeta(sub);
    if (!meta) return false;
    centreOnActiveArea(game);
    addBarrier<CxBarrierGround400>(game, 0.0f, -0.5f, 0.0f, engine::Color3B(0, 220, 255));
    // Placed at the same point as the ground, so both positions should be changed together; moving
    // one alone would shift the cross relative to the ground it belongs on.
    addBarrier<CxBarrierWing>(game, 0.0f, -0.5f, 0.0f, engine::Color3B(0, 240, 255));
    return setupWithStageMeta(game, meta);
}

bool CxStageFactory015::setupFront(CxStageHud* front, unsigned) {
    setHudLabelColor(front, engine::Color3B(255, 255, 255));
    return true;
}

bool CxStageFactory015::setupBg(engine::Layer* back, unsigned) {
    setupBgOfBackSprite(back, "bground00.png", engine::Color3B(0, 90, 180));
    setupBgOfParticle15(back, "bparticle15.png", true, engine::Color4B(60, 120, 200, 80),
                        engine::Color4B(0, 128, 255, 0));
    return true;
}

unsigned CxStageFactory015::getHowtoId(unsigned) {
    return 0;
}
