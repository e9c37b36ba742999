/*
 * Declares a ground slab that stays empty after create() until setup() puts it into a world.
 */
#pragma once
#include "physics/CxBarrier.h"

// The wide ground slab, 5.24 m.
class CxBarrierGround500 : public CxBarrier {
public:
    static CxBarrierGround500* create();
    bool setup(CxLayerB2World* world, float x, float y, float angle, const engine::Color3B& colour) override;

protected:
    CxBarrierGround500() = default;
};
