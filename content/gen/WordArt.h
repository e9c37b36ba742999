#pragma once
#include <string>

#include "content/gen/FrameCanvas.h"

namespace contentgen {

// Pictures made of words, in English or, on the "-ja" variants, Japanese: text pictures, stamps,
// word buttons and credit banners. False when the frame carries no words of the table.
bool paintWordPicture(const FrameCanvas& canvas, const std::string& name);

}  // namespace contentgen
