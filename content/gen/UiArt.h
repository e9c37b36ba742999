#pragma once
#include <string>

#include "content/gen/FrameCanvas.h"

namespace contentgen {

// Interface pieces: panels, pins and cord, the judging gauge, the lens mask, stars, the padlock,
// stage boxes and the rack. False for a name it does not draw.
bool paintUiPiece(const FrameCanvas& canvas, const std::string& name);

// A five-pointed rank star, gold or (tinted pictures) white.
void drawStar(cairo_t* cr, double cx, double cy, double r, bool white);

}  // namespace contentgen
