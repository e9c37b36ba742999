/*
 * Makes one dynamic body with density 6, six times that of the drawers, and shows it with a single
 * back picture and no front one.
 */
#include "physics/CxBarrierCapsule.h"

#include "physics/data/BarrierPolygons.h"

CxBarrierCapsule* CxBarrierCapsule::create() {
    return initEmpty(new (std::nothrow) CxBarrierCapsule());
}

bool CxBarrierCapsule::setup(CxLayerB2World* world, float x, float y, float angle, const engine::Color3B& colour) {
    b2Body* body = createPolygonBody(world, b2_dynamicBody, kPolygonsCapsule, 0.15f, 6.0f);
    placeBody(body, x, y, angle);
    addPictures(world, body, "ground_capsule.png", 100, nullptr, 0, colour);
    return true;
}
