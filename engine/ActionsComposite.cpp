/*
 * Combines actions into sequences, parallel groups and repeats that are themselves actions. Each
 * composite retains its sub-actions, starts them on its own target and drives them through
 * update() with a local fraction, giving update(1) before it stops one that has run its course.
 * Its own clock decides which sub-actions are due, so one long frame can complete several of them.
 * Because a sub-action may stop the whole composite from inside update(), flags and m_target are
 * kept so that no sub-action is stopped twice or touched again afterwards.
 */
#include "engine/ActionsComposite.h"

#include <algorithm>

namespace engine {

namespace {

std::vector<FiniteTimeAction*> retainedNonNull(const std::vector<FiniteTimeAction*>& actions) {
    std::vector<FiniteTimeAction*> kept;
    for (FiniteTimeAction* a : actions) {
        if (!a) continue;
        a->retain();
        kept.push_back(a);
    }
    return kept;
}

// Clones, for handing to createWithActions (which retains them).
std::vector<FiniteTimeAction*> clones(const std::vector<FiniteTimeAction*>& actions) {
    std::vector<FiniteTimeAction*> copies;
    // Copies come back autoreleased; the composite's own retain is what keeps them alive after the
    // pool drains.
    for (const FiniteTimeAction* a : actions) copies.push_back(a->clone());
    return copies;
}

void releaseAll(std::vector<FiniteTimeAction*>& actions) {
    for (FiniteTimeAction* a : actions) a->release();
    actions.clear();
}

// Local time of a sub-action of `duration` that began at `start`, as a fraction in [0, 1].
float localFraction(double now, double start, double duration) {
    // A zero duration counts as complete, which also avoids dividing by zero.
    return duration > 0 ? static_cast<float>(std::clamp((now - start) / duration, 0.0, 1.0)) : 1.0f;
}

}  // namespace

// --- Sequence

Sequence* Sequence::createWithActions(const std::vector<FiniteTimeAction*>& actions) {
    Sequence* s = new Sequence();
    s->m_actions = retainedNonNull(actions);
    double total = 0;
    for (FiniteTimeAction* a : s->m_actions) {
        // Each start is the sum of the durations before it: 0.5 s, an instant action and 1 s give
        // starts of 0, 0.5 and 0.5 and a total of 1.5 s.
        s->m_starts.push_back(total);
        total += a->getDuration();
    }
    s->m_phases.assign(s->m_actions.size(), Phase::Waiting);
    s->initWithDuration(static_cast<float>(total));
    s->autorelease();
    return s;
}

Sequence::~Sequence() {
    releaseAll(m_actions);
}

Sequence* Sequence::clone() const {
    return createWithActions(clones(m_actions));
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    std::fill(m_phases.begin(), m_phases.end(), Phase::Waiting);
}

void Sequence::stop() {
    for (size_t i = 0; i < m_actions.size(); ++i) {
        if (m_phases[i] != Phase::Running) continue;
        // Marked before the call, so a nested stop() skips this sub-action.
        m_phases[i] = Phase::Finished;
        m_actions[i]->stop();
    }
    ActionInterval::stop();
}

void Sequence::update(float t) {
    updateFraction(t);
}

void Sequence::updateFraction(double t) {
    const double now = t * m_duration;
    // Catches up in order. With durations of 0.5, 0 and 1 s, a first update at 0.8 s starts and
    // finishes the first two, then starts the third and gives it (0.8 - 0.5) / 1 = 0.3. Finished
    // phases are skipped, so an instant action fires once per start of the sequence.
    for (size_t i = 0; i < m_actions.size(); ++i) {
        if (m_phases[i] == Phase::Finished) continue;
        FiniteTimeAction* a = m_actions[i];
        const double start = m_starts[i];
        const double end = start + a->getDuration();
        // The t >= 1 test finishes the remaining sub-actions even if rounding leaves now a little
        // short of the last end.
        const bool finished = t >= 1 || hasReached(now, end);
        if (m_phases[i] == Phase::Waiting) {
            m_phases[i] = Phase::Running;
            a->startWithTarget(m_target);
        }
        if (!finished) {
            a->update(localFraction(now, start, a->getDuration()));
            return;
        }
        a->update(1);
        // The stop() that cleared m_target has already stopped this sub-action, because its phase
        // was still Running.
        if (!m_target) return;  // stopped from inside the sub-action
        m_phases[i] = Phase::Finished;
        a->stop();
    }
}

// --- Spawn

Spawn* Spawn::createWithActions(const std::vector<FiniteTimeAction*>& actions) {
    Spawn* s = new Spawn();
    s->m_actions = retainedNonNull(actions);
    float longest = 0;
    // The longest sub-action sets the length; shorter ones finish early and are then skipped
    // through their running flag.
    for (FiniteTimeAction* a : s->m_actions) longest = std::max(longest, a->getDuration());
    s->m_running.assign(s->m_actions.size(), false);
    s->initWithDuration(longest);
    s->autorelease();
    return s;
}

Spawn::~Spawn() {
    releaseAll(m_actions);
}

Spawn* Spawn::clone() const {
    return createWithActions(clones(m_actions));
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    for (size_t i = 0; i < m_actions.size(); ++i) {
        m_running[i] = true;
        m_actions[i]->startWithTarget(target);
    }
}

void Spawn::stop() {
    for (size_t i = 0; i < m_actions.size(); ++i) {
        if (!m_running[i]) continue;
        m_running[i] = false;
        m_actions[i]->stop();
    }
    ActionInterval::stop();
}

void Spawn::update(float t) {
    const double now = static_cast<double>(t) * m_duration;
    // A sub-action may stop the whole spawn from inside (by removing the node): stop() then clears
    // the running flags, so nothing more is touched.
    for (size_t i = 0; i < m_actions.size(); ++i) {
        if (!m_running[i]) continue;
        FiniteTimeAction* a = m_actions[i];
        const double d = a->getDuration();
        if (t < 1 && !hasReached(now, d)) {
            a->update(localFraction(now, 0, d));
            continue;
        }
        // Cleared before update(1), so if that call stops the spawn, stop() passes over this
        // sub-action and it is stopped just once, below.
        m_running[i] = false;
        a->update(1);
        a->stop();
    }
}

// --- Repeat

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
    if (!action) return nullptr;
    Repeat* r = new Repeat();
    action->retain();
    r->m_inner = action;
    r->m_times = times;
    // Multiplied in double and rounded to float once, which keeps the total close to the pass
    // starts computed in updateFraction().
    r->initWithDuration(static_cast<float>(static_cast<double>(action->getDuration()) * times));
    r->autorelease();
    return r;
}

