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
    m_duration = d;
    m_elapsed = 0;
    m_firstTick = true;
    return true;
}

bool ActionInterval::isDone() const {
    return m_elapsed >= m_duration && !m_firstTick;
}

void ActionInterval::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    m_elapsed = 0;
    m_firstTick = true;
}

void ActionInterval::step(float dt) {
    if (m_firstTick) {
        m_firstTick = false;
        m_elapsed = 0;
    }
    m_elapsed += dt;
    const float t = m_duration > 0 ? std::min(1.0f, m_elapsed / m_duration) : 1.0f;
    update(m_elapsed >= m_duration ? 1.0f : t);
}

float ActionInterval::getSurplus() const {
    return m_elapsed > m_duration ? m_elapsed - m_duration : 0;
}

void ActionInstant::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    m_done = false;
}

void ActionInstant::step(float) {
    update(1);
}

void ActionInstant::update(float) {
    if (m_done) return;
    m_done = true;
    execute();
}

}  // namespace engine
