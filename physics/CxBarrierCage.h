#pragma once
#include "physics/CxBarrier.h"

// A cage open on its right, hanging on a chain of five links from a fixed point 4.3 m above its
// origin; a rope keeps it from dropping more than 0.2 m below the chain's rest length.
class CxBarrierCage : public CxBarrier {
public:
    static CxBarrierCage* create();
    // The angle is not used: the cage always starts hanging straight.
    bool setup(CxLayerB2World* world, float x, float y, float angle, const engine::Color3B& colour) override;

protected:
    CxBarrierCage() = default;
};
