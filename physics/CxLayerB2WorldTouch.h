#pragma once
#include "engine/Math.h"
#include "physics/CxLayerB2World.h"

// The world layer with touch grabbing: a finger that lands on a grabbable dynamic body pulls it
// through a mouse joint until the finger lifts. One finger at a time.
class CxLayerB2WorldTouch : public CxLayerB2World {
public:
    static CxLayerB2WorldTouch* create();

    // Starts claiming touches.
    void onEnter() override;

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;

    // Forgets the touch joint when Box2D destroys it together with its body.
    void onB2_SayGoodbye(b2Joint* joint) override;
    using CxLayerB2World::onB2_SayGoodbye;

    // Releases the held body: clears its bullet flag unless it is a bullet by nature, destroys the joint.
    virtual void destroyTouchJoint();

    b2MouseJoint* m_touchJoint = nullptr;  // the joint of the finger now holding a body
    engine::Vec2 m_touchPos;               // the holding finger, layer units
    b2Body* m_groundBody = nullptr;        // static, at the origin: the first body of every mouse joint

protected:
    CxLayerB2WorldTouch();
};
