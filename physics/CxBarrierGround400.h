/*
 * Declares a ground slab barrier: create() supplies the empty object, and setup() gives it its
 * body and place.
 */
#pragma once
#include "physics/CxBarrier.h"

// A ground slab 4.06 m wide.
class CxBarrierGround400 : public CxBarrier {
public:
    static CxBarrierGround400* create();
    bool setup(CxLayerB2World* world, float x, float y, float angle, const engine::Color3B& colour) override;

protected:
    CxBarrierGround400() = default;
};
