/*
 * Builds set 12 on one seesaw at the centre, whose starting tilt is the one part of the scene that
 * setup varies with the sub-index. The rest of the variety comes from the stage data, without
 * which setup returns false.
 */
#include "stages/factories/CxStageFactory012.h"

#include "physics/CxBarrierSeesaw.h"
#include "stages/data/StageTables.h"

const CxStageMeta* CxStageFactory012::getMeta(unsigned sub) {
    return stagedata::kSet012.meta(sub);
}

void CxStageFactory012::setupSpriteFrame(unsigned) {
    loadCommonAtlases();
    loadSceneAtlas("12");
}

bool CxStageFactory012::setup(CxLayerB2World* game, unsigned sub) {
    const CxStageMeta* meta = getMeta(sub);
    if (!meta) return false;
    centreOnActiveArea(game);
    // Sub 0 and 4 start at -7, the others at 7.
    addBarrier<CxBarrierSeesaw>(game, 0.0f, 0.0f, (sub == 0 || sub == 4) ? -7.0f : 7.0f, engine::Color3B(220, 130, 60));
    return setupWithStageMeta(game, meta);
}

bool CxStageFactory012::setupFront(CxStageHud*, unsigned) {
    return true;
}

bool CxStageFactory012::setupBg(engine::Layer* back, unsigned) {
    setupBgOfBackSprite(back, "bground00.png", engine::Color3B(240, 180, 120));
    setupBgOfParticle15(back, "bparticle12.png", false, engine::Color4B(255, 190, 130, 200),
                        engine::Color4B(180, 120, 60, 0));
    return true;
}

unsigned CxStageFactory012::getHowtoId(unsigned) {
    return 0;
}
