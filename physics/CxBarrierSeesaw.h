#pragma once
#include "physics/CxBarrier.h"

// A board balanced on the tip of a fixed wedge; it starts tilted by the setup angle.
class CxBarrierSeesaw : public CxBarrier {
public:
    static CxBarrierSeesaw* create();
    bool setup(CxLayerB2World* world, float x, float y, float angle, const engine::Color3B& colour) override;

protected:
    CxBarrierSeesaw() = default;
};
