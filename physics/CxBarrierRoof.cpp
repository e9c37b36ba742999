/*
 * Builds a static roof from its polygons at the given pose; the null name and zero order stand in
 * for the front picture, which a roof lacks.
 */
#include "physics/CxBarrierRoof.h"

#include "physics/data/BarrierPolygons.h"

CxBarrierRoof* CxBarrierRoof::create() {
    return initEmpty(new (std::nothrow) CxBarrierRoof());
}

bool CxBarrierRoof::setup(CxLayerB2World* world, float x, float y, float angle, const engine::Color3B& colour) {
    b2Body* body = createPolygonBody(world, b2_staticBody, kPolygonsRoof, 0.15f, 1.0f);
    placeBody(body, x, y, angle);
    addPictures(world, body, "ground_roof.png", 100, nullptr, 0, colour);
    return true;
}
