/*
 * Builds set 13 from cages, with ground pieces beside them in some stages. setup looks up the
 * stage data first, then switches on the sub-index to choose the arrangement, while atlas, HUD
 * colour and background stay the same throughout the set.
 */
#include "stages/factories/CxStageFactory013.h"

#include "physics/CxBarrierCage.h"
#include "physics/CxBarrierGround120.h"
#include "stages/data/StageTables.h"

const CxStageMeta* CxStageFactory013::getMeta(unsigned sub) {
    return stagedata::kSet013.meta(sub);
}

void CxStageFactory013::setupSpriteFrame(unsigned) {
    loadCommonAtlases();
    loadSceneAtlas("13");
}

bool CxStageFactory013::setup(CxLayerB2World* game, unsigned sub) {
    const CxStageMeta* meta = getMeta(sub);
    if (!meta) return false;
    centreOnActiveArea(game);
    const engine::Color3B cageColour(230, 210, 40);
    const engine::Color3B groundColour(255, 255, 255);
    switch (sub) {
        case 0:
        case 1: addBarrier<CxBarrierCage>(game, 0.0f, 0.0f, 0.0f, cageColour); break;
        case 2:
            // The cage moves from the centre to x -2.0 to leave the right side to the ground
            // pieces, here two at x 1.6, one 3.2 below the other. Sub 3 keeps this cage position
            // but has a single, low ground.
            addBarrier<CxBarrierCage>(game, -2.0f, 0.0f, 0.0f, cageColour);
            addBarrier<CxBarrierGround120>(game, 1.6f, 0.0f, 0.0f, groundColour);
            addBarrier<CxBarrierGround120>(game, 1.6f, -3.2f, 0.0f, groundColour);
            break;
        case 3:
            addBarrier<CxBarrierCage>(game, -2.0f, 0.0f, 0.0f, cageColour);
            addBarrier<CxBarrierGround120>(game, 1.6f, -2.7f, 0.0f, groundColour);
            break;
        default:  // sub 4
            // Four cages mirrored about x 0: neighbours are 1.0 apart, except the middle pair at
            // 1.1.
            for (float x : {-1.55f, -0.55f, 0.55f, 1.55f}) addBarrier<CxBarrierCage>(game, x, 0.0f, 0.0f, cageColour);
            break;
    }
    return setupWithStageMeta(game, meta);
}

bool CxStageFactory013::setupFront(CxStageHud* front, unsigned) {
    setHudLabelColor(front, engine::Color3B(255, 255, 255));
    return true;
}

bool CxStageFactory013::setupBg(engine::Layer* back, unsigned) {
    setupBgOfBackSprite(back, "bground00.png", engine::Color3B(0, 24, 48));
    setupBgOfParticle13(back, "bparticle13.png", true, engine::Color4B(60, 120, 255, 160),
                        engine::Color4B(0, 0, 64, 0));
    return true;
}

unsigned CxStageFactory013::getHowtoId(unsigned) {
    return 0;
}
