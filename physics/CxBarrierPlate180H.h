#pragma once
#include "physics/CxBarrierPlate180.h"

// The heavy plank: the plank with more than twice its density.
class CxBarrierPlate180H : public CxBarrierPlate180 {
public:
    static CxBarrierPlate180H* create();
    bool setup(CxLayerB2World* world, float x, float y, float angle, const engine::Color3B& colour) override;

protected:
    CxBarrierPlate180H() = default;
};
