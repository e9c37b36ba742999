/*
 * Reuses the inherited setupPlate with density 2.8 instead of 1.2, making the same shape about 2.3
 * times as heavy.
 */
#include "physics/CxBarrierPlate180H.h"

CxBarrierPlate180H* CxBarrierPlate180H::create() {
    return initEmpty(new (std::nothrow) CxBarrierPlate180H());
}

bool CxBarrierPlate180H::setup(CxLayerB2World* world, float x, float y, float angle,
                               const engine::Color3B& colour) {
    setupPlate(world, x, y, angle, colour, 2.8f);
    return true;
}
