/*
 * Hangs two dynamic bodies on a pair of pulley joints and paints each rope as a three-part line. A
 * scene builder makes the bodies first, then the joints that need them, then the draw node both
 * ropes share, and last the fixed pins where the ropes turn. Each tick compares the four moving
 * rope ends with those last drawn and repaints only on a difference. Physics works in metres;
 * points are scaled to pixels just before drawing.
 */
#include "physics/CxBarrierPulley.h"

#include <algorithm>

#include "engine/DrawNode.h"
#include "physics/CxLayerB2World.h"
#include "physics/CxPhysicsUnits.h"
#include "physics/data/BarrierPolygons.h"

namespace {

constexpr float kWireEdgeRadius = 4.0f;
constexpr float kWireCoreRadius = 2.0f;

engine::Vec2 toLayer(const b2Vec2& p) {
    return engine::Vec2(p.x * kPixelsPerMetre, p.y * kPixelsPerMetre);
}

}  // namespace

CxBarrierPulley* CxBarrierPulley::create() {
    return initEmpty(new (std::nothrow) CxBarrierPulley());
}

bool CxBarrierPulley::setup(CxLayerB2World* world, float x, float y, float angle, const engine::Color3B& colour) {
    setupSceneA(world, x, y, angle, colour);
    return true;
}

void CxBarrierPulley::setupSceneA(CxLayerB2World* world, float x, float y, float angle,
                                  const engine::Color3B& colour) {
    b2Body* plank = createPlate(world, this, b2Vec2(x - 0.9f, y - 4.5f), angle, colour, true);
    b2Body* gondola = createGondola(world, CxSpriteBody::create(), b2Vec2(x + 2.1f, y - 0.4f), angle, colour);
    for (float s : {-0.7f, 0.7f}) {
        // With ratio 1 the two parts of a rope keep their total length. They start at 4.39 m on
        // the plank side and 0.18 m on the gondola side (y + 0.5 to y + 0.32), so a plank sinking
        // 0.1 m leaves the gondola's anchors 0.08 m below their pins.
        b2PulleyJoint* joint = createPulleyJoint(world, plank, gondola, b2Vec2(x - 0.9f + s, y),
                                                 b2Vec2(x + 2.1f + s, y + 0.5f), b2Vec2(x - 0.9f + s, y - 4.39f),
                                                 b2Vec2(x + 2.1f + s, y + 0.32f));
        (s < 0 ? m_pulleyJointA : m_pulleyJointB) = joint;
    }
    createWireNode(world);
    // These repeat the joints' ground anchors: x - 0.9 and x + 2.1, each plus and minus 0.7.
    // Change both together, or the wires bend beside the pins.
    for (const b2Vec2& pin : {b2Vec2(x - 1.6f, y), b2Vec2(x + 1.4f, y + 0.5f), b2Vec2(x - 0.2f, y),
                              b2Vec2(x + 2.8f, y + 0.5f)}) {
        createPulleyPin(world, CxSpriteBody::create(), pin, angle, colour);
    }
}

void CxBarrierPulley::setupSceneB(CxLayerB2World* world, float x, float y, float angle,
                                  const engine::Color3B& colour) {
    b2Body* upper = createPlate(world, this, b2Vec2(x, y + 1.6f), angle, colour, false);
    b2Body* lower = createPlate(world, CxSpriteBody::create(), b2Vec2(x, y - 3.8f), angle, colour, false);
    for (float s : {-1.0f, 1.0f}) {
        // The lower pins lie 0.6 m farther out than the lower plank's anchors, so that part hangs
        // slanted, about 4.93 m long, against 0.14 m at the upper plank.
        b2PulleyJoint* joint = createPulleyJoint(world, upper, lower, b2Vec2(x + 1.8f * s, y + 1.85f),
                                                 b2Vec2(x + 2.4f * s, y + 1.2f), b2Vec2(x + 1.8f * s, y + 1.71f),
                                                 b2Vec2(x + 1.8f * s, y - 3.69f));
        (s < 0 ? m_pulleyJointA : m_pulleyJointB) = joint;
    }
    createWireNode(world);
    for (const b2Vec2& pin : {b2Vec2(x - 1.8f, y + 1.85f), b2Vec2(x - 2.4f, y + 1.2f), b2Vec2(x + 1.8f, y + 1.85f),
                              b2Vec2(x + 2.4f, y + 1.2f)}) {
        createPulleyPin(world, CxSpriteBody::create(), pin, angle, colour);
    }
}

// Only stores the colours: a wire already painted keeps its old ones until a rope end moves. Both
// start with zero alpha.
void CxBarrierPulley::setWireColor(const engine::Color4F& core, const engine::Color4F& edge) {
    m_wireColor = core;
    m_wireEdgeColor = edge;
}

