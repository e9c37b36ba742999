#pragma once
#include "engine/Ref.h"

namespace engine {

class Node;

// Base of every action. An action is started on a target, stepped by the action manager with each
// frame's dt, and stopped when done or when stopped early.
class Action : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    // A fresh deep copy, not started, autoreleased like the result of create().
    virtual Action* clone() const = 0;
    virtual bool isDone() const;
    virtual void startWithTarget(Node* target);
    // Ends the action; afterwards getTarget() is null. Composites check that after every call into
    // a sub-action, because a callback may stop them (for example by removing the node with cleanup).
    virtual void stop();
    // Advances by dt seconds.
    virtual void step(float dt) = 0;
    // Applies the action at time t in [0, 1]. Interval actions are pure functions of t from the values
    // captured at start, so t may move backwards (under easing).
    virtual void update(float t);

    Node* getTarget() const { return m_target; }
    int getTag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

protected:
    Action() = default;

    Node* m_target = nullptr;
    int m_tag = kInvalidTag;
};

// An action with a duration.
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return m_duration; }
    FiniteTimeAction* clone() const override = 0;

protected:
    float m_duration = 0;
};

// Slack allowed when an elapsed time is compared with a point in time: dt and durations are floats
// (1/60 is not exact), and without it a 0.5 s delay could end a frame late. Relative to the point,
// at most kMaxTimeTolerance seconds.
constexpr double kTimeTolerance = 1e-6;
constexpr double kMaxTimeTolerance = 1e-5;

// True once `elapsed` has reached `point`, within the tolerance.
inline bool hasReached(double elapsed, double point) {
    const double slack = point * kTimeTolerance;
    return elapsed >= point - (slack < kMaxTimeTolerance ? slack : kMaxTimeTolerance);
}

// An action that runs over its duration. step() accumulates elapsed time (in double precision, so
// long actions keep frame accuracy) and applies the fraction elapsed / duration. The action completes
// on the first step where the elapsed time reaches its duration and then applies exactly update(1);
// a zero duration completes on the first step. Composites drive their sub-actions through update(t)
// alone, so surplus time is carried by the composite's own clock.
class ActionInterval : public FiniteTimeAction {
public:
    bool initWithDuration(float d);
    ActionInterval* clone() const override = 0;

    bool isDone() const override;
    void startWithTarget(Node* target) override;
    void step(float dt) override;

protected:
    // Receives the fraction computed by step() in double precision. The default hands it to
    // update(float); composites override it to keep the precision over long durations.
    virtual void updateFraction(double t);

private:
    double m_elapsed = 0;
    bool m_started = false;  // true after the first step
};

// An action that takes effect at once, on its first step (never inside runAction). Subclasses
// override execute(), or update(t) itself. Composites call update(1) exactly once per pass.
class ActionInstant : public FiniteTimeAction {
public:
    ActionInstant* clone() const override = 0;
    bool isDone() const override { return m_done; }
    void startWithTarget(Node* target) override;
    // The first step after a start applies update(1); later steps do nothing.
    void step(float dt) override;
    // Runs execute().
    void update(float t) override;
    virtual void execute() {}

private:
    bool m_done = false;
};

}  // namespace engine
