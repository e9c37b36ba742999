/*
 * Makes one dynamic body at the origin, then moves it to its place and angle; the barrier itself
 * is the only picture, at z 100.
 */
#include "physics/CxBarrierDrawer.h"

#include "physics/data/BarrierPolygons.h"

CxBarrierDrawer* CxBarrierDrawer::create() {
    return initEmpty(new (std::nothrow) CxBarrierDrawer());
}

bool CxBarrierDrawer::setup(CxLayerB2World* world, float x, float y, float angle, const engine::Color3B& colour) {
    b2Body* body = createPolygonBody(world, b2_dynamicBody, kPolygonsDrawer, 0.15f, 1.0f);
    placeBody(body, x, y, angle);
    addPictures(world, body, "ground_drawer_small.png", 100, nullptr, 0, colour);
    return true;
}
