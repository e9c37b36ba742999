#pragma once
#include "engine/Action.h"

namespace engine {

// Remaps the time of an inner interval action (which may be a Sequence or a Spawn) through a curve
// that starts at 0 and reaches exactly 1 at t = 1. Duration = the inner action's.
class ActionEase : public ActionInterval {
public:
    ~ActionEase() override;
    ActionInterval* getInnerAction() const { return m_inner; }

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

protected:
    ActionEase() = default;
    void initWithAction(ActionInterval* inner);
    virtual float ease(float t) const = 0;

    ActionInterval* m_inner = nullptr;
};

// t^rate; the rate may be fractional.
class EaseIn : public ActionEase {
public:
    static EaseIn* create(ActionInterval* action, float rate);
    EaseIn* clone() const override;

protected:
    float ease(float t) const override;

private:
    float m_rate = 1;
};

// t^(1/rate); the rate may be fractional.
class EaseOut : public ActionEase {
public:
    static EaseOut* create(ActionInterval* action, float rate);
    EaseOut* clone() const override;

protected:
    float ease(float t) const override;

private:
    float m_rate = 1;
};

// The bounce-out curve: parabolic pieces of factor 7.5625 meeting at 1/2.75, 2/2.75 and 2.5/2.75.
// The curve touches 1 at each of those joins; there it is held at kPeakCeiling instead, so that the
// value is exactly 1 only at t = 1 and an eased Sequence runs its trailing sub-actions (a final
// CallFunc) once, at the very end, not at the first peak.
class EaseBounceOut : public ActionEase {
public:
    static constexpr float kPeakCeiling = 0.9999f;

    static EaseBounceOut* create(ActionInterval* action);
    EaseBounceOut* clone() const override;
    // The curve itself, for t in [0, 1].
    static float curve(float t);

protected:
    float ease(float t) const override;
};

}  // namespace engine
