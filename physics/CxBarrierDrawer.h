#pragma once
#include "physics/CxBarrier.h"

// A small open-topped drawer that moves as a body.
class CxBarrierDrawer : public CxBarrier {
public:
    static CxBarrierDrawer* create();
    bool setup(CxLayerB2World* world, float x, float y, float angle, const engine::Color3B& colour) override;

protected:
    CxBarrierDrawer() = default;
};
