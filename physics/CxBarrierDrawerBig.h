#pragma once
#include "physics/CxBarrier.h"

// A tall open-topped drawer that moves as a body.
class CxBarrierDrawerBig : public CxBarrier {
public:
    static CxBarrierDrawerBig* create();
    bool setup(CxLayerB2World* world, float x, float y, float angle, const engine::Color3B& colour) override;

protected:
    CxBarrierDrawerBig() = default;
};
