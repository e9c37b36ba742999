/*
 * Builds a static pole from its polygons and poses it before adding pictures; Box2D gives static
 * bodies no mass, so the density 2.0 does not affect motion.
 */
#include "physics/CxBarrierPole.h"

#include "physics/data/BarrierPolygons.h"

CxBarrierPole* CxBarrierPole::create() {
    return initEmpty(new (std::nothrow) CxBarrierPole());
}

bool CxBarrierPole::setup(CxLayerB2World* world, float x, float y, float angle, const engine::Color3B& colour) {
    b2Body* body = createPolygonBody(world, b2_staticBody, kPolygonsPole, 0.2f, 2.0f);
    placeBody(body, x, y, angle);
    addPictures(world, body, "ground_pole_u.png", 100, "ground_pole_b.png", 300, colour);
    return true;
}
