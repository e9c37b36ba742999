#pragma once
#include "physics/CxBarrier.h"

// A cross that spins freely about its centre on a fixed pin and slows down quickly.
class CxBarrierWing : public CxBarrier {
public:
    static CxBarrierWing* create();
    bool setup(CxLayerB2World* world, float x, float y, float angle, const engine::Color3B& colour) override;

protected:
    CxBarrierWing() = default;
};
