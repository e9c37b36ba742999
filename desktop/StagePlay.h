#pragma once
#include <string>

namespace desktop {

// Stage N (1 to the catalogue's count, in play order) as a bare play field, until the game scene
// exists: the stage's background and its game layer, settled and playing, as the running scene. The
// screen fields must be set (CCxUtilScreen). False with the reason in `error`.
bool showStage(int stage, std::string& error);

}  // namespace desktop
