#pragma once
#include <string>

#include "engine/Action.h"

namespace ccx {

// An instant action that plays a sound effect once through the audio manager (which applies the
// effects switch).
class CCxActionSound : public engine::ActionInstant {
public:
    static CCxActionSound* create(const char* soundFile);

    CCxActionSound* clone() const override;
    void execute() override;

    std::string m_soundFile;

protected:
    CCxActionSound() = default;
};

}  // namespace ccx
