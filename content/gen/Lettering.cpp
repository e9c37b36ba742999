/*
 * Measures and draws one line of text with the same walk over its characters, so a width measured
 * first matches what drawText covers with the same face.
 */
#include "content/gen/Lettering.h"

namespace contentgen {

int textWidth(const Typeface& face, const std::u32string& text) {
    int width = 0;
    GlyphImage glyph;
    for (char32_t c : text) {
        if (face.render(c, 0, glyph)) width += glyph.advance;
    }
    return width;
}

void drawText(Surface& page, const Typeface& face, const std::u32string& text, int x, int baseline, Rgb colour) {
    GlyphImage glyph;
    for (char32_t c : text) {
        // A character that fails to render takes no space, just as in textWidth.
        if (!face.render(c, 0, glyph)) continue;
        page.blendMask(glyph.coverage.data(), glyph.width, glyph.height, glyph.width, x + glyph.left,
                       baseline - glyph.top, colour);
        x += glyph.advance;
    }
}

}  // namespace contentgen
