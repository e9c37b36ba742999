#pragma once
#include <string>

#include "content/gen/FrameCanvas.h"

namespace contentgen {

// The alien faces "cface_*" (eyes, mouth and marks from the sense of each name), drawn dark on
// transparent so they sit on any alien box.
void paintFace(const FrameCanvas& canvas, const std::string& name);

// The face of `name` ("cface_laugh001.png") centred at (cx, cy), at `scale` times the 64x56 face;
// false when no face has that name.
bool drawFace(cairo_t* cr, double cx, double cy, double scale, const std::string& name);

}  // namespace contentgen
