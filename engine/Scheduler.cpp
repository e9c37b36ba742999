/*
 * Advances actions, per-frame callbacks and timers once per step, and keeps the lists stable while
 * callbacks change them. During a step, removals only set a mark, new per-frame entries wait in a
 * separate list and new timers are flagged fresh. compact then drops the marked entries, merges
 * the waiting ones and clears the flags; outside a step, unscheduling calls it at once. Pausing
 * lives in its own set of targets, checked as each entry's turn comes.
 */
#include "engine/Scheduler.h"

#include "engine/ActionManager.h"

#include <algorithm>

#include "engine/Action.h"  // hasReached

namespace engine {

void Scheduler::insertUpdate(UpdateEntry entry) {
    // upper_bound finds the place after equal priorities: adding 5 to 0, 5, 9 puts it just before
    // 9, which keeps ties in registration order.
    auto pos = std::upper_bound(m_updates.begin(), m_updates.end(), entry.priority,
                                [](int p, const UpdateEntry& e) { return p < e.priority; });
    m_updates.insert(pos, std::move(entry));
}

void Scheduler::scheduleUpdateCallback(const void* target, int priority, bool paused, Callback callback) {
    for (auto* list : {&m_updates, &m_updatesAdded}) {
        for (UpdateEntry& e : *list) {
            // The first registration wins: a second call changes neither priority, callback nor
            // pause state.
            if (e.target == target && !e.removed) return;  // already scheduled
        }
    }
    if (paused) pauseTarget(target);
    UpdateEntry entry{target, priority, std::move(callback)};
    // Inserting into the sorted list now would shift the entries that update is walking by index.
    if (m_inStep) {
        m_updatesAdded.push_back(std::move(entry));
    } else {
        insertUpdate(std::move(entry));
    }
}

void Scheduler::unscheduleUpdate(const void* target) {
    for (auto* list : {&m_updates, &m_updatesAdded}) {
        for (UpdateEntry& e : *list) {
            if (e.target == target) e.removed = true;
        }
    }
    if (!m_inStep) compact();
}

void Scheduler::schedule(Callback callback, const void* target, float interval, unsigned repeat, float delay,
                         bool paused, const std::string& key) {
    if (paused) pauseTarget(target);
    for (TimerEntry& t : m_timers) {
        if (t.target == target && t.key == key && !t.removed) {
            t.callback = std::move(callback);
            t.interval = interval;
            t.repeat = repeat;
            t.delay = delay;
            t.elapsed = 0;
            t.fresh = m_inStep;
            return;
        }
    }
    TimerEntry t{target, key, std::move(callback), interval, repeat, delay};
    t.fresh = m_inStep;
    m_timers.push_back(std::move(t));
}

void Scheduler::scheduleOnce(Callback callback, const void* target, float delay, bool paused, const std::string& key) {
    schedule(std::move(callback), target, 0, 0, delay, paused, key);
}

void Scheduler::unschedule(const std::string& key, const void* target) {
    for (TimerEntry& t : m_timers) {
        if (t.target == target && t.key == key) t.removed = true;
    }
    if (!m_inStep) compact();
}

void Scheduler::unscheduleAllForTarget(const void* target) {
    for (TimerEntry& t : m_timers) {
        if (t.target == target) t.removed = true;
    }
    // This also compacts outside a step, so the timers marked above go with it.
    unscheduleUpdate(target);
    // Without this, a new object at the same address would start out paused.
    m_pausedTargets.erase(target);
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const {
    for (const TimerEntry& t : m_timers) {
        if (t.target == target && t.key == key && !t.removed) return true;
    }
    return false;
}

void Scheduler::pauseTarget(const void* target) {
    m_pausedTargets.insert(target);
}

void Scheduler::resumeTarget(const void* target) {
    m_pausedTargets.erase(target);
}

bool Scheduler::isTargetPaused(const void* target) const {
    return m_pausedTargets.count(target) != 0;
}

void Scheduler::update(float dt, ActionManager* actions) {
    m_inStep = true;
    if (actions) actions->update(dt);
    // Per-frame updates. Entries are looked up by index: callbacks may add (to m_updatesAdded) or
    // remove (by marking) entries while we walk.
    for (size_t i = 0; i < m_updates.size(); ++i) {
        if (m_updates[i].removed || isTargetPaused(m_updates[i].target)) continue;
        Callback callback = m_updates[i].callback;  // the entry may be marked removed by the call
        callback(dt);
    }
    // Timers, in registration order. Timers added during this step are appended and marked fresh.
    for (size_t i = 0; i < m_timers.size(); ++i) {
        TimerEntry& t = m_timers[i];
        if (t.removed || t.fresh || isTargetPaused(t.target)) continue;
        t.elapsed += dt;
        const float due = t.delay > 0 ? t.delay : t.interval;
        if (!hasReached(t.elapsed, due)) continue;
        const float elapsed = static_cast<float>(t.elapsed);
        const bool last = t.repeat == 0;
        if (last) {
            // Marking before the call lets the callback schedule the same key again: schedule
            // skips marked entries and appends a new one.
            t.removed = true;
        } else {
            if (t.repeat != kRepeatForever) --t.repeat;
            // The excess carries over: with interval 0.5 and a step of 0.75 the callback gets 0.75
            // and 0.25 remains. A timer fires at most once per step, however long the step.
            t.elapsed -= due;
            t.delay = 0;
            // With no interval nothing is subtracted later, so the time would pile up across
            // firings unless cleared.
            if (t.interval <= 0) t.elapsed = 0;
        }
        Callback callback = t.callback;  // m_timers may grow during the call
        callback(elapsed);
    }
    m_inStep = false;
    compact();
}

void Scheduler::compact() {
    m_updates.erase(std::remove_if(m_updates.begin(), m_updates.end(), [](const UpdateEntry& e) { return e.removed; }),
                    m_updates.end());
    std::vector<UpdateEntry> added;
    added.swap(m_updatesAdded);
    for (UpdateEntry& e : added) {
        if (!e.removed) insertUpdate(std::move(e));
    }
    m_timers.erase(std::remove_if(m_timers.begin(), m_timers.end(), [](const TimerEntry& t) { return t.removed; }),
                   m_timers.end());
    for (TimerEntry& t : m_timers) t.fresh = false;
}

}  // namespace engine
