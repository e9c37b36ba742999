#pragma once
#include "engine/Color.h"

// What a stage set may change on the play screen's HUD. The HUD layer implements it, so the stage
// sets reach the HUD without including the screens above them.
class CxStageHud {
public:
    virtual void setLabelColor(const engine::Color3B& colour) = 0;

protected:
    ~CxStageHud() = default;
};
