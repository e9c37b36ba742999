/*
 * Builds a static truck body from several polygons, so it carries cartons without moving, and
 * shows it with a rear and a front picture.
 */
#include "physics/CxBarrierTruck.h"

#include "physics/data/BarrierPolygons.h"

CxBarrierTruck* CxBarrierTruck::create() {
    return initEmpty(new (std::nothrow) CxBarrierTruck());
}

bool CxBarrierTruck::setup(CxLayerB2World* world, float x, float y, float angle, const engine::Color3B& colour) {
    b2Body* body = createPolygonBody(world, b2_staticBody, kPolygonsTruck, 0.15f, 1.0f);
    placeBody(body, x, y, angle);
    addPictures(world, body, "ground_truck_u.png", 100, "ground_truck_b.png", 300, colour);
    return true;
}
