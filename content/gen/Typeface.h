#pragma once
#include <string>
#include <vector>

#include <ft2build.h>
#include FT_FREETYPE_H

namespace contentgen {

// One rendered glyph: a coverage bitmap placed relative to the pen on the baseline.
struct GlyphImage {
    int width = 0;
    int height = 0;
    int left = 0;     // from the pen to the bitmap's left edge
    int top = 0;      // from the baseline up to the bitmap's top edge
    int advance = 0;  // pen movement, pixels
    std::vector<unsigned char> coverage;  // width x height bytes, rows top to bottom
};

// The FreeType library handle, for the lifetime of the generator run.
class FontLibrary {
public:
    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;
    FT_Library get() const { return m_library; }

private:
    FT_Library m_library = nullptr;
};

// A font file opened at one pixel size at a time.
class Typeface {
public:
    explicit Typeface(const FontLibrary& library) : m_library(library.get()) {}
    ~Typeface();
    Typeface(const Typeface&) = delete;
    Typeface& operator=(const Typeface&) = delete;

    bool open(const std::string& path, std::string& error);
    std::string name() const;
    bool hasGlyph(char32_t c) const;
    void setPixelSize(int pixels);
    int ascender() const;    // at the present size, pixels
    int lineHeight() const;

    // Renders c at the present size. With rimRadius > 0 the glyph grows by a rim of that many
    // pixels all round (the glyph and its stroke, merged). widthScale narrows (below 1) or widens
    // the glyph and its advance before the rim is added.
    bool render(char32_t c, int rimRadius, GlyphImage& image, double widthScale = 1.0) const;

private:
    FT_Library m_library;
    FT_Face m_face = nullptr;
};

}  // namespace contentgen
