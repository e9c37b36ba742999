#pragma once
#include <string>

#include "content/gen/FrameCanvas.h"

namespace contentgen {

struct WordStyle {
    Rgb fill;
    Rgb rim;
    int rimPx;  // 0: no rim
};

// Lettering styles: dark-rimmed white words that read on any picture, and light words for pictures
// tinted at run time.
inline constexpr WordStyle kBoldWords = {{1, 1, 1}, {0.29, 0.19, 0.11}, 3};
inline constexpr WordStyle kTintWords = {{1, 1, 1}, {0.80, 0.80, 0.80}, 2};
inline constexpr WordStyle kInkWords = {{0.29, 0.19, 0.11}, {1, 1, 1}, 0};

// Sets UTF-8 text (lines split at '\n') centred in the box (frame coordinates), at the largest
// pixel size up to maxPx at which every line fits.
void drawWords(const FrameCanvas& canvas, const std::string& text, double bx, double by, double bw, double bh,
               const WordStyle& style, int maxPx);

}  // namespace contentgen
