/*
 * Turns characters of a font file into coverage bitmaps through FreeType, optionally narrowed and
 * thickened by a rim. A FontLibrary must outlive the Typeface objects made from it, since closing
 * the library also frees its faces. A Typeface is used in order: open, then setPixelSize, then the
 * metrics and render. In render the glyph's outline is scaled, copied and stroked, then both
 * shapes become bitmaps that are merged into one GlyphImage.
 */
#include "content/gen/Typeface.h"

#include <algorithm>
#include <cmath>

#include FT_GLYPH_H
#include FT_STROKER_H

namespace contentgen {
namespace {

// Converts a glyph to a bitmap glyph in place; false on failure (the glyph is then kept).
bool toBitmap(FT_Glyph& glyph) { return FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, 1) == 0; }

// Merges a bitmap glyph into image by taking the larger coverage; image already spans it.
void mergeBitmap(const FT_BitmapGlyph glyph, GlyphImage& image) {
    // Offsets are measured from the image's top-left corner, with top counting upwards: an image
    // top of 20 and a glyph top of 17 start the glyph at row 3.
    const FT_Bitmap& b = glyph->bitmap;
    const int dx = glyph->left - image.left;
    const int dy = image.top - glyph->top;
    for (unsigned row = 0; row < b.rows; ++row) {
        // A negative pitch stores the rows bottom to top.
        const unsigned char* source =
            b.pitch >= 0 ? b.buffer + row * b.pitch : b.buffer + (b.rows - 1 - row) * -b.pitch;
        for (unsigned col = 0; col < b.width; ++col) {
            unsigned char& dest = image.coverage[(dy + row) * image.width + dx + col];
            // Taking the maximum keeps soft edges from adding up where fill and rim overlap.
            dest = std::max(dest, source[col]);
        }
    }
}

// Sizes image to hold every bitmap glyph of the list.
void spanBitmaps(const std::vector<FT_BitmapGlyph>& glyphs, GlyphImage& image) {
    // The list must not be empty. Since y grows upwards here, bottom is the smaller value and the
    // height is top - bottom.
    int left = glyphs[0]->left, top = glyphs[0]->top;
    int right = left, bottom = top;
    for (const FT_BitmapGlyph g : glyphs) {
        left = std::min(left, g->left);
        top = std::max(top, g->top);
        right = std::max(right, g->left + static_cast<int>(g->bitmap.width));
        bottom = std::min(bottom, g->top - static_cast<int>(g->bitmap.rows));
    }
    image.left = left;
    image.top = top;
    image.width = right - left;
    image.height = top - bottom;
    image.coverage.assign(static_cast<size_t>(image.width) * image.height, 0);
}

}  // namespace

FontLibrary::FontLibrary() { FT_Init_FreeType(&m_library); }

FontLibrary::~FontLibrary() {
    if (m_library) FT_Done_FreeType(m_library);
}

Typeface::~Typeface() {
    if (m_face) FT_Done_Face(m_face);
}

bool Typeface::open(const std::string& path, std::string& error) {
    if (!m_library || FT_New_Face(m_library, path.c_str(), 0, &m_face) != 0) {
        // Keeps the destructor from closing a face that was never opened.
        m_face = nullptr;
        error = "cannot open font file " + path;
        return false;
    }
    return true;
}

std::string Typeface::name() const {
    std::string n = m_face->family_name ? m_face->family_name : "";
    if (m_face->style_name && std::string(m_face->style_name) != "Regular") n += std::string(" ") + m_face->style_name;
    return n;
}

// Index 0 is the font's missing-glyph shape, which render would draw for such a character.
bool Typeface::hasGlyph(char32_t c) const { return FT_Get_Char_Index(m_face, c) != 0; }

// A width of 0 tells FreeType to use the same value as the height.
void Typeface::setPixelSize(int pixels) { FT_Set_Pixel_Sizes(m_face, 0, pixels); }

// Metrics are in 1/64 pixel; adding 32 rounds to nearest, so 1000 (15.6 pixels) gives 16.
int Typeface::ascender() const { return static_cast<int>((m_face->size->metrics.ascender + 32) >> 6); }

int Typeface::lineHeight() const { return static_cast<int>((m_face->size->metrics.height + 32) >> 6); }

bool Typeface::render(char32_t c, int rimRadius, GlyphImage& image, double widthScale) const {
    image = GlyphImage();
    // Embedded bitmaps are refused because the scaling and stroking below need an outline.
    if (FT_Load_Glyph(m_face, FT_Get_Char_Index(m_face, c), FT_LOAD_NO_BITMAP) != 0) return false;
    image.advance = static_cast<int>(std::lround(m_face->glyph->advance.x * widthScale / 64.0));

    FT_Glyph fill = nullptr;
    if (FT_Get_Glyph(m_face->glyph, &fill) != 0) return false;
    if (widthScale != 1.0) {
        // The matrix is 16.16 fixed point: 0.8 becomes 52429. Only x is scaled, and before the
        // copy is taken, so the rim keeps an even thickness.
        FT_Matrix narrow = {static_cast<FT_Fixed>(std::lround(widthScale * 0x10000)), 0, 0, 0x10000};
        FT_Glyph_Transform(fill, &narrow, nullptr);
    }
    std::vector<FT_Glyph> parts{fill};
    if (rimRadius > 0) {
        FT_Glyph rim = nullptr;
        FT_Stroker stroker = nullptr;
        if (FT_Glyph_Copy(fill, &rim) == 0) parts.push_back(rim);
        if (rim && FT_Stroker_New(m_library, &stroker) == 0) {
            // The radius is in 1/64 pixel, so 3 pixels become 192.
            FT_Stroker_Set(stroker, rimRadius * 64, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
            // The last argument frees the unstroked copy and puts the stroke in its place in
            // parts. The stroke is only a band along the outline, so the fill is still needed for
            // the interior.
            FT_Glyph_Stroke(&parts.back(), stroker, 1);
            FT_Stroker_Done(stroker);
        }
    }
    bool ok = true;
    std::vector<FT_BitmapGlyph> bitmaps;
    for (FT_Glyph& g : parts) {
        // Conversion replaces the glyph inside parts, which still owns it; bitmaps merely borrows
        // the pointers, so merging has to finish before the release loop.
        ok = ok && toBitmap(g);
        if (ok) bitmaps.push_back(reinterpret_cast<FT_BitmapGlyph>(g));
    }
    if (ok) {
        spanBitmaps(bitmaps, image);
        for (const FT_BitmapGlyph b : bitmaps) mergeBitmap(b, image);
    }
    for (FT_Glyph g : parts) FT_Done_Glyph(g);
    return ok;
}

}  // namespace contentgen

