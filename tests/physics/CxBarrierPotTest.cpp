/*
 * Checks the pot barrier, whose hinged lid is a second body in the same world. SetUp builds one
 * pot and digs the lid and the hinge out of the layer's sprite list and the world's joint list, so
 * it depends on the order in which setup adds them. The tests then cover the lid's shape and
 * pictures, the hinge's settings, and the swing between its two limits.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "engine/SpriteFrameCache.h"
#include "physics/CxBarrierPot.h"
#include "physics/CxLayerB2World.h"
#include "tests/physics/PhysicsTestHost.h"

namespace {

class CxBarrierPotTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(ui.loadAtlases({"game_scene03.plist"})) << "content pack missing: set ZELLRUN_CONTENT_DIR";
        layer = CxLayerB2World::create();
        ui.scene->addChild(layer);
        pot = CxBarrierPot::create();
        ASSERT_NE(pot, nullptr);
        ASSERT_TRUE(pot->setup(layer, 0.3f, -1.0f, 0.0f, engine::Color3B(240, 80, 100)));
        ASSERT_EQ(layer->m_spriteBodies.size(), 4u);
        lid = layer->m_spriteBodies[2]->m_body;
        ASSERT_NE(lid, nullptr);
        ASSERT_NE(layer->m_world->GetJointList(), nullptr);
        // The cast does not check the joint's type; the hinge test below does that, along with the
        // joint being alone in the world.
        hinge = static_cast<b2RevoluteJoint*>(layer->m_world->GetJointList());
    }

    void step(int frames) {
        for (int i = 0; i < frames; ++i) {
            layer->m_world->Step(1.0f / 60, 8, 3);
            // The extremes are taken after each step and kept for the whole test, so a short
            // overshoot between two checks still counts.
            lowest = std::min(lowest, hinge->GetJointAngle());
            highest = std::max(highest, hinge->GetJointAngle());
        }
    }

    phystest::PhysicsTestHost ui;
    CxLayerB2World* layer = nullptr;
    CxBarrierPot* pot = nullptr;
    b2Body* lid = nullptr;
    b2RevoluteJoint* hinge = nullptr;
    float lowest = 0;
    float highest = 0;
};

TEST_F(CxBarrierPotTest, TheLidIsADarkerHeavyPlankOnTheWalls) {
    EXPECT_EQ(lid->GetType(), b2_dynamicBody);
    EXPECT_EQ(lid->GetPosition(), b2Vec2(0.3f, -1.0f));
    const auto fixtures = phystest::fixturesOf(lid);
    ASSERT_EQ(fixtures.size(), 1u);
    EXPECT_FLOAT_EQ(fixtures[0]->GetFriction(), 0.15f);
    EXPECT_FLOAT_EQ(fixtures[0]->GetDensity(), 45.0f);
    EXPECT_EQ(fixtures[0]->GetRestitution(), 0.0f);
    b2AABB box;
    fixtures[0]->GetShape()->ComputeAABB(&box, b2Transform(b2Vec2(0, 0), b2Rot(0)), 0);
    // The box includes the polygon's skin, so the radius is taken off again to get the core: 4.6 m
    // wide and 0.2 m thick, with its underside at 1.64.
    EXPECT_NEAR(box.lowerBound.x + b2_polygonRadius, -2.3f, 1e-5);
    EXPECT_NEAR(box.upperBound.x - b2_polygonRadius, 2.3f, 1e-5);
    EXPECT_NEAR(box.lowerBound.y + b2_polygonRadius, 1.64f, 1e-5);
    EXPECT_NEAR(box.upperBound.y - b2_polygonRadius, 1.84f, 1e-5);

    struct Picture {
        const char* frame;
        int z;
    };
    const Picture lidPictures[] = {{"ground_pod_stub_b.png", 101}, {"ground_pod_stub_u.png", 301}};
    for (int i = 0; i < 2; ++i) {
        CxSpriteBody* sprite = layer->m_spriteBodies[2 + i];
        EXPECT_EQ(sprite->m_body, lid);
        EXPECT_EQ(sprite->getLocalZOrder(), lidPictures[i].z);
        // The lid has 70 % of the pot's colour in each channel: 240, 80, 100 become 168, 56, 70.
        EXPECT_EQ(sprite->getColor(), engine::Color3B(168, 56, 70));
        EXPECT_EQ(sprite->getSpriteFrame(),
                  engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(lidPictures[i].frame));
    }
    EXPECT_EQ(CxSpriteBody::fromBody(lid), layer->m_spriteBodies[3]);
    EXPECT_EQ(layer->m_spriteBodies[1]->getColor(), engine::Color3B(240, 80, 100));
}

TEST_F(CxBarrierPotTest, TheHingeSitsAtTheLidsLeftEndWithA70DegreeLimit) {
    EXPECT_EQ(hinge->GetType(), e_revoluteJoint);
    EXPECT_EQ(hinge->GetNext(), nullptr);  // the only joint
    EXPECT_EQ(hinge->GetBodyA(), pot->m_body);
    EXPECT_EQ(hinge->GetBodyB(), lid);
    EXPECT_NEAR(hinge->GetAnchorA().x, 0.3f - 2.3f, 1e-5);
    EXPECT_NEAR(hinge->GetAnchorA().y, -1.0f + 1.64f, 1e-5);
    // Joined bodies do not collide by default in Box2D; the lid needs this contact to rest on the
    // pot's walls.
    EXPECT_TRUE(hinge->GetCollideConnected());
    EXPECT_TRUE(hinge->IsLimitEnabled());
    EXPECT_EQ(hinge->GetLowerLimit(), 0.0f);
    EXPECT_FLOAT_EQ(hinge->GetUpperLimit(), 1.2217305f);
    EXPECT_FALSE(hinge->IsMotorEnabled());
    EXPECT_EQ(hinge->GetReferenceAngle(), 0.0f);
}

TEST_F(CxBarrierPotTest, TheLidSwingsOpenNoFurtherThanTheLimitAndFallsBackShut) {
    step(120);
    EXPECT_NEAR(hinge->GetJointAngle(), 0.0f, 0.01f);  // rests on the walls

    // The hinge is at the left end, so a counterclockwise (positive) spin lifts the right end.
    lid->SetAngularVelocity(12.0f);
    step(45);
    const float slop = 2.0f * b2_angularSlop;
    EXPECT_GT(highest, 1.1f);
    // The solver lets a joint pass its limit slightly, so two angular slops, about 4 degrees, are
    // allowed beyond 70.
    EXPECT_LT(highest, 1.2217305f + slop);
    step(300);
    EXPECT_NEAR(hinge->GetJointAngle(), 0.0f, 0.01f);

    lid->SetAngularVelocity(-12.0f);  // slammed down: stays above its resting position
    step(60);
    EXPECT_GT(lowest, -slop);
}

}  // namespace
