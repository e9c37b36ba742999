/*
 * Builds set 5 from a plate and a pole that stay the same for each sub-index, so its stages differ
 * just in the data getMeta looks up. A null lookup ends setup with false before the layer is
 * changed.
 */
#include "stages/factories/CxStageFactory005.h"

#include "physics/CxBarrierPlate500.h"
#include "physics/CxBarrierPole.h"
#include "stages/data/StageTables.h"

const CxStageMeta* CxStageFactory005::getMeta(unsigned sub) {
    return stagedata::kSet005.meta(sub);
}

void CxStageFactory005::setupSpriteFrame(unsigned) {
    loadCommonAtlases();
    loadSceneAtlas("05");
}

bool CxStageFactory005::setup(CxLayerB2World* game, unsigned sub) {
    const CxStageMeta* meta = getMeta(sub);
    if (!meta) return false;
    centreOnActiveArea(game);
    addBarrier<CxBarrierPlate500>(game, 0.0f, -4.0f, 0.0f, engine::Color3B(160, 80, 220));
    // The pole is given the same point as the plate, so a change to one position needs the same
    // change to the other to keep them together.
    addBarrier<CxBarrierPole>(game, 0.0f, -4.0f, 0.0f, engine::Color3B(180, 60, 200));
    return setupWithStageMeta(game, meta);
}

bool CxStageFactory005::setupFront(CxStageHud*, unsigned) {
    return true;
}

bool CxStageFactory005::setupBg(engine::Layer* back, unsigned) {
    setupBgOfBackSprite(back, "bground00.png", engine::Color3B(240, 140, 255));
    setupBgOfParticle05(back, "bparticle05.png", false, engine::Color4B(220, 100, 255, 255),
                        engine::Color4B(220, 100, 255, 0), 480.0f);
    return true;
}

unsigned CxStageFactory005::getHowtoId(unsigned) {
    return 0;
}
