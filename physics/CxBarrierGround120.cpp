/*
 * Makes a static body, so the density has no effect, and binds two pictures to it at z 100 and
 * 300, leaving room for cartons between them.
 */
#include "physics/CxBarrierGround120.h"

#include "physics/data/BarrierPolygons.h"

CxBarrierGround120* CxBarrierGround120::create() {
    return initEmpty(new (std::nothrow) CxBarrierGround120());
}

bool CxBarrierGround120::setup(CxLayerB2World* world, float x, float y, float angle, const engine::Color3B& colour) {
    b2Body* body = createPolygonBody(world, b2_staticBody, kPolygonsGround120, 0.2f, 1.0f);
    placeBody(body, x, y, angle);
    addPictures(world, body, "ground_120_u.png", 100, "ground_120_b.png", 300, colour);
    return true;
}