Repeat::~Repeat() {
    safeRelease(m_inner);
}

Repeat* Repeat::clone() const {
    return create(m_inner->clone(), m_times);
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_pass = 0;
    m_innerRunning = false;
}

void Repeat::stop() {
    if (m_innerRunning) {
        m_innerRunning = false;
        m_inner->stop();
    }
    ActionInterval::stop();
}

void Repeat::update(float t) {
    updateFraction(t);
}

void Repeat::updateFraction(double t) {
    const double d = m_inner->getDuration();
    const double now = t * m_duration;
    // One update may cross several passes. With four passes of 0.25 s, going from 0.2 to 0.6 s
    // completes passes 0 and 1, then starts pass 2 and gives it 0.1 / 0.25 = 0.4. With zero times
    // the loop does not run and the inner action is never started.
    while (m_pass < m_times) {
        const double start = m_pass * d;
        if (!m_innerRunning) {
            m_innerRunning = true;
            m_inner->startWithTarget(m_target);
        }
        if (t < 1 && !hasReached(now, start + d)) {
            m_inner->update(localFraction(now, start, d));
            return;
        }
        m_inner->update(1);
        if (!m_target) return;  // stopped from inside the pass
        m_innerRunning = false;
        m_inner->stop();
        ++m_pass;
    }
}

// --- RepeatForever

RepeatForever* RepeatForever::create(FiniteTimeAction* action) {
    if (!action) return nullptr;
    RepeatForever* r = new RepeatForever();
    action->retain();
    r->m_inner = action;
    r->autorelease();
    return r;
}

RepeatForever::~RepeatForever() {
    safeRelease(m_inner);
}

RepeatForever* RepeatForever::clone() const {
    return create(m_inner->clone());
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    m_passElapsed = 0;
    m_inner->startWithTarget(target);
}

void RepeatForever::stop() {
    // The inner action runs for as long as a target is set, so a second stop() leaves it alone.
    if (m_target) m_inner->stop();
    Action::stop();
}

void RepeatForever::step(float dt) {
    const double d = m_inner->getDuration();
    // A zero-length inner action is always due again at once, so it gets a single pass per step;
    // otherwise it would use up the whole cap each frame.
    const unsigned maxPasses = d > 0 ? kMaxPassesPerStep : 1;
    m_passElapsed += dt;
    for (unsigned passes = 0; passes < maxPasses; ++passes) {
        if (!hasReached(m_passElapsed, d)) {
            m_inner->update(localFraction(m_passElapsed, 0, d));
            return;
        }
        m_inner->update(1);
        if (!m_target) return;  // stopped from inside the pass
        m_inner->stop();
        // Carries the surplus into the next pass so that loops do not drift: with a 0.5 s pass,
        // 0.6 s elapsed leaves 0.1 s, and the restarted action gets 0.2.
        m_passElapsed -= d;
        m_inner->startWithTarget(m_target);
    }
    // Reached once the allowed passes are used up. Dropping the remaining time keeps a very long
    // frame from leaving a backlog for later steps.
    m_passElapsed = 0;
}

}  // namespace engine
