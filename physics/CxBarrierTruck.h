#pragma once
#include "physics/CxBarrier.h"

// A truck: loading bed, cab and the cab's front.
class CxBarrierTruck : public CxBarrier {
public:
    static CxBarrierTruck* create();
    bool setup(CxLayerB2World* world, float x, float y, float angle, const engine::Color3B& colour) override;

protected:
    CxBarrierTruck() = default;
};
