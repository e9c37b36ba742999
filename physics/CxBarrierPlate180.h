#pragma once
#include "physics/CxBarrier.h"

// A loose plank 1.8 m long, drawn in front of the cartons.
class CxBarrierPlate180 : public CxBarrier {
public:
    static CxBarrierPlate180* create();
    bool setup(CxLayerB2World* world, float x, float y, float angle, const engine::Color3B& colour) override;
    // The plank's body and picture with the given density.
    void setupPlate(CxLayerB2World* world, float x, float y, float angle, const engine::Color3B& colour,
                    float density);

protected:
    CxBarrierPlate180() = default;
};
