/*
 * Builds a static vessel from its polygons and poses it; the cartons inside appear between the
 * inner picture at 100 and the outer one at 300.
 */
#include "physics/CxBarrierVessel.h"

#include "physics/data/BarrierPolygons.h"

CxBarrierVessel* CxBarrierVessel::create() {
    return initEmpty(new (std::nothrow) CxBarrierVessel());
}

bool CxBarrierVessel::setup(CxLayerB2World* world, float x, float y, float angle, const engine::Color3B& colour) {
    b2Body* body = createPolygonBody(world, b2_staticBody, kPolygonsVessel, 0.15f, 1.0f);
    placeBody(body, x, y, angle);
    addPictures(world, body, "ground_pod_in.png", 100, "ground_pod_out.png", 300, colour);
    return true;
}
