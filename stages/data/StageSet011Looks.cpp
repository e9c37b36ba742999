// Set 11: the colours of each stage's background, by sub-index.
#include "stages/factories/CxStageFactory011.h"

// Gives each stage its background tint and particle colours from three parallel tables, so
// reordering stages means reordering all three: entry 3 is stage 11003 in each.
const engine::Color3B CxStageFactory011::s_backTint[kStageCount] = {
    engine::Color3B(80, 160, 0), engine::Color3B(100, 220, 255), engine::Color3B(255, 190, 180),
    engine::Color3B(255, 245, 80)};

const engine::Color4B CxStageFactory011::s_particleStart[kStageCount] = {
    engine::Color4B(100, 255, 0, 100), engine::Color4B(0, 240, 255, 100), engine::Color4B(255, 100, 0, 100),
    engine::Color4B(255, 200, 0, 160)};

// Alpha is 0 throughout, so particles fade out, from 160 at sub-index 3.
const engine::Color4B CxStageFactory011::s_particleEnd[kStageCount] = {
    engine::Color4B(120, 255, 120, 0), engine::Color4B(0, 100, 255, 0), engine::Color4B(255, 120, 120, 0),
    engine::Color4B(255, 220, 40, 0)};
