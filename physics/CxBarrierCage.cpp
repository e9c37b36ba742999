/*
 * Builds the cage from the top down: a fixed hanger, five links joined end to end by revolute
 * joints, and the cage hooked to the last link. A rope joint runs directly from hanger to cage
 * beside the chain and limits how far the two can part. The bodies are set in their rest positions
 * before they are joined, because the joints take their anchors from where the bodies are at that
 * moment.
 */
#include "physics/CxBarrierCage.h"

#include "physics/CxLayerB2World.h"
#include "physics/data/BarrierPolygons.h"

namespace {

constexpr int kLinkCount = 5;
constexpr float kLinkLength = 0.4f;
// How far the rope lets the cage's top hang below the hanging point.
constexpr float kRopeLength = 2.2f;

}  // namespace

CxBarrierCage* CxBarrierCage::create() {
    return initEmpty(new (std::nothrow) CxBarrierCage());
}

bool CxBarrierCage::setup(CxLayerB2World* world, float x, float y, float, const engine::Color3B& colour) {
    b2World* physics = world->m_world;
    // The hanging point: picture point (325, 50) of the cage's box.
    const b2Vec2 top(x + 0.05f, y + 4.3f);
    // The links add up to 5 × 0.4 = 2 m, so with y = 0 the hanging point is at 4.3 and the cage's
    // top at 2.3.
    const b2Vec2 cageTop(top.x, top.y - kLinkCount * kLinkLength);

    b2Body* cage = createPolygonBody(world, b2_dynamicBody, kPolygonsCage, 0.15f, 1.0f);
    // Must come before the hook and the rope, which turn world points into points on the cage.
    placeBody(cage, x, y, 0.0f);
    addPictures(world, cage, "ground_cage_in.png", 100, "ground_cage_out.png", 310, colour);

    b2BodyDef hangerDef;
    // A body definition is static by default, so the hanger does not move.
    b2Body* hanger = physics->CreateBody(&hangerDef);
    b2EdgeShape edge;
    edge.SetTwoSided(b2Vec2(top.x - 0.03f, top.y + 0.02f), b2Vec2(top.x + 0.03f, top.y - 0.02f));
    hanger->CreateFixture(&edge, 0.0f);

    b2Body* previous = hanger;
    for (int i = 0; i < kLinkCount; ++i) {
        b2BodyDef linkDef;
        linkDef.type = b2_dynamicBody;
        // The centre of link i: 0.2 m below the hanging point for the first and 1.8 m for the
        // last, whose lower end then meets the cage's top.
        linkDef.position.Set(top.x, top.y - kLinkLength / 2 - kLinkLength * i);
        b2Body* link = physics->CreateBody(&linkDef);
        b2PolygonShape box;
        box.SetAsBox(0.05f, kLinkLength / 2);
        b2FixtureDef linkFixture;
        linkFixture.shape = &box;
        linkFixture.friction = 0.2f;
        linkFixture.density = 10.0f;
        link->CreateFixture(&linkFixture);
        addPicture(world, CxSpriteBody::create(), link, "ground_cage_chain.png", 310 - i, colour);

        b2RevoluteJointDef joint;
        // The pivot is the upper end of this link, which is also the lower end of the one before.
        joint.Initialize(previous, link, b2Vec2(top.x, top.y - kLinkLength * i));
        joint.collideConnected = false;
        physics->CreateJoint(&joint);
        previous = link;
    }

    b2RevoluteJointDef hook;
    hook.Initialize(previous, cage, cageTop);
    hook.collideConnected = false;
    physics->CreateJoint(&hook);

    // A rope: no spring, any length up to its maximum.
    b2DistanceJointDef rope;
    rope.bodyA = hanger;
    rope.bodyB = cage;
    rope.localAnchorA = hanger->GetLocalPoint(top);
    rope.localAnchorB = cage->GetLocalPoint(cageTop);
    rope.length = b2Distance(top, cageTop);
    rope.minLength = 0.0f;
    // The rope starts at 2 m, so it has 0.2 m of slack before it holds the cage.
    rope.maxLength = kRopeLength;
    rope.stiffness = 0.0f;
    rope.damping = 0.0f;
    rope.collideConnected = false;
    physics->CreateJoint(&rope);
    return true;
}
