/*
 * Builds a dynamic plate and gives it a rear and a front picture; no joint holds it, so gravity
 * moves it as soon as the world steps.
 */
#include "physics/CxBarrierPlate500.h"

#include "physics/data/BarrierPolygons.h"

CxBarrierPlate500* CxBarrierPlate500::create() {
    return initEmpty(new (std::nothrow) CxBarrierPlate500());
}

bool CxBarrierPlate500::setup(CxLayerB2World* world, float x, float y, float angle, const engine::Color3B& colour) {
    b2Body* body = createPolygonBody(world, b2_dynamicBody, kPolygonsPlate500, 0.2f, 1.5f);
    placeBody(body, x, y, angle);
    addPictures(world, body, "ground_plate_u.png", 100, "ground_plate_b.png", 300, colour);
    return true;
}
