/*
 * Builds a static trough and attaches four pictures to the one body. The barrier is the first
 * sprite and three more are created for the rest, since one sprite shows a single frame.
 */
#include "physics/CxBarrierV.h"

#include "physics/data/BarrierPolygons.h"

CxBarrierV* CxBarrierV::create() {
    return initEmpty(new (std::nothrow) CxBarrierV());
}

bool CxBarrierV::setup(CxLayerB2World* world, float x, float y, float angle, const engine::Color3B& colour) {
    b2Body* body = createPolygonBody(world, b2_staticBody, kPolygonsV, 0.15f, 1.0f);
    placeBody(body, x, y, angle);
    addPicture(world, this, body, "ground_v_u1.png", 100, colour);
    addPicture(world, CxSpriteBody::create(), body, "ground_v_u2.png", 100, colour);
    addPicture(world, CxSpriteBody::create(), body, "ground_v_b1.png", 300, colour);
    addPicture(world, CxSpriteBody::create(), body, "ground_v_b2.png", 300, colour);
    return true;
}
