#pragma once
#include "physics/CxBarrier.h"

// A pot: the vessel's walls and bottom with a heavy lid hinged at its left end, which can swing open
// up to 70 degrees and rests on the walls.
class CxBarrierPot : public CxBarrier {
public:
    static CxBarrierPot* create();
    bool setup(CxLayerB2World* world, float x, float y, float angle, const engine::Color3B& colour) override;

protected:
    CxBarrierPot() = default;
};
