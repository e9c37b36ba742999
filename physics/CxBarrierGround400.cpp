/*
 * Makes a static slab that gravity and hits do not move, with friction 0.2, drawn as a back
 * picture at z 100 and a front one at z 300.
 */
#include "physics/CxBarrierGround400.h"

#include "physics/data/BarrierPolygons.h"

CxBarrierGround400* CxBarrierGround400::create() {
    return initEmpty(new (std::nothrow) CxBarrierGround400());
}

bool CxBarrierGround400::setup(CxLayerB2World* world, float x, float y, float angle, const engine::Color3B& colour) {
    b2Body* body = createPolygonBody(world, b2_staticBody, kPolygonsGround400, 0.2f, 1.0f);
    placeBody(body, x, y, angle);
    addPictures(world, body, "ground_400_u.png", 100, "ground_400_b.png", 300, colour);
    return true;
}
