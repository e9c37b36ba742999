/*
 * Creates, copies and runs the action that hands a duration and a target value to a number label.
 */
#include "ccx/CCxActionCountNumber.h"

#include "ccx/CCxLabelNumber.h"

namespace ccx {

CCxActionCountNumber* CCxActionCountNumber::create(float duration, float targetValue) {
    CCxActionCountNumber* action = new CCxActionCountNumber();
    action->m_duration = duration;
    action->m_targetValue = targetValue;
    action->autorelease();
    return action;
}

CCxActionCountNumber* CCxActionCountNumber::clone() const {
    return create(m_duration, m_targetValue);
}

void CCxActionCountNumber::execute() {
    // The cast gives null for a missing target as well as for another type, so both are ignored.
    if (auto* label = dynamic_cast<CCxLabelNumber*>(getTarget())) label->runActionOfNumber(m_duration, m_targetValue);
}

}  // namespace ccx
