/*
 * Builds a static slope from its polygons; the angle passed to setup turns the whole body, in
 * addition to the incline the shape already has.
 */
#include "physics/CxBarrierSlope.h"

#include "physics/data/BarrierPolygons.h"

CxBarrierSlope* CxBarrierSlope::create() {
    return initEmpty(new (std::nothrow) CxBarrierSlope());
}

bool CxBarrierSlope::setup(CxLayerB2World* world, float x, float y, float angle, const engine::Color3B& colour) {
    b2Body* body = createPolygonBody(world, b2_staticBody, kPolygonsSlope, 0.2f, 1.0f);
    placeBody(body, x, y, angle);
    addPictures(world, body, "ground_slope_u.png", 100, "ground_slope_b.png", 300, colour);
    return true;
}