b2Body* CxBarrierPulley::createPlate(CxLayerB2World* world, CxSpriteBody* sprite, b2Vec2 position, float angle,
                                     const engine::Color3B& colour, bool first) {
    b2Body* body = createPolygonBody(world, b2_dynamicBody, kPolygonsPulleyPlate, 0.15f, 1.5f);
    placeBody(body, position.x, position.y, angle);
    addPicture(world, sprite, body, first ? "ground_pulley_plate1.png" : "ground_pulley_plate2.png", 301, colour);
    return body;
}

b2Body* CxBarrierPulley::createGondola(CxLayerB2World* world, CxSpriteBody* sprite, b2Vec2 position, float angle,
                                       const engine::Color3B& colour) {
    b2Body* body = createPolygonBody(world, b2_dynamicBody, kPolygonsPulleyGondola, 0.2f, 8.0f);
    placeBody(body, position.x, position.y, angle);
    addPicture(world, sprite, body, "ground_pulley_gondola.png", 300, colour);
    return body;
}

b2Body* CxBarrierPulley::createPulleyPin(CxLayerB2World* world, CxSpriteBody* sprite, b2Vec2 position, float,
                                         const engine::Color3B& colour) {
    b2BodyDef bodyDef;
    bodyDef.position = position;
    // A default b2BodyDef is static, so the pin never moves and its density adds no mass.
    b2Body* body = world->m_world->CreateBody(&bodyDef);
    b2CircleShape circle;
    circle.m_radius = 0.1f;
    b2FixtureDef fixtureDef;
    fixtureDef.shape = &circle;
    fixtureDef.friction = 0.2f;
    fixtureDef.density = 1.0f;
    body->CreateFixture(&fixtureDef);
    // One picture lies far behind the wires (302) and one in front, so the ropes seem to run
    // through the pin.
    addPicture(world, sprite, body, "ground_prop_u.png", 100, colour);
    addPicture(world, CxSpriteBody::create(), body, "ground_prop_b.png", 303, colour);
    return body;
}

b2PulleyJoint* CxBarrierPulley::createPulleyJoint(CxLayerB2World* world, b2Body* bodyA, b2Body* bodyB,
                                                  const b2Vec2& groundA, const b2Vec2& groundB,
                                                  const b2Vec2& anchorA, const b2Vec2& anchorB) {
    b2PulleyJointDef def;
    // Initialize takes both rope lengths from the distances between the given world points, so the
    // bodies must already be placed.
    def.Initialize(bodyA, bodyB, groundA, groundB, anchorA, anchorB, 1.0f);
    return static_cast<b2PulleyJoint*>(world->m_world->CreateJoint(&def));
}

void CxBarrierPulley::createWireNode(CxLayerB2World* world) {
    m_wireNode = engine::DrawNode::create();
    // Forces a paint on the next tick even if nothing moves, since the new node is empty.
    m_wiresDrawn = false;
    if (m_wireNode) world->addChild(m_wireNode, 302);
}

void CxBarrierPulley::updateOnTick(float) {
    if (!m_wireNode || !m_pulleyJointA || !m_pulleyJointB) return;
    const b2Vec2 anchors[4] = {m_pulleyJointA->GetAnchorA(), m_pulleyJointA->GetAnchorB(),
                               m_pulleyJointB->GetAnchorA(), m_pulleyJointB->GetAnchorB()};
    // Until the first paint `moved` is already true, so the loop short-circuits and m_drawnAnchors
    // is not read before it is filled.
    bool moved = !m_wiresDrawn;
    for (int i = 0; i < 4; ++i) moved = moved || anchors[i] != m_drawnAnchors[i];
    if (!moved) return;
    std::copy(anchors, anchors + 4, m_drawnAnchors);
    m_wiresDrawn = true;
    // The node keeps what was drawn before, and both ropes share it, so both are painted again
    // after clearing.
    m_wireNode->clear();
    updateDrawWire(m_pulleyJointA);
    updateDrawWire(m_pulleyJointB);
}

void CxBarrierPulley::updateDrawWire(b2PulleyJoint* joint) {
    if (!m_wireNode || !joint) return;
    const engine::Vec2 points[] = {toLayer(joint->GetAnchorA()), toLayer(joint->GetGroundAnchorA()),
                                   toLayer(joint->GetGroundAnchorB()), toLayer(joint->GetAnchorB())};
    // All edges go down before any core, or the edge of one part would cover the core of its
    // neighbour at a bend.
    for (int i = 0; i < 3; ++i) m_wireNode->drawSegment(points[i], points[i + 1], kWireEdgeRadius, m_wireEdgeColor);
    for (int i = 0; i < 3; ++i) m_wireNode->drawSegment(points[i], points[i + 1], kWireCoreRadius, m_wireColor);
}
