#pragma once
#include <string>

#include "content/gen/FrameCanvas.h"

namespace contentgen {

// Carton pictures: the five plain boxes "char_box_n01".."n05" (light, tinted at run time), the
// alien boxes "char_box_e01".."e05" in their own colours with a lighter plate for the face, and
// the title cartons "tu_carton_*" and the how-to/ending box icons drawn from the same recipe.
void paintCarton(const FrameCanvas& canvas, const std::string& name);

// One box in the frame's coordinates: plain (variant 1..5, light greys) or alien (variant 1..5).
void drawPlainBox(cairo_t* cr, double x, double y, double w, double h, int variant);
void drawAlienBox(cairo_t* cr, double x, double y, double w, double h, int variant);

}  // namespace contentgen
