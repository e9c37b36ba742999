/*
 * Builds one static body from the shelf's polygons, poses it, and puts the inner picture behind
 * the cartons and the outer one in front of them.
 */
#include "physics/CxBarrierShelf.h"

#include "physics/data/BarrierPolygons.h"

CxBarrierShelf* CxBarrierShelf::create() {
    return initEmpty(new (std::nothrow) CxBarrierShelf());
}

bool CxBarrierShelf::setup(CxLayerB2World* world, float x, float y, float angle, const engine::Color3B& colour) {
    b2Body* body = createPolygonBody(world, b2_staticBody, kPolygonsShelf, 0.15f, 1.0f);
    placeBody(body, x, y, angle);
    addPictures(world, body, "ground_shelf_in.png", 100, "ground_shelf_out.png", 300, colour);
    return true;
}
