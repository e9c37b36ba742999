/*
 * Checks a motor-driven barrier: a dynamic frame joined to a fixture-less static pivot, held still
 * for 3.5 s, then turned slowly until judging begins. SetUp places a fresh mixer in a new world
 * for each test. One test feeds ticks straight to the mixer to pin down its timing, while another
 * plays whole frames, so that the solver's motion and the sprite's rotation are covered as well.
 */
#include <gtest/gtest.h>

#include "physics/CxBarrierMixer.h"
#include "physics/CxLayerB2World.h"
#include "tests/physics/PhysicsTestHost.h"

namespace {

// One full turn in 50 s, in radians per second: 2π / 50 = 0.12566371.
constexpr float kTurningSpeed = 0.12566371f;

class CxBarrierMixerTest : public ::testing::Test {
protected:
    void SetUp() override {
        layer = CxLayerB2World::create();
        ui.scene->addChild(layer);
        mixer = CxBarrierMixer::create();
        ASSERT_NE(mixer, nullptr);
        EXPECT_EQ(mixer->m_elapsed, 0.0f);
        EXPECT_EQ(mixer->m_motorJoint, nullptr);
        ASSERT_TRUE(mixer->setup(layer, 0.5f, -1.2f, 10.0f, engine::Color3B::WHITE));
        ASSERT_NE(mixer->m_motorJoint, nullptr);
    }

    // One frame as the game layer plays it: step, transforms, ticks.
    void playFrames(int frames) {
        for (int i = 0; i < frames; ++i) {
            // The step comes first, so a motor speed set by a tick acts from the next frame's
            // step, and the sprite copies the angle that was just solved.
            layer->m_world->Step(1.0f / 60, 8, 3);
            layer->callBodys_updateTransformByBody();
            layer->callBodys_updateOnTick(1.0f / 60);
        }
    }

    phystest::PhysicsTestHost ui;
    CxLayerB2World* layer = nullptr;
    CxBarrierMixer* mixer = nullptr;
};

TEST_F(CxBarrierMixerTest, TheFrameHangsOnAMotorOverAFixedPivot) {
    b2RevoluteJoint* joint = mixer->m_motorJoint;
    b2Body* pivot = joint->GetBodyA();
    b2Body* frame = joint->GetBodyB();
    EXPECT_EQ(frame, mixer->m_body);
    EXPECT_EQ(pivot->GetType(), b2_staticBody);
    EXPECT_EQ(pivot->GetFixtureList(), nullptr);
    EXPECT_EQ(pivot->GetPosition(), b2Vec2(0.5f, -1.2f));
    EXPECT_EQ(pivot->GetAngle(), 0.0f);
    EXPECT_EQ(frame->GetType(), b2_dynamicBody);
    EXPECT_FALSE(frame->IsSleepingAllowed());
    EXPECT_EQ(frame->GetPosition(), b2Vec2(0.5f, -1.2f));
    EXPECT_NEAR(frame->GetAngle(), 10.0f * 0.017453292f, 1e-6);
    EXPECT_EQ(joint->GetLocalAnchorA(), b2Vec2(0, 0));
    EXPECT_EQ(joint->GetLocalAnchorB(), b2Vec2(0, 0));
    EXPECT_EQ(joint->GetReferenceAngle(), 0.0f);
    EXPECT_FALSE(joint->GetCollideConnected());
    EXPECT_FALSE(joint->IsLimitEnabled());
    EXPECT_TRUE(joint->IsMotorEnabled());
    // Enabled at speed 0 with a huge torque limit, the motor acts as a brake that holds the frame
    // in place until the start.
    EXPECT_EQ(joint->GetMotorSpeed(), 0.0f);
    EXPECT_EQ(joint->GetMaxMotorTorque(), 1.0e8f);
}

TEST_F(CxBarrierMixerTest, TheMotorStartsOnceAfterThreeAndAHalfSecondsOfTicks) {
    b2RevoluteJoint* joint = mixer->m_motorJoint;
    // Six ticks of 0.5 s make 3.0 s, still short of the start. 0.5 adds up without rounding in a
    // float, so m_elapsed can be compared exactly.
    for (int tick = 1; tick <= 6; ++tick) {
        mixer->updateOnTick(0.5f);
        EXPECT_EQ(joint->GetMotorSpeed(), 0.0f) << "tick " << tick;
    }
    mixer->updateOnTick(0.5f);  // 3.5 s
    EXPECT_FLOAT_EQ(joint->GetMotorSpeed(), kTurningSpeed);
    EXPECT_EQ(mixer->m_elapsed, 3.5f);

    joint->SetMotorSpeed(0.25f);  // the start is not repeated
    mixer->updateOnTick(0.5f);
    EXPECT_EQ(joint->GetMotorSpeed(), 0.25f);
    EXPECT_EQ(mixer->m_elapsed, 3.5f);

    mixer->onBeforeJudge();
    EXPECT_EQ(joint->GetMotorSpeed(), 0.0f);
    mixer->updateOnTick(10.0f);
    EXPECT_EQ(joint->GetMotorSpeed(), 0.0f);
}

TEST_F(CxBarrierMixerTest, TheFrameHoldsStillThenTurnsOnceIn50SecondsUntilJudged) {
    b2Body* frame = mixer->m_body;
    const float start = frame->GetAngle();
    playFrames(200);  // 3.33 s
    EXPECT_NEAR(frame->GetAngle(), start, 1e-3);
    EXPECT_EQ(mixer->m_motorJoint->GetMotorSpeed(), 0.0f);

    playFrames(10 + 600);  // past 3.5 s, then 10 s of turning
    // Ten seconds at this speed make about 1.257 rad, or 72 degrees. One frame turns about 0.002
    // rad, so the slack of 0.03 allows a start that comes a few frames late.
    EXPECT_NEAR(frame->GetAngle() - start, kTurningSpeed * 10.0f, 0.03f);
    EXPECT_NEAR(frame->GetAngularVelocity(), kTurningSpeed, 1e-3);
    EXPECT_NEAR(mixer->getRotation(), -frame->GetAngle() * 180.0f / b2_pi, 1e-3);

    mixer->onBeforeJudge();
    playFrames(5);
    const float judged = frame->GetAngle();
    playFrames(120);
    EXPECT_NEAR(frame->GetAngle(), judged, 1e-3);
}

}  // namespace
