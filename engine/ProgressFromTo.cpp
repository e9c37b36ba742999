/*
 * Interval action that blends two percentages by its progress and hands the result to a
 * ProgressTimer.
 */
#include "engine/ProgressFromTo.h"

#include "engine/ProgressTimer.h"

namespace engine {

ProgressFromTo* ProgressFromTo::create(float duration, float fromPercentage, float toPercentage) {
    ProgressFromTo* a = new ProgressFromTo();
    a->initWithDuration(duration);
    a->m_from = fromPercentage;
    a->m_to = toPercentage;
    a->autorelease();
    return a;
}

ProgressFromTo* ProgressFromTo::clone() const {
    return create(m_duration, m_from, m_to);
}

void ProgressFromTo::update(float t) {
    // From 20 to 80 at t = 0.25 this gives 15 + 20 = 35.
    if (auto* timer = dynamic_cast<ProgressTimer*>(m_target)) timer->setPercentage(m_from * (1 - t) + m_to * t);
}

}  // namespace engine
