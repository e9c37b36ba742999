#pragma once
#include <string>

#include "content/gen/FrameCanvas.h"

namespace contentgen {

// The ending's pictures: the walking and sitting cat, the alien and its faces, the cartons, the
// exclamation mark, the twinkle and the truck. False for a name it does not draw.
bool paintEnding(const FrameCanvas& canvas, const std::string& name);

}  // namespace contentgen
