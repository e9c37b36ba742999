#pragma once
#include "physics/CxBarrier.h"

// A shelf open to the right: back, top board and bottom board.
class CxBarrierShelf : public CxBarrier {
public:
    static CxBarrierShelf* create();
    bool setup(CxLayerB2World* world, float x, float y, float angle, const engine::Color3B& colour) override;

protected:
    CxBarrierShelf() = default;
};
