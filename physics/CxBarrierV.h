#pragma once
#include "physics/CxBarrier.h"

// A fixed V-shaped trough of two arms, with two pictures behind the cartons and two in front.
class CxBarrierV : public CxBarrier {
public:
    static CxBarrierV* create();
    bool setup(CxLayerB2World* world, float x, float y, float angle, const engine::Color3B& colour) override;

protected:
    CxBarrierV() = default;
};
