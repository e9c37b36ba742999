/*
 * Builds the tank as a single static body, then layers an inner picture at 100 and an outer one at
 * 300 so that cartons show between them.
 */
#include "physics/CxBarrierTank.h"

#include "physics/data/BarrierPolygons.h"

CxBarrierTank* CxBarrierTank::create() {
    return initEmpty(new (std::nothrow) CxBarrierTank());
}

bool CxBarrierTank::setup(CxLayerB2World* world, float x, float y, float angle, const engine::Color3B& colour) {
    b2Body* body = createPolygonBody(world, b2_staticBody, kPolygonsTank, 0.15f, 1.0f);
    placeBody(body, x, y, angle);
    addPictures(world, body, "ground_bottle_in.png", 100, "ground_bottle_out.png", 300, colour);
    return true;
}
