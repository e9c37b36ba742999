#pragma once
#include "engine/Ref.h"

namespace engine {

class Node;

// Base of every action. An action is started on a target, stepped by the action manager with each
// frame's dt, and stopped when done or when stopped early.
class Action : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    // A fresh deep copy, not started.
    virtual Action* clone() const = 0;
    virtual bool isDone() const;
    virtual void startWithTarget(Node* target);
    virtual void stop();
    // Advances by dt seconds.
    virtual void step(float dt) = 0;
    // Applies the action at time t in [0, 1].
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
    void setDuration(float d) { m_duration = d; }
    FiniteTimeAction* clone() const override = 0;

protected:
    float m_duration = 0;
};

// An action that runs over its duration. step() accumulates elapsed time; the action completes on the
// first step where the elapsed time reaches its duration and then applies exactly update(1).
// Composite actions hand the surplus of a finished sub-action to the next one.
class ActionInterval : public FiniteTimeAction {
public:
    bool initWithDuration(float d);
    ActionInterval* clone() const override = 0;

    bool isDone() const override;
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    float getElapsed() const { return m_elapsed; }
    // Time by which the last step overshot the duration (0 while running).
    float getSurplus() const;

protected:
    float m_elapsed = 0;
    bool m_firstTick = true;
};

// An action that takes effect at once, on its first step.
class ActionInstant : public FiniteTimeAction {
public:
    ActionInstant* clone() const override = 0;
    bool isDone() const override { return m_done; }
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    // The instant's effect. Runs once per start.
    void update(float t) override;
    virtual void execute() {}

private:
    bool m_done = false;
};

}  // namespace engine
