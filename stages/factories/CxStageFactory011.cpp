/*
 * Builds set 11, in which the sub-index selects a whole scene: its atlas, its barrier and its
 * background colours. These come from a list of atlas names, a switch and three colour tables,
 * which are matched just by position. Adding or reordering a stage therefore means changing them
 * all, along with kStageCount.
 */
#include "stages/factories/CxStageFactory011.h"

#include "physics/CxBarrierGround500.h"
#include "physics/CxBarrierPlate500.h"
#include "physics/CxBarrierPole.h"
#include "physics/CxBarrierPot.h"
#include "physics/CxBarrierRoof.h"
#include "stages/data/StageTables.h"

const CxStageMeta* CxStageFactory011::getMeta(unsigned sub) {
    return stagedata::kSet011.meta(sub);
}

void CxStageFactory011::setupSpriteFrame(unsigned sub) {
    loadCommonAtlases();
    static const char* const kScenes[] = {"00", "03", "05", "02"};
    // The division gives the number of names, 4, so sub 4 and above load just the common atlases.
    // The order follows the switch in setup: sub 1, the pot, takes "03", the atlas set 4 also uses
    // for its pot.
    if (sub < sizeof kScenes / sizeof kScenes[0]) loadSceneAtlas(kScenes[sub]);
}

bool CxStageFactory011::setup(CxLayerB2World* game, unsigned sub) {
    const CxStageMeta* meta = getMeta(sub);
    if (!meta) return false;
    centreOnActiveArea(game);
    switch (sub) {
        case 0: addBarrier<CxBarrierGround500>(game, 0.0f, -3.0f, 0.0f, engine::Color3B(180, 255, 0)); break;
        case 1: addBarrier<CxBarrierPot>(game, 0.0f, -1.0f, 0.0f, engine::Color3B(70, 140, 255)); break;
        case 2:
            addBarrier<CxBarrierPlate500>(game, 0.0f, -4.5f, 0.0f, engine::Color3B(240, 80, 100));
            addBarrier<CxBarrierPole>(game, 0.0f, -4.5f, 0.0f, engine::Color3B(200, 60, 80));
            break;
        default:  // sub 3
            addBarrier<CxBarrierRoof>(game, 0.0f, -3.1f, 0.0f, engine::Color3B(250, 230, 0));
            break;
    }
    return setupWithStageMeta(game, meta);
}

bool CxStageFactory011::setupFront(CxStageHud*, unsigned) {
    return true;
}

bool CxStageFactory011::setupBg(engine::Layer* back, unsigned sub) {
    // Keeps the index inside the colour tables, whose last entry is sub 3, and fails before the
    // background is touched.
    if (sub >= kStageCount) return false;
    setupBgOfBackSprite(back, "bground00.png", s_backTint[sub]);
    setupBgOfParticle08(back, "bparticle11.png", false, s_particleStart[sub], s_particleEnd[sub]);
    return true;
}

unsigned CxStageFactory011::getHowtoId(unsigned) {
    return 0;
}
