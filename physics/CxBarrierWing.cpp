#include "physics/CxBarrierWing.h"

#include "physics/CxLayerB2World.h"
#include "physics/CxPhysicsUnits.h"
#include "physics/data/BarrierPolygons.h"

namespace {

// The cross's centre lies this far above its body origin.
constexpr float kCentreAbove = 0.4f;

}  // namespace

CxBarrierWing* CxBarrierWing::create() {
    return initEmpty(new (std::nothrow) CxBarrierWing());
}

bool CxBarrierWing::setup(CxLayerB2World* world, float x, float y, float angle, const engine::Color3B& colour) {
    b2Body* cross = createPolygonBody(world, b2_dynamicBody, kPolygonsWing, 0.15f, 1.0f);
    cross->SetAngularDamping(10.0f);
    placeBody(cross, x, y, angle);
    addPictures(world, cross, "ground_wing_h.png", 100, "ground_wing_v.png", 300, colour);

    // The pin stays upright: a picture of its own, bound to no body.
    if (CxSpriteBody* pin = CxSpriteBody::create()) {
        pin->initWithSpriteFrameName("ground_wing_pin.png");
        pin->setPosition(x * kPixelsPerMetre, y * kPixelsPerMetre);
        pin->setColor(colour);
        world->addChild(pin, 301);
    }

    b2BodyDef pivotDef;
    b2Body* pivot = world->m_world->CreateBody(&pivotDef);
    b2RevoluteJointDef joint;
    joint.Initialize(cross, pivot, b2Vec2(x, y + kCentreAbove));
    joint.collideConnected = false;
    world->m_world->CreateJoint(&joint);
    return true;
}
