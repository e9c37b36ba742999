/*
 * Plays an interval action on bent time. The wrapper takes over the inner action's duration, and
 * each update hands ease(t) to the inner action in place of t, so a subclass supplies only the
 * curve. It holds one reference to the inner action from initWithAction until the destructor.
 */
#include "engine/ActionsEase.h"

#include <algorithm>
#include <cmath>

namespace engine {

// --- ActionEase

ActionEase::~ActionEase() {
    safeRelease(m_inner);
}

void ActionEase::initWithAction(ActionInterval* inner) {
    inner->retain();
    m_inner = inner;
    initWithDuration(inner->getDuration());
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_inner->startWithTarget(target);
}

void ActionEase::stop() {
    if (m_target) m_inner->stop();
    ActionInterval::stop();
}

void ActionEase::update(float t) {
    // From t = 1 on the curve is bypassed, so the inner action receives exactly 1 whatever ease()
    // would return.
    m_inner->update(t >= 1 ? 1.0f : ease(t));
}

// --- EaseIn, EaseOut

EaseIn* EaseIn::create(ActionInterval* action, float rate) {
    if (!action) return nullptr;
    EaseIn* e = new EaseIn();
    e->initWithAction(action);
    e->m_rate = rate;
    e->autorelease();
    return e;
}

EaseIn* EaseIn::clone() const {
    return create(m_inner->clone(), m_rate);
}

float EaseIn::ease(float t) const {
    return std::pow(t, m_rate);
}

EaseOut* EaseOut::create(ActionInterval* action, float rate) {
    if (!action) return nullptr;
    EaseOut* e = new EaseOut();
    e->initWithAction(action);
    e->m_rate = rate;
    e->autorelease();
    return e;
}

EaseOut* EaseOut::clone() const {
    return create(m_inner->clone(), m_rate);
}

float EaseOut::ease(float t) const {
    // With rate 2, t = 0.25 gives 0.5, where EaseIn gives 0.0625.
    return std::pow(t, 1 / m_rate);
}

// --- EaseBounceOut

EaseBounceOut* EaseBounceOut::create(ActionInterval* action) {
    if (!action) return nullptr;
    EaseBounceOut* e = new EaseBounceOut();
    e->initWithAction(action);
    e->autorelease();
    return e;
}

EaseBounceOut* EaseBounceOut::clone() const {
    return create(m_inner->clone());
}

float EaseBounceOut::curve(float t) {
    if (t >= 1) return 1;
    constexpr float k = 7.5625f;
    float v;
    if (t < 1 / 2.75f) {
        v = k * t * t;
    } else if (t < 2 / 2.75f) {
        // Centres the parabola on its piece: at the middle, 1.5 / 2.75, v is 0.75, and 0.5 / 2.75
        // to either side the square adds 0.25, which brings it to 1.
        t -= 1.5f / 2.75f;
        v = k * t * t + 0.75f;
    } else if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        v = k * t * t + 0.9375f;
    } else {
        t -= 2.625f / 2.75f;
        v = k * t * t + 0.984375f;
    }
    return std::min(v, kPeakCeiling);
}

float EaseBounceOut::ease(float t) const {
    return curve(t);
}

}  // namespace engine
