#pragma once
#include "physics/CxBarrier.h"

// A roof: a flat centre between two slopes; one picture behind the cartons.
class CxBarrierRoof : public CxBarrier {
public:
    static CxBarrierRoof* create();
    bool setup(CxLayerB2World* world, float x, float y, float angle, const engine::Color3B& colour) override;

protected:
    CxBarrierRoof() = default;
};
