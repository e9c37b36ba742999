// The tutorials: the colour of each stage's ground and background, by sub-index.
#include "stages/factories/CxStageFactory990.h"

// Indexed by position within the set, not by play order: stage 990004 takes entry 4, though its
// stage index is 114.
const engine::Color3B CxStageFactory990::s_groundColour[kStageCount] = {
    engine::Color3B(255, 200, 60),  engine::Color3B(0, 140, 255),   engine::Color3B(255, 120, 120),
    engine::Color3B(120, 255, 120), engine::Color3B(220, 160, 255), engine::Color3B(255, 180, 120),
    engine::Color3B(115, 255, 170)};

// Each tint is a paler match of the ground colour at the same position, with no channel lower: (0,
// 140, 255) goes with (140, 220, 255).
const engine::Color3B CxStageFactory990::s_backTint[kStageCount] = {
    engine::Color3B(255, 230, 140), engine::Color3B(140, 220, 255), engine::Color3B(255, 200, 200),
    engine::Color3B(200, 255, 200), engine::Color3B(245, 230, 255), engine::Color3B(255, 230, 180),
    engine::Color3B(180, 255, 230)};
