#pragma once
#include "physics/CxBarrier.h"

// A short ground slab, 1.2 m wide.
class CxBarrierGround120 : public CxBarrier {
public:
    static CxBarrierGround120* create();
    bool setup(CxLayerB2World* world, float x, float y, float angle, const engine::Color3B& colour) override;

protected:
    CxBarrierGround120() = default;
};
