#pragma once
#include "physics/CxBarrier.h"

// A small round prop, 0.2 m across, fixed in place.
class CxBarrierProp : public CxBarrier {
public:
    static CxBarrierProp* create();
    bool setup(CxLayerB2World* world, float x, float y, float angle, const engine::Color3B& colour) override;

protected:
    CxBarrierProp() = default;
};
