#pragma once
#include <cstdint>

#include "stages/CxStageFactory.h"

// Set 8: three loose planks, each on two props; from sub 7 on the middle plank is heavy
// and the outer ones sit higher. Sub 5-9 are coloured red instead of green.
class CxStageFactory008 : public CxStageFactory {
public:
    const CxStageMeta* getMeta(unsigned sub) override;
    void setupSpriteFrame(unsigned sub) override;
    bool setup(CxLayerB2World* game, unsigned sub) override;
    bool setupFront(CxStageHud* front, unsigned sub) override;
    bool setupBg(engine::Layer* back, unsigned sub) override;
    unsigned getHowtoId(unsigned sub) override;

    // One barrier of a layout table: kind (kPieceProp, kPiecePlank or kPieceHeavyPlank; any other kind
    // is skipped) at (x, y) metres.
    struct Piece {
        uint32_t kind;
        float x;
        float y;
    };
    enum PieceKind : uint32_t { kPieceProp = 0, kPiecePlank = 1, kPieceHeavyPlank = 2 };
    static constexpr unsigned kPieceCount = 9;
    // Sub 0-6: three planks level on six props.
    static const Piece s_piA[kPieceCount];
    // Sub 7-9: the middle plank heavy, the outer two raised.
    static const Piece s_piB[kPieceCount];
};
