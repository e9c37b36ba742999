/*
 * Turns polygon tables in picture pixels into Box2D fixtures and ties sprites to the bodies. A
 * barrier's setup calls createPolygonBody, which makes a body at the origin and has addPolygons
 * convert a copy of the table and cut it into runs, one fixture each. placeBody then moves the
 * finished body, and addPictures binds the back and front sprites to it.
 */
#include "physics/CxBarrier.h"

#include <cmath>
#include <vector>

#include "physics/CxLayerB2World.h"
#include "physics/CxPhysicsUnits.h"
#include "physics/data/BarrierPolygons.h"

namespace {

// Box2D replaces a run without area by a 2 × 2 m box; such a run makes no fixture here.
bool spansArea(const b2Vec2* run, unsigned count) {
    // Each cross product is twice the area of a triangle with its corner at run[0]. For (0,0),
    // (1,0), (2,0) it is 0 and the run is dropped; for (0,0), (1,0), (0,1) it is 1 and the run is
    // kept.
    for (unsigned j = 1; j < count; ++j) {
        for (unsigned k = j + 1; k < count; ++k) {
            if (std::fabs(b2Cross(run[j] - run[0], run[k] - run[0])) > b2_linearSlop * b2_linearSlop) return true;
        }
    }
    return false;
}

}  // namespace

b2Vec2* CxBarrier::moveToBox2d(b2Vec2* vertices, unsigned count, float dx, float dy) {
    for (unsigned i = 0; i < count; ++i) {
        vertices[i].x += dx;
        vertices[i].y += dy;
    }
    return vertices;
}

b2Vec2 CxBarrier::getPointToBox2d(b2Vec2 point, float w, float h) {
    // In a 200 × 100 box the top-left corner (0, 0) becomes (-100, 50) before the scaling, and the
    // centre (100, 50) becomes (0, 0).
    return b2Vec2((point.x - w / 2) / kPixelsPerMetre, (h / 2 - point.y) / kPixelsPerMetre);
}

b2Vec2* CxBarrier::convertToBox2d(b2Vec2* vertices, unsigned count, float w, float h) {
    for (unsigned i = 0; i < count; ++i) vertices[i] = getPointToBox2d(vertices[i], w, h);
    return vertices;
}

void CxBarrier::createFixtureWithVertices(b2Vec2* vertices, unsigned count, unsigned perPolygon, b2Body* body,
                                          b2FixtureDef* def) {
    // Also keeps a run length of 0 from reaching the division below.
    if (perPolygon < 3 || perPolygon > b2_maxPolygonVertices) return;
    // Whole-number division drops the leftover: 10 vertices in runs of 4 give two fixtures.
    for (unsigned i = 0; i < count / perPolygon; ++i) {
        const b2Vec2* run = vertices + i * perPolygon;
        if (!spansArea(run, perPolygon)) continue;
        b2PolygonShape shape;
        shape.Set(run, static_cast<int32>(perPolygon));
        def->shape = &shape;
        // CreateFixture clones the shape, so a local one that ends with this pass is enough.
        body->CreateFixture(def);
    }
    // The last shape is gone by now; the caller's definition must not keep pointing at it.
    def->shape = nullptr;
}

b2Body* CxBarrier::createPolygonBody(CxLayerB2World* world, b2BodyType type, const BarrierPolygons& polygons,
                                     float friction, float density) {
    b2BodyDef bodyDef;
    bodyDef.type = type;
    b2Body* body = world->m_world->CreateBody(&bodyDef);
    addPolygons(body, polygons, friction, density, b2Vec2(0, 0));
    return body;
}

void CxBarrier::addPolygons(b2Body* body, const BarrierPolygons& polygons, float friction, float density,
                            const b2Vec2& offset) {
    // The conversion works in place, so it gets a copy and the shared table stays as authored for
    // the next barrier.
    std::vector<b2Vec2> vertices(polygons.vertices, polygons.vertices + polygons.count);
    // The shift is in pixels and has to come before the conversion; the offset is in metres and
    // has to come after it.
    if (polygons.shiftX != 0 || polygons.shiftY != 0) {
        moveToBox2d(vertices.data(), polygons.count, polygons.shiftX, polygons.shiftY);
    }
    convertToBox2d(vertices.data(), polygons.count, polygons.width, polygons.height);
    if (offset.x != 0 || offset.y != 0) moveToBox2d(vertices.data(), polygons.count, offset.x, offset.y);

    b2FixtureDef fixtureDef;
    fixtureDef.friction = friction;
    fixtureDef.density = density;
    fixtureDef.restitution = 0.0f;
    createFixtureWithVertices(vertices.data(), polygons.count, polygons.perPolygon, body, &fixtureDef);
}

void CxBarrier::placeBody(b2Body* body, float x, float y, float angle) {
    body->SetTransform(b2Vec2(x, y), angle * kDegreesToRadians);
}

void CxBarrier::addPicture(CxLayerB2World* world, CxSpriteBody* sprite, b2Body* body, const char* frame, int z,
                           const engine::Color3B& colour) {
    // With no sprite the body still exists and collides, only without this picture.
    if (!sprite) return;
    sprite->initWithSpriteFrameName(frame);
    sprite->setBody(body);
    sprite->setColor(colour);
    world->addSpriteBody(sprite, z);
}

void CxBarrier::addPictures(CxLayerB2World* world, b2Body* body, const char* back, int backZ, const char* front,
                            int frontZ, const engine::Color3B& colour) {
    addPicture(world, this, body, back, backZ, colour);
    // Without a front picture the barrier is a single sprite and frontZ is not used.
    if (!front) return;
    addPicture(world, CxSpriteBody::create(), body, front, frontZ, colour);
}
