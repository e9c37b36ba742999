/*
 * Makes one dynamic body from its own polygon table, with friction 0.15 and density 1, then places
 * it and shows it with a single back picture.
 */
#include "physics/CxBarrierDrawerBig.h"

#include "physics/data/BarrierPolygons.h"

CxBarrierDrawerBig* CxBarrierDrawerBig::create() {
    return initEmpty(new (std::nothrow) CxBarrierDrawerBig());
}

bool CxBarrierDrawerBig::setup(CxLayerB2World* world, float x, float y, float angle, const engine::Color3B& colour) {
    b2Body* body = createPolygonBody(world, b2_dynamicBody, kPolygonsDrawerBig, 0.15f, 1.0f);
    placeBody(body, x, y, angle);
    addPictures(world, body, "ground_drawer_big.png", 100, nullptr, 0, colour);
    return true;
}
