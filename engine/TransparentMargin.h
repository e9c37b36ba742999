#pragma once
#include "engine/Math.h"

namespace engine {

class Image;

// The share of a rectangle of a picture (pixels, origin at the top-left, clamped to the picture)
// that is transparent margin: the area outside the bounding box of its visible pixels (alpha above 0)
// grown by the one-pixel border that a trimmed frame keeps for filtering. 0 when the visible pixels,
// with that border, reach every edge; 1 when nothing in the rectangle is visible.
double transparentMargin(const Image& image, const Rect& pixels);

}  // namespace engine
