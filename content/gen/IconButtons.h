#pragma once
#include <string>

#include "content/gen/FrameCanvas.h"

namespace contentgen {

// Round cardboard buttons with a white icon (back, share, pause, ranking, sound and music on and
// off, records, value mode) and the scroll tabs of the stage select. False for a name it does not
// draw.
bool paintIconButton(const FrameCanvas& canvas, const std::string& name);

}  // namespace contentgen
