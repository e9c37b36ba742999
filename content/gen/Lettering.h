#pragma once
#include <string>

#include "content/gen/Surface.h"
#include "content/gen/Typeface.h"

namespace contentgen {

// Width in pixels of a line of text set in face at its present size.
int textWidth(const Typeface& face, const std::u32string& text);

// Sets a line of text on the page with its pen starting at (x, baseline).
void drawText(Surface& page, const Typeface& face, const std::u32string& text, int x, int baseline, Rgb colour);

}  // namespace contentgen
