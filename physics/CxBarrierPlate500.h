#pragma once
#include "physics/CxBarrier.h"

// A loose plate 5.18 m wide that rests on whatever holds it.
class CxBarrierPlate500 : public CxBarrier {
public:
    static CxBarrierPlate500* create();
    bool setup(CxLayerB2World* world, float x, float y, float angle, const engine::Color3B& colour) override;

protected:
    CxBarrierPlate500() = default;
};
