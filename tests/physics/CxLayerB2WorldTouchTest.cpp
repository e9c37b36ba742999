/*
 * Drives a touch layer over a Box2D world with simulated fingers and checks what gets grabbed. The
 * fixture builds a scene with the layer above a catch-all listener that counts the touches the
 * layer lets through. Tests put boxes into the layer's world, press at window points computed from
 * metres, then read the layer's joint pointer, the world's joint count and that counter together.
 * A held touch shows as a joint with the counter unchanged, a refused one as a raised counter.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "physics/CxLayerB2WorldTouch.h"
#include "physics/CxSpriteBody.h"
#include "tests/physics/PhysicsTestHost.h"

using engine::Vec2;

namespace {

// The layer sits where the stage sets put it, so touches go through a real conversion:
// world (x, y) metres shows at window design point (320 + 100x, 512 + 100y).
const Vec2 kLayerOrigin(320, 512);

// Inverse of the conversion the layer has to make: 100 design units per metre, offset by the
// layer's origin. World (1.2, 0.9) gives window (440, 602).
Vec2 screenOf(float x, float y) {
    return Vec2(kLayerOrigin.x + x * 100, kLayerOrigin.y + y * 100);
}

class CxLayerB2WorldTouchTest : public ::testing::Test {
protected:
    void SetUp() override {
        // `below` points at a live counter inside the host, so tests dereference it again after
        // each touch.
        below = ui.addCatchAllBelow();
        layer = CxLayerB2WorldTouch::create();
        ASSERT_NE(layer, nullptr);
        layer->setPosition(kLayerOrigin);
        ui.scene->addChild(layer);
        world = layer->m_world;
        world->SetGravity(b2Vec2(0, 0));  // bodies stay where they are put unless a finger pulls
    }

    // A 0.79 × 0.71 m box shown by a sprite body with the given flags (no sprite when `withSprite` is false).
    b2Body* addBox(b2BodyType type, float x, float y, bool grabbable, bool bullet = false, bool withSprite = true) {
        b2BodyDef def;
        def.type = type;
        def.position.Set(x, y);
        def.bullet = bullet;
        b2Body* body = world->CreateBody(&def);
        b2PolygonShape shape;
        // SetAsBox takes half extents, so the edges lie 0.395 m and 0.355 m from the centre. Area
        // 0.5609 at density 5 gives a mass of about 2.80 kg.
        shape.SetAsBox(0.395f, 0.355f);
        body->CreateFixture(&shape, 5.0f);
        if (withSprite) {
            CxSpriteBody* sprite = CxSpriteBody::create();
            sprite->setBody(body);
            sprite->m_isGrabbable = grabbable;
            // The sprite gets the same flag as the body because a grab turns on the body's own
            // flag, which then no longer tells whether it was a bullet before.
            sprite->m_isBullet = bullet;
            layer->addSpriteBody(sprite, 0);
        }
        return body;
    }

    phystest::PhysicsTestHost ui;
    int* below = nullptr;
    CxLayerB2WorldTouch* layer = nullptr;
    b2World* world = nullptr;
};

TEST_F(CxLayerB2WorldTouchTest, AFingerOnAGrabbableBodyHoldsItOnAMouseJoint) {
    b2Body* body = addBox(b2_dynamicBody, 1.0f, 1.0f, true);
    // Asleep on purpose, so that the IsAwake check below proves that the grab woke it.
    body->SetAwake(false);
    // Off centre but inside the box, which spans x 0.605 to 1.395 and y 0.645 to 1.355. The joint
    // must take the finger's point, not the body's centre.
    ui.down(screenOf(1.2f, 0.9f));

    ASSERT_NE(layer->m_touchJoint, nullptr);
    EXPECT_EQ(*below, 0);
    b2MouseJoint* joint = layer->m_touchJoint;
    EXPECT_EQ(joint->GetBodyA(), layer->m_groundBody);
    EXPECT_EQ(joint->GetBodyB(), body);
    EXPECT_FALSE(joint->GetCollideConnected());
    EXPECT_NEAR(joint->GetTarget().x, 1.2f, 1e-4);
    EXPECT_NEAR(joint->GetTarget().y, 0.9f, 1e-4);
    // m_touchPos is in layer units, not metres: 1.2 m is 120.
    EXPECT_NEAR(layer->m_touchPos.x, 120.0f, 1e-3);
    EXPECT_NEAR(layer->m_touchPos.y, 90.0f, 1e-3);
    // The force limit scales with mass, about 280 N for this box.
    EXPECT_FLOAT_EQ(joint->GetMaxForce(), 100.0f * body->GetMass());
    // 5 Hz with damping ratio 0.7 on the body's mass.
    const float omega = 2.0f * b2_pi * 5.0f;
    // Box2D's joint takes stiffness and damping rather than a frequency: k = mω² is about 2768 and
    // c = 2mζω about 123 here, with ω about 31.4.
    EXPECT_NEAR(joint->GetStiffness(), body->GetMass() * omega * omega, 1e-2);
    EXPECT_NEAR(joint->GetDamping(), 2.0f * body->GetMass() * 0.7f * omega, 1e-3);
    EXPECT_TRUE(body->IsBullet());
    EXPECT_TRUE(body->IsAwake());

    // Dragging moves the target; stepping the world pulls the body towards it.
    ui.move(screenOf(2.2f, 0.4f));
    // Read through the pointer saved before the move, so the existing joint is retargeted and not
    // replaced.
    EXPECT_NEAR(joint->GetTarget().x, 2.2f, 1e-4);
    EXPECT_NEAR(joint->GetTarget().y, 0.4f, 1e-4);
    EXPECT_NEAR(layer->m_touchPos.x, 220.0f, 1e-3);
    // Two simulated seconds, enough for the damped spring to settle within 5 cm.
    for (int i = 0; i < 120; ++i) world->Step(1.0f / 60, 8, 3);
    EXPECT_NEAR(joint->GetAnchorB().x, 2.2f, 0.05f);  // the grabbed point has followed the finger
    EXPECT_NEAR(joint->GetAnchorB().y, 0.4f, 0.05f);

    ui.up(screenOf(2.2f, 0.4f));
    EXPECT_EQ(layer->m_touchJoint, nullptr);
    EXPECT_EQ(world->GetJointCount(), 0);
    EXPECT_FALSE(body->IsBullet());
    EXPECT_EQ(*below, 0);
}

TEST_F(CxLayerB2WorldTouchTest, TouchesThatFindNothingToGrabPassThrough) {
    addBox(b2_staticBody, -2.0f, 2.0f, true);
    addBox(b2_kinematicBody, 0.0f, 2.0f, true);
    addBox(b2_dynamicBody, 2.0f, 2.0f, false);
    // The last two arguments are `bullet` and `withSprite`: this dynamic body has no sprite to say
    // that it may be grabbed.
    addBox(b2_dynamicBody, -2.0f, -2.0f, true, false, false);
    // The right edge is at 1 + 0.395 = 1.395, so a touch at 1.398 misses by 3 mm and one at 1.392
    // hits by 3 mm.
    addBox(b2_dynamicBody, 1.0f, -2.0f, true);
    struct Case {
        const char* what;
        Vec2 point;
    };
    const Case cases[] = {
        {"static body", screenOf(-2.0f, 2.0f)},
        {"kinematic body", screenOf(0.0f, 2.0f)},
        {"dynamic body, sprite not grabbable", screenOf(2.0f, 2.0f)},
        {"dynamic body without a sprite", screenOf(-2.0f, -2.0f)},
        {"empty space", screenOf(0.0f, 0.0f)},
        // Within the fattened bounding box and the skin, outside the polygon's core.
        {"just outside a grabbable box", screenOf(1.398f, -2.0f)},
    };
    int expectedBelow = 0;
    for (const Case& c : cases) {
        ui.down(c.point);
        ui.up(c.point);
        // The count must rise by exactly one per case, so a swallowed touch is reported under its
        // own label.
        EXPECT_EQ(*below, ++expectedBelow) << c.what;
        EXPECT_EQ(layer->m_touchJoint, nullptr) << c.what;
    }
    EXPECT_EQ(world->GetJointCount(), 0);

    ui.down(screenOf(1.392f, -2.0f));  // just inside the same box
    EXPECT_NE(layer->m_touchJoint, nullptr);
    EXPECT_EQ(*below, expectedBelow);
}

TEST_F(CxLayerB2WorldTouchTest, ASecondFingerIsRefusedWhileOneHolds) {
    b2Body* first = addBox(b2_dynamicBody, -1.0f, 0.0f, true);
    b2Body* second = addBox(b2_dynamicBody, 1.0f, 0.0f, true);
    ui.down(screenOf(-1.0f, 0.0f), 0);
    ASSERT_NE(layer->m_touchJoint, nullptr);
    b2MouseJoint* held = layer->m_touchJoint;

    ui.down(screenOf(1.0f, 0.0f), 1);
    // The refused finger goes on to the listener below instead of being swallowed.
    EXPECT_EQ(*below, 1);
    EXPECT_EQ(layer->m_touchJoint, held);
    EXPECT_EQ(layer->m_touchJoint->GetBodyB(), first);
    EXPECT_FALSE(second->IsBullet());
    EXPECT_EQ(world->GetJointCount(), 1);
    ui.up(screenOf(1.0f, 0.0f), 1);
    EXPECT_EQ(layer->m_touchJoint, held);  // the refused finger's release is not ours

    ui.cancel(screenOf(-1.0f, 0.0f), 0);  // a cancelled touch releases like a lifted one
    EXPECT_EQ(layer->m_touchJoint, nullptr);
    EXPECT_EQ(world->GetJointCount(), 0);
    // With the first hold gone, the finger refused earlier can grab, so a refusal leaves no
    // lasting state.
    ui.down(screenOf(1.0f, 0.0f), 1);
    ASSERT_NE(layer->m_touchJoint, nullptr);
    EXPECT_EQ(layer->m_touchJoint->GetBodyB(), second);
}

TEST_F(CxLayerB2WorldTouchTest, DestroyingTheHeldBodyEndsTheHold) {
    b2Body* body = addBox(b2_dynamicBody, 0.0f, 0.0f, true);
    ui.down(screenOf(0.0f, 0.0f));
    ASSERT_NE(layer->m_touchJoint, nullptr);

    CxSpriteBody* sprite = CxSpriteBody::fromBody(body);
    // The sprite lets go of the body first, so it holds no pointer to a destroyed body.
    sprite->setBody(nullptr);
    // Box2D destroys a body's joints along with it. The layer must clear its pointer at this
    // moment, or the move and release below would use a freed joint.
    world->DestroyBody(body);
    EXPECT_EQ(layer->m_touchJoint, nullptr);
    EXPECT_EQ(world->GetJointCount(), 0);

    ui.move(screenOf(1.0f, 1.0f));
    ui.up(screenOf(1.0f, 1.0f));
    EXPECT_EQ(layer->m_touchJoint, nullptr);
    EXPECT_EQ(*below, 0);
}

TEST_F(CxLayerB2WorldTouchTest, ReleaseKeepsTheBulletFlagOnlyOfBulletsByNature) {
    struct Case {
        bool bulletByNature;
        bool bulletAfterRelease;
    };
    for (const Case& c : {Case{true, true}, Case{false, false}}) {
        b2Body* body = addBox(b2_dynamicBody, 0.0f, 0.0f, true, c.bulletByNature);
        ui.down(screenOf(0.0f, 0.0f));
        ASSERT_NE(layer->m_touchJoint, nullptr);
        EXPECT_TRUE(body->IsBullet());
        ui.up(screenOf(0.0f, 0.0f));
        EXPECT_EQ(body->IsBullet(), c.bulletAfterRelease) << c.bulletByNature;
        // Both cases place their box at the origin, so the first is removed before the second is
        // made.
        CxSpriteBody::fromBody(body)->setBody(nullptr);
        world->DestroyBody(body);
    }
}

TEST_F(CxLayerB2WorldTouchTest, LeavingTheSceneGraphStopsGrabbing) {
    addBox(b2_dynamicBody, 0.0f, 0.0f, true);
    // Removal from the parent drops the scene's reference. This extra one keeps the layer and its
    // world alive until the release at the end.
    layer->retain();
    layer->removeFromParent();
    ui.scene->addChild(layer);  // entering again claims touches again
    ui.down(screenOf(0.0f, 0.0f));
    EXPECT_NE(layer->m_touchJoint, nullptr);
    ui.up(screenOf(0.0f, 0.0f));

    layer->removeFromParent();
    ui.down(screenOf(0.0f, 0.0f));
    EXPECT_EQ(layer->m_touchJoint, nullptr);
    // The box is still in the world, so the touch passes through because the layer has left the
    // scene, not for lack of a body.
    EXPECT_EQ(*below, 1);
    ui.up(screenOf(0.0f, 0.0f));
    layer->release();
}

}  // namespace
