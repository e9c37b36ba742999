#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// A TrueType font of the content pack, rasterised through FreeType. Sizes are in pixels, and labels
// draw one texture pixel per design unit, so a 32-point label is 32 design units tall per em.
//
// Names: a file name ending in ".ttf" or ".otf" is used as it is; any other name is looked up as
// "fonts/<name without spaces>.ttf" ("Droid Sans Mono" → "fonts/DroidSansMono.ttf"). Unknown names fall
// back to the default font, "fonts/DroidSansFallback.ttf". Glyphs are looked up in the named font, then
// in the default font (CJK text in a Latin font), then in the pack's Latin font "fonts/DroidSansMono.ttf"
// (the default font has CJK but no Latin letters, so Latin text under an unknown name still shows).
// Line metrics come from the first font of that chain.
class SystemFont {
public:
    static constexpr const char* DEFAULT_FONT_FILE = "fonts/DroidSansFallback.ttf";
    static constexpr const char* LATIN_FONT_FILE = "fonts/DroidSansMono.ttf";

    // The font for `name`, loaded once; null when neither it nor the default font can load (reported).
    static SystemFont* find(const std::string& name);

    // Line metrics of this font at `size`, in pixels.
    float lineHeight(float size) const;
    float ascender(float size) const;
    // The pen advance of `c` at `size`; 0 for a glyph no font has.
    float advance(char32_t c, float size) const;
    // Draws `c` with its origin (pen, baseline) at (penX, baselineY), in pixels from the top-left of an
    // 8-bit coverage buffer of width × height; overlapping coverage keeps the larger value.
    void drawGlyph(char32_t c, float size, float penX, float baselineY, std::vector<uint8_t>& pixels, int width,
                   int height) const;

    // Internal: the loaded faces (FT_Face) in lookup order, none twice.
    explicit SystemFont(std::vector<void*> faces) : m_faces(std::move(faces)) {}

private:
    // The first face holding `c` and its glyph index; null when none has it.
    void* faceFor(char32_t c, unsigned* glyphIndex) const;

    std::vector<void*> m_faces;
};

}  // namespace engine
