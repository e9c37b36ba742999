/*
 * Builds set 8 from layout tables: setup walks a list of pieces and turns each known kind into a
 * prop, a plank or a heavy plank. The sub-index drives two separate choices, the colours, shared
 * in spirit by setup, setupFront and setupBg, and the layout, which setup alone picks.
 */
#include "stages/factories/CxStageFactory008.h"

#include "physics/CxBarrierPlate180.h"
#include "physics/CxBarrierPlate180H.h"
#include "physics/CxBarrierProp.h"
#include "stages/data/StageTables.h"

const CxStageMeta* CxStageFactory008::getMeta(unsigned sub) {
    return stagedata::kSet008.meta(sub);
}

void CxStageFactory008::setupSpriteFrame(unsigned) {
    loadCommonAtlases();
    loadSceneAtlas("08");
}

bool CxStageFactory008::setup(CxLayerB2World* game, unsigned sub) {
    const CxStageMeta* meta = getMeta(sub);
    if (!meta) return false;
    centreOnActiveArea(game);
    // Colours change at sub 5 but the layout changes at sub 7, so sub 5 and 6 are red with the
    // level layout s_piA. The same colour limit is repeated in setupFront and setupBg, and must be
    // moved in those places together.
    const bool red = sub >= 5;
    const engine::Color3B propColour = red ? engine::Color3B(240, 140, 70) : engine::Color3B(140, 240, 70);
    const engine::Color3B plankColour = red ? engine::Color3B(255, 150, 0) : engine::Color3B(150, 255, 0);
    const engine::Color3B heavyColour = red ? engine::Color3B(255, 130, 0) : engine::Color3B(130, 255, 0);
    const Piece* layout = sub <= 6 ? s_piA : s_piB;
    // The tables have no end marker; both must hold exactly kPieceCount pieces.
    for (unsigned i = 0; i < kPieceCount; ++i) {
        const Piece& piece = layout[i];
        switch (piece.kind) {
            case kPieceProp: addBarrier<CxBarrierProp>(game, piece.x, piece.y, 0.0f, propColour); break;
            case kPiecePlank: addBarrier<CxBarrierPlate180>(game, piece.x, piece.y, 0.0f, plankColour); break;
            case kPieceHeavyPlank: addBarrier<CxBarrierPlate180H>(game, piece.x, piece.y, 0.0f, heavyColour); break;
            default: break;
        }
    }
    return setupWithStageMeta(game, meta);
}

bool CxStageFactory008::setupFront(CxStageHud* front, unsigned sub) {
    if (sub >= 5) setHudLabelColor(front, engine::Color3B(255, 255, 64));
    return true;
}

bool CxStageFactory008::setupBg(engine::Layer* back, unsigned sub) {
    // The counterpart of sub >= 5 elsewhere: sub 4 is the last green stage.
    if (sub <= 4) {
        setupBgOfBackSprite(back, "bground00.png", engine::Color3B(0, 180, 60));
        setupBgOfParticle07(back, "bparticle07.png", false, engine::Color4B(0, 200, 70, 255),
                            engine::Color4B(0, 140, 30, 0));
    } else {
        setupBgOfBackSprite(back, "bground00.png", engine::Color3B(154, 0, 16));
        setupBgOfParticle07(back, "bparticle07.png", false, engine::Color4B(190, 0, 40, 255),
                            engine::Color4B(90, 0, 8, 0));
    }
    return true;
}

unsigned CxStageFactory008::getHowtoId(unsigned) {
    return 0;
}
