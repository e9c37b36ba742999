/*
 * Builds an immovable slab from its polygon table, moves it to the requested pose, then hangs one
 * picture behind the cartons and one in front.
 */
#include "physics/CxBarrierGround500.h"

#include "physics/data/BarrierPolygons.h"

CxBarrierGround500* CxBarrierGround500::create() {
    return initEmpty(new (std::nothrow) CxBarrierGround500());
}

bool CxBarrierGround500::setup(CxLayerB2World* world, float x, float y, float angle, const engine::Color3B& colour) {
    b2Body* body = createPolygonBody(world, b2_staticBody, kPolygonsGround500, 0.2f, 1.0f);
    placeBody(body, x, y, angle);
    addPictures(world, body, "ground_500_u.png", 100, "ground_500_b.png", 300, colour);
    return true;
}
