/*
 * Builds a loose plank with a single picture. The work sits in setupPlate, which takes the density
 * as a parameter, so that a derived plank can share shape and picture and differ in mass; setup
 * passes 1.2.
 */
#include "physics/CxBarrierPlate180.h"

#include "physics/data/BarrierPolygons.h"

CxBarrierPlate180* CxBarrierPlate180::create() {
    return initEmpty(new (std::nothrow) CxBarrierPlate180());
}

bool CxBarrierPlate180::setup(CxLayerB2World* world, float x, float y, float angle, const engine::Color3B& colour) {
    setupPlate(world, x, y, angle, colour, 1.2f);
    return true;
}

void CxBarrierPlate180::setupPlate(CxLayerB2World* world, float x, float y, float angle,
                                   const engine::Color3B& colour, float density) {
    b2Body* body = createPolygonBody(world, b2_dynamicBody, kPolygonsPlate180, 0.3f, density);
    placeBody(body, x, y, angle);
    addPictures(world, body, "ground_plate_180.png", 300, nullptr, 0, colour);
}
