#pragma once
#include "physics/CxBarrier.h"

// A closed tank with a gap in the middle of its bottom.
class CxBarrierTank : public CxBarrier {
public:
    static CxBarrierTank* create();
    bool setup(CxLayerB2World* world, float x, float y, float angle, const engine::Color3B& colour) override;

protected:
    CxBarrierTank() = default;
};
