/*
 * Builds the stages of set 0 from that set's metadata table: one ground barrier, the record of the
 * chosen sub-index and a tinted backdrop. The sub-index only picks the record, so the atlases,
 * barrier and backdrop are the same for each stage of the set.
 */
#include "stages/factories/CxStageFactory000.h"

#include "physics/CxBarrierGround500.h"
#include "stages/data/StageTables.h"

const CxStageMeta* CxStageFactory000::getMeta(unsigned sub) {
    return stagedata::kSet000.meta(sub);
}

void CxStageFactory000::setupSpriteFrame(unsigned) {
    loadCommonAtlases();
    loadSceneAtlas("00");
}

bool CxStageFactory000::setup(CxLayerB2World* game, unsigned sub) {
    const CxStageMeta* meta = getMeta(sub);
    // A sub-index past the set's last stage ends here, before the barrier is added.
    if (!meta) return false;
    centreOnActiveArea(game);
    addBarrier<CxBarrierGround500>(game, 0.0f, -3.0f, 0.0f, engine::Color3B(255, 180, 0));
    return setupWithStageMeta(game, meta);
}

bool CxStageFactory000::setupFront(CxStageHud*, unsigned) {
    return true;
}

bool CxStageFactory000::setupBg(engine::Layer* back, unsigned) {
    setupBgOfBackSprite(back, "bground00.png", engine::Color3B(255, 200, 0));
    setupBgOfParticle00(back, "bparticle00.png", true, engine::Color4B(80, 100, 230, 50), engine::Color4B(0, 0, 0, 0));
    return true;
}

unsigned CxStageFactory000::getHowtoId(unsigned) {
    return 0;
}
