#pragma once
#include "engine/Action.h"

namespace ccx {

// An instant action that starts a count on a CCxLabelNumber target (runActionOfNumber); on any other
// target it does nothing.
class CCxActionCountNumber : public engine::ActionInstant {
public:
    static CCxActionCountNumber* create(float duration, float targetValue);

    CCxActionCountNumber* clone() const override;
    void execute() override;

    float m_duration = 0;
    float m_targetValue = 0;

protected:
    CCxActionCountNumber() = default;
};

}  // namespace ccx
