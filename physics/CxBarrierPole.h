/*
 * Declares a pole barrier, obtained empty from create() and given body and pictures by setup().
 */
#pragma once
#include "physics/CxBarrier.h"

// A fixed pole, 0.91 m wide.
class CxBarrierPole : public CxBarrier {
public:
    static CxBarrierPole* create();
    bool setup(CxLayerB2World* world, float x, float y, float angle, const engine::Color3B& colour) override;

protected:
    CxBarrierPole() = default;
};
