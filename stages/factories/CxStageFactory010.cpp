/*
 * Builds set 10 on one pulley barrier that can set up two scenes, A up to sub 4 and B from sub 5
 * on. setup and setupBg test the same limit, so the wires, bodies and background change together,
 * while the atlas and HUD colour are shared by both scenes.
 */
#include "stages/factories/CxStageFactory010.h"

#include "physics/CxBarrierPulley.h"
#include "stages/data/StageTables.h"

const CxStageMeta* CxStageFactory010::getMeta(unsigned sub) {
    return stagedata::kSet010.meta(sub);
}

void CxStageFactory010::setupSpriteFrame(unsigned) {
    loadCommonAtlases();
    loadSceneAtlas("10");
}

bool CxStageFactory010::setup(CxLayerB2World* game, unsigned sub) {
    const CxStageMeta* meta = getMeta(sub);
    if (!meta) return false;
    centreOnActiveArea(game);
    // Created here and not through addBarrier, because the wire colours are set before the scene
    // is built and the scene method depends on the sub-index.
    CxBarrierPulley* pulley = CxBarrierPulley::create();
    if (!pulley) return false;
    if (sub <= 4) {
        pulley->setWireColor(engine::Color4F(0.4f, 0.8f, 0.0f, 1.0f), engine::Color4F(0.2f, 0.5f, 0.0f, 1.0f));
        // Sub 0 to 3 place the scene at y 1.0, sub 4 at 0.5.
        pulley->setupSceneA(game, 0.0f, sub <= 3 ? 1.0f : 0.5f, 0.0f, engine::Color3B(0, 200, 40));
    } else {
        pulley->setWireColor(engine::Color4F(0.3f, 0.2f, 0.6f, 1.0f), engine::Color4F(0.6f, 0.4f, 0.9f, 1.0f));
        pulley->setupSceneB(game, 0.0f, 0.0f, 0.0f, engine::Color3B(230, 210, 255));
    }
    return setupWithStageMeta(game, meta);
}

bool CxStageFactory010::setupFront(CxStageHud* front, unsigned) {
    setHudLabelColor(front, engine::Color3B(240, 255, 255));
    return true;
}

bool CxStageFactory010::setupBg(engine::Layer* back, unsigned sub) {
    if (sub <= 4) {
        setupBgOfBackSprite(back, "bground00.png", engine::Color3B(0, 40, 10));
        setupBgOfParticle09b(back, "bparticle10.png", false, engine::Color4B(0, 160, 60, 200),
                             engine::Color4B(0, 100, 30, 0));
    } else {
        setupBgOfBackSprite(back, "bground00.png", engine::Color3B(32, 0, 64));
        setupBgOfParticle09b(back, "bparticle09b.png", false, engine::Color4B(180, 60, 255, 128),
                             engine::Color4B(80, 210, 255, 0));
    }
    return true;
}

unsigned CxStageFactory010::getHowtoId(unsigned) {
    return 0;
}
