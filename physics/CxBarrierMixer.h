#pragma once
#include "physics/CxBarrier.h"

// A square frame turning on a fixed pivot, driven by a motor: it holds still for the first 3.5 s of
// ticks, then turns anticlockwise once in 50 s until the stage is judged.
class CxBarrierMixer : public CxBarrier {
public:
    static CxBarrierMixer* create();
    bool setup(CxLayerB2World* world, float x, float y, float angle, const engine::Color3B& colour) override;

    void updateOnTick(float dt) override;
    void onBeforeJudge() override;

    float m_elapsed = 0;                    // seconds of ticks, up to the start delay
    b2RevoluteJoint* m_motorJoint = nullptr;  // not owned

protected:
    CxBarrierMixer() = default;
};
