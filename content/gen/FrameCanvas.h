#pragma once
#include "content/gen/Surface.h"
#include "content/gen/Typeface.h"

namespace contentgen {

// The faces words are set in: each character in `latin` when it has the glyph, else in `cjk` (null
// when the CJK font is missing; such characters are then left out).
struct WordFaces {
    Typeface& latin;
    Typeface* cjk;
};

// The place of one frame on its atlas page. Painters draw with `cr`, which is already moved to the
// frame's top-left corner and clipped to its w x h rectangle; words go through drawWords.
struct FrameCanvas {
    Surface& page;
    cairo_t* cr;
    int x, y, w, h;   // on the page
    bool tinted;      // tinted at run time: drawn white/light
    bool japanese;    // the "-ja" variant of a localized atlas
    WordFaces& faces;
};

}  // namespace contentgen
