#pragma once
#include "physics/CxBarrier.h"

// An open vessel: bottom and two walls.
class CxBarrierVessel : public CxBarrier {
public:
    static CxBarrierVessel* create();
    bool setup(CxLayerB2World* world, float x, float y, float angle, const engine::Color3B& colour) override;

protected:
    CxBarrierVessel() = default;
};
