#pragma once
#include <cstdint>
#include <vector>

#include "engine/Action.h"

namespace engine {

// Actions made of other actions. They retain their sub-actions and drive them through
// startWithTarget / update(t) / stop alone, from their own clock, so time left over by one
// sub-action flows into the next without drift. Null sub-actions given to create() are skipped, so an
// optional step may be passed as null.

// Runs its sub-actions one after another; duration = the sum. Each sub-action starts (capturing the
// node's values) when the sequence reaches it; one update may finish several, in order, and a
// sequence shorter than a step runs every sub-action in that step. Each instant runs exactly once per
// pass. When time moves backwards (under easing), the sub-action in progress follows it; finished
// ones keep their end values and later ones that had begun hold their start.
class Sequence : public ActionInterval {
public:
    template <typename... Actions>
    static Sequence* create(Actions... actions) {
        return createWithActions({actions...});
    }
    static Sequence* createWithActions(const std::vector<FiniteTimeAction*>& actions);
    ~Sequence() override;

    Sequence* clone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

protected:
    void updateFraction(double t) override;

private:
    enum class Phase : uint8_t { Waiting, Running, Finished };
    std::vector<FiniteTimeAction*> m_actions;
    std::vector<double> m_starts;  // seconds from the start of the sequence
    std::vector<Phase> m_phases;
};

// Runs its sub-actions together; duration = the longest. Shorter ones end early and keep their end
// values.
class Spawn : public ActionInterval {
public:
    template <typename... Actions>
    static Spawn* create(Actions... actions) {
        return createWithActions({actions...});
    }
    static Spawn* createWithActions(const std::vector<FiniteTimeAction*>& actions);
    ~Spawn() override;

    Spawn* clone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    std::vector<FiniteTimeAction*> m_actions;
    std::vector<bool> m_running;
};

// Runs `times` passes of an action; duration = times × its duration. Every pass restarts the action
// from the node's current state (stop, then start again), and time left over by one pass flows into
// the next. Zero times does nothing.
class Repeat : public ActionInterval {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned times);
    ~Repeat() override;

    Repeat* clone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

protected:
    void updateFraction(double t) override;

private:
    FiniteTimeAction* m_inner = nullptr;
    unsigned m_times = 0;
    unsigned m_pass = 0;  // passes completed
    bool m_innerRunning = false;
};

// Repeats an action for ever; never done. Time left over by one pass flows into the next. Only runs as
// a node's top-level action. An inner action of zero duration runs one pass per step; at most
// kMaxPassesPerStep passes end in one step, the rest of that step's time is dropped.
class RepeatForever : public Action {
public:
    static constexpr unsigned kMaxPassesPerStep = 100;

    static RepeatForever* create(FiniteTimeAction* action);
    ~RepeatForever() override;

    RepeatForever* clone() const override;
    bool isDone() const override { return false; }
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;

private:
    FiniteTimeAction* m_inner = nullptr;
    double m_passElapsed = 0;
};

}  // namespace engine
