/*
 * Supplies the shared action behaviour: interval actions turn accumulated frame time into a
 * fraction for update(), instant ones fire once per start. Starting again resets the clock or done
 * flag, so an object can be reused.
 */
#include "engine/Action.h"

#include <algorithm>

namespace engine {

bool Action::isDone() const {
    return true;
}

void Action::startWithTarget(Node* target) {
    m_target = target;
}

void Action::stop() {
    m_target = nullptr;
}

void Action::update(float) {}

bool ActionInterval::initWithDuration(float d) {
    m_duration = std::max(0.0f, d);
    m_elapsed = 0;
    m_started = false;
    return true;
}

bool ActionInterval::isDone() const {
    return m_started && hasReached(m_elapsed, m_duration);
}

void ActionInterval::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    m_elapsed = 0;
    m_started = false;
}

void ActionInterval::step(float dt) {
    m_started = true;
    m_elapsed += dt;
    if (isDone()) {
        updateFraction(1);
    } else {
        // With dt of 0 or more, a zero duration finishes above and never reaches this division;
        // 0.5 s into 2 s gives 0.25.
        updateFraction(std::clamp(m_elapsed / m_duration, 0.0, 1.0));
    }
}

void ActionInterval::updateFraction(double t) {
    update(static_cast<float>(t));
}

void ActionInstant::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    m_done = false;
}

void ActionInstant::step(float) {
    if (m_done) return;
    m_done = true;
    update(1);
}

void ActionInstant::update(float) {
    execute();
}

}  // namespace engine
