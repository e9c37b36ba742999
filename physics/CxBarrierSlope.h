#pragma once
#include "physics/CxBarrier.h"

// A gentle slope, lower on the right.
class CxBarrierSlope : public CxBarrier {
public:
    static CxBarrierSlope* create();
    bool setup(CxLayerB2World* world, float x, float y, float angle, const engine::Color3B& colour) override;

protected:
    CxBarrierSlope() = default;
};
