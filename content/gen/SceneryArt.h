#pragma once
#include <string>

#include "content/gen/FrameCanvas.h"

namespace contentgen {

// Backgrounds (light, tinted at run time), the splash, and the title's picture buttons and
// question illustrations. False for a name it does not draw.
bool paintScenery(const FrameCanvas& canvas, const std::string& name);

}  // namespace contentgen
