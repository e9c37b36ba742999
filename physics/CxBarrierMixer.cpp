/*
 * Couples a dynamic frame to a static pivot through a motorised hinge. Setup leaves the motor
 * enabled at speed zero, which brakes the frame; the ticks then count up the delay and set the
 * turning speed once, and judging sets it back to zero.
 */
#include "physics/CxBarrierMixer.h"

#include "physics/CxLayerB2World.h"
#include "physics/data/BarrierPolygons.h"

namespace {

constexpr float kStartDelay = 3.5f;
// One turn in 50 seconds.
constexpr float kTurningSpeed = 0.12566371f;
constexpr float kMaxMotorTorque = 100000000.0f;

}  // namespace

CxBarrierMixer* CxBarrierMixer::create() {
    return initEmpty(new (std::nothrow) CxBarrierMixer());
}

bool CxBarrierMixer::setup(CxLayerB2World* world, float x, float y, float angle, const engine::Color3B& colour) {
    b2BodyDef pivotDef;
    b2Body* pivot = world->m_world->CreateBody(&pivotDef);
    placeBody(pivot, x, y, 0.0f);

    b2Body* frame = createPolygonBody(world, b2_dynamicBody, kPolygonsMixer, 0.15f, 1.0f);
    // A sleeping body would drop out of the simulation while the motor stands still.
    frame->SetSleepingAllowed(false);

    b2RevoluteJointDef motorDef;
    motorDef.bodyA = pivot;
    motorDef.bodyB = frame;
    motorDef.localAnchorA.Set(0.0f, 0.0f);
    motorDef.localAnchorB.Set(0.0f, 0.0f);
    motorDef.referenceAngle = 0.0f;
    motorDef.collideConnected = false;
    motorDef.enableLimit = false;
    motorDef.enableMotor = true;
    motorDef.motorSpeed = 0.0f;
    motorDef.maxMotorTorque = kMaxMotorTorque;
    m_motorJoint = static_cast<b2RevoluteJoint*>(world->m_world->CreateJoint(&motorDef));

    // The anchors are local to the bodies, so the frame may be posed after the joint exists.
    placeBody(frame, x, y, angle);
    addPictures(world, frame, "ground_mixer_in.png", 100, "ground_mixer_out.png", 300, colour);
    return true;
}

void CxBarrierMixer::updateOnTick(float dt) {
    // Past the delay the motor is left alone, so a later stop by onBeforeJudge lasts.
    if (m_elapsed >= kStartDelay) return;
    m_elapsed += dt;
    if (m_elapsed >= kStartDelay && m_motorJoint) m_motorJoint->SetMotorSpeed(kTurningSpeed);
}

void CxBarrierMixer::onBeforeJudge() {
    if (m_motorJoint) m_motorJoint->SetMotorSpeed(0.0f);
}
