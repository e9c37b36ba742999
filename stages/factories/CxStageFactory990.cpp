/*
 * Builds the tutorial stages, where the sub-index picks the barrier, the colours and the how-to
 * page. Sub 2 is the exception that takes a roof and its atlas instead of the ground.
 */
#include "stages/factories/CxStageFactory990.h"

#include "physics/CxBarrierGround500.h"
#include "physics/CxBarrierRoof.h"
#include "stages/data/StageTables.h"

const CxStageMeta* CxStageFactory990::getMeta(unsigned sub) {
    return stagedata::kSet990.meta(sub);
}

void CxStageFactory990::setupSpriteFrame(unsigned sub) {
    loadCommonAtlases();
    loadSceneAtlas(sub == 2 ? "02" : "00");
}

bool CxStageFactory990::setup(CxLayerB2World* game, unsigned sub) {
    const CxStageMeta* meta = getMeta(sub);
    if (!meta) return false;
    centreOnActiveArea(game);
    if (sub == 2) {
        addBarrier<CxBarrierRoof>(game, 0.0f, -3.1f, 0.0f, s_groundColour[sub]);
    } else {
        addBarrier<CxBarrierGround500>(game, 0.0f, -3.0f, 0.0f, s_groundColour[sub]);
    }
    return setupWithStageMeta(game, meta);
}

bool CxStageFactory990::setupFront(CxStageHud*, unsigned) {
    return true;
}

bool CxStageFactory990::setupBg(engine::Layer* back, unsigned sub) {
    // Rejects a sub-index past the end of s_backTint before touching the background.
    if (sub >= kStageCount) return false;
    setupBgOfBackSprite(back, "bground00.png", s_backTint[sub]);
    setupBgOfParticle00(back, "bparticle99.png", true, engine::Color4B(80, 100, 230, 50), engine::Color4B(0, 0, 0, 0));
    return true;
}

unsigned CxStageFactory990::getHowtoId(unsigned sub) {
    // Pages follow the sub-index with an offset of 2: sub 0 gives 2 and sub 6 gives 8. From sub 7
    // on the result is 0.
    return sub < kStageCount ? sub + 2 : 0;
}
