#pragma once
#include "physics/CxBarrier.h"

// A loose container: a lid bar over two side walls and a bottom, open on both sides below the lid.
class CxBarrierCapsule : public CxBarrier {
public:
    static CxBarrierCapsule* create();
    bool setup(CxLayerB2World* world, float x, float y, float angle, const engine::Color3B& colour) override;

protected:
    CxBarrierCapsule() = default;
};
