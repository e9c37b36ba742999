/*
 * Builds set 9, which holds two different scenes: a tank up to sub 6 and a mixer from sub 7 on.
 * The split is tested separately in the atlas, barrier, HUD and background methods, so they have
 * to agree on it. If one limit moved alone, a stage would get the barrier of one scene with the
 * atlas or background of the other.
 */
#include "stages/factories/CxStageFactory009.h"

#include "physics/CxBarrierMixer.h"
#include "physics/CxBarrierTank.h"
#include "stages/data/StageTables.h"

const CxStageMeta* CxStageFactory009::getMeta(unsigned sub) {
    return stagedata::kSet009.meta(sub);
}

void CxStageFactory009::setupSpriteFrame(unsigned sub) {
    loadCommonAtlases();
    loadSceneAtlas(sub <= 6 ? "09" : "09b");
}

bool CxStageFactory009::setup(CxLayerB2World* game, unsigned sub) {
    const CxStageMeta* meta = getMeta(sub);
    if (!meta) return false;
    centreOnActiveArea(game);
    if (sub <= 6) {
        addBarrier<CxBarrierTank>(game, 0.0f, -0.54f, 0.0f, engine::Color3B(20, 136, 250));
    } else if (sub <= 8) {
        // Sub 7 and 8 get the mixer at the centre with angle 90; the branch after this one, for
        // sub 9, lowers it to -1.2 and turns it the opposite way.
        addBarrier<CxBarrierMixer>(game, 0.0f, 0.0f, 90.0f, engine::Color3B(200, 230, 255));
    } else {
        addBarrier<CxBarrierMixer>(game, 0.0f, -1.2f, -90.0f, engine::Color3B(200, 230, 255));
    }
    return setupWithStageMeta(game, meta);
}

bool CxStageFactory009::setupFront(CxStageHud* front, unsigned sub) {
    if (sub >= 7) setHudLabelColor(front, engine::Color3B(255, 255, 255));
    return true;
}

bool CxStageFactory009::setupBg(engine::Layer* back, unsigned sub) {
    if (sub <= 6) {
        setupBgOfBackSprite(back, "bground00.png", engine::Color3B(90, 220, 255));
        setupBgOfParticle09(back, "bparticle09.png", false, engine::Color4B(60, 180, 255, 255),
                            engine::Color4B(80, 210, 255, 0));
    } else {
        setupBgOfBackSprite(back, "bground00.png", engine::Color3B(0, 32, 64));
        setupBgOfParticle09b(back, "bparticle09b.png", true, engine::Color4B(60, 180, 255, 128),
                             engine::Color4B(80, 210, 255, 0));
    }
    return true;
}

unsigned CxStageFactory009::getHowtoId(unsigned) {
    return 0;
}
