/*
 * Builds set 6, a shelf holding drawers, where the sub-index picks the stage data and also which
 * drawers are added. The atlas, background and HUD are the same for both arrangements. setup
 * returns false on a null lookup, before anything is added.
 */
#include "stages/factories/CxStageFactory006.h"

#include "physics/CxBarrierDrawer.h"
#include "physics/CxBarrierDrawerBig.h"
#include "physics/CxBarrierShelf.h"
#include "stages/data/StageTables.h"

const CxStageMeta* CxStageFactory006::getMeta(unsigned sub) {
    return stagedata::kSet006.meta(sub);
}

void CxStageFactory006::setupSpriteFrame(unsigned) {
    loadCommonAtlases();
    loadSceneAtlas("06");
}

bool CxStageFactory006::setup(CxLayerB2World* game, unsigned sub) {
    const CxStageMeta* meta = getMeta(sub);
    if (!meta) return false;
    centreOnActiveArea(game);
    addBarrier<CxBarrierShelf>(game, 0.0f, -0.5f, 0.0f, engine::Color3B(70, 220, 180));
    // Sub 5 is the last with small drawers and sub 6 the first with the big one. The small ones
    // share one x and sit 1.8 apart in y: 1.2, -0.6, -2.4.
    if (sub <= 5) {
        addBarrier<CxBarrierDrawer>(game, -0.8f, 1.2f, 0.0f, engine::Color3B(60, 200, 170));
        addBarrier<CxBarrierDrawer>(game, -0.8f, -0.6f, 0.0f, engine::Color3B(60, 200, 170));
        addBarrier<CxBarrierDrawer>(game, -0.8f, -2.4f, 0.0f, engine::Color3B(60, 200, 170));
    } else {
        addBarrier<CxBarrierDrawerBig>(game, -0.8f, -0.7f, 0.0f, engine::Color3B(50, 200, 160));
    }
    return setupWithStageMeta(game, meta);
}

bool CxStageFactory006::setupFront(CxStageHud*, unsigned) {
    return true;
}

bool CxStageFactory006::setupBg(engine::Layer* back, unsigned) {
    setupBgOfBackSprite(back, "bground00.png", engine::Color3B(120, 255, 220));
    setupBgOfParticle05(back, "bparticle06.png", false, engine::Color4B(180, 255, 250, 255),
                        engine::Color4B(180, 255, 250, 0), 20.0f);
    return true;
}

unsigned CxStageFactory006::getHowtoId(unsigned) {
    return 0;
}
