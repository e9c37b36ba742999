#pragma once
#include <string>

#include "content/gen/FrameCanvas.h"

namespace contentgen {

// The how-to pages' diagrams: grabbing and flinging aliens, a plain box falling, the roof, the
// stars for few grabs, big, gum and ghost aliens. False for a name it does not draw.
bool paintHowto(const FrameCanvas& canvas, const std::string& name);

}  // namespace contentgen
