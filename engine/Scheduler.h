#pragma once
#include <climits>
#include <functional>
#include <string>
#include <unordered_set>
#include <vector>

namespace engine {

class ActionManager;

// Per-frame updates by priority, and timers. Targets are identified by address and are not retained:
// whoever schedules on a target unschedules when it goes (nodes do so on cleanup and destruction).
// Work registered during a step first advances in the next step.
class Scheduler {
public:
    using Callback = std::function<void(float)>;
    static constexpr unsigned kRepeatForever = UINT_MAX - 1;

    // Calls target->update(dt) every step, by ascending priority, ties in registration order.
    template <typename T>
    void scheduleUpdate(T* target, int priority, bool paused) {
        scheduleUpdateCallback(target, priority, paused, [target](float dt) { target->update(dt); });
    }
    void scheduleUpdateCallback(const void* target, int priority, bool paused, Callback callback);
    void unscheduleUpdate(const void* target);

    // A timer that first fires once `delay` seconds have accumulated, then every `interval` seconds,
    // `repeat` more times (kRepeatForever for ever). Scheduling a key that exists on the same target
    // replaces its timing.
    void schedule(Callback callback, const void* target, float interval, unsigned repeat, float delay, bool paused,
                  const std::string& key);
    // Fires once, on the first step where at least `delay` seconds have accumulated.
    void scheduleOnce(Callback callback, const void* target, float delay, bool paused, const std::string& key);
    void unschedule(const std::string& key, const void* target);
    void unscheduleAllForTarget(const void* target);
    bool isScheduled(const std::string& key, const void* target) const;

    // Entries of a paused target do not advance. Pausing is independent of registration: a target may
    // be paused before it schedules anything.
    void pauseTarget(const void* target);
    void resumeTarget(const void* target);
    bool isTargetPaused(const void* target) const;

    // One step: the actions (when given), then per-frame updates, then timers. Work registered
    // anywhere in the step, by an action too, first advances in the next step.
    void update(float dt, ActionManager* actions = nullptr);

private:
    struct UpdateEntry {
        const void* target;
        int priority;
        Callback callback;
        bool removed = false;
    };
    struct TimerEntry {
        const void* target;
        std::string key;
        Callback callback;
        float interval;
        unsigned repeat;  // remaining repeats after the first firing
        float delay;
        double elapsed = 0;  // double: a 20 s timer at 1/60 s must not fire a frame late
        bool removed = false;
        bool fresh = false;  // (re)scheduled during the current step: waits for the next one
    };

    void insertUpdate(UpdateEntry entry);
    void compact();

    std::vector<UpdateEntry> m_updates;  // sorted by priority, stable
    std::vector<UpdateEntry> m_updatesAdded;
    std::vector<TimerEntry> m_timers;  // in registration order
    std::unordered_set<const void*> m_pausedTargets;
    bool m_inStep = false;
};

}  // namespace engine
