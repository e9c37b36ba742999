#pragma once
#include "engine/Action.h"

namespace engine {

// Sets the percentage (0 to 100) of a ProgressTimer target linearly from `from` to `to`. Other
// targets are left alone.
class ProgressFromTo : public ActionInterval {
public:
    static ProgressFromTo* create(float duration, float fromPercentage, float toPercentage);
    ProgressFromTo* clone() const override;
    void update(float t) override;

private:
    float m_from = 0;
    float m_to = 100;
};

}  // namespace engine
