#pragma once
#include <string>

#include "content/gen/FrameCanvas.h"

namespace contentgen {

// Draws the picture of the named frame on its canvas. A frame no painter knows (a name added to
// the manifest before its recipe) gets a plain labelled card, and the result is false.
bool paintFrameArt(const FrameCanvas& canvas, const std::string& name);

}  // namespace contentgen
