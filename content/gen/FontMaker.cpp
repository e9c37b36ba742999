#include "content/gen/FontMaker.h"

#include "content/gen/ShelfPacker.h"
#include "content/gen/Surface.h"
#include "content/pack/FontFile.h"

#include <algorithm>
#include <fstream>

namespace contentgen {
namespace {

constexpr int kPadding = 2;
constexpr Rgb kFillColour = {1, 1, 1};        // tinted at run time (a halo too)
constexpr Rgb kOutlineColour = {0.12, 0.1, 0.08};  // shown as it is, under a fill font

// The general font's digits are drawn narrower than its letters: the HUD's alien counter starts
// 80 units left of the window's right edge at the font's own size, and two digits must fit there.
constexpr double kTextDigitWidth = 0.8;

double widthScaleOf(const content::ManifestFont& font, char32_t c) {
    return font.glyphs == content::GlyphSet::Text && c >= U'0' && c <= U'9' ? kTextDigitWidth : 1.0;
}

// Rim of an outline or halo font, in pixels.
int rimRadius(const content::ManifestFont& font) {
    return font.style == content::GlyphStyle::Fill ? 0 : std::max(2, font.pixelSize / 16);
}

struct Glyph {
    char32_t code;
    GlyphImage image;
};

}  // namespace

bool writeBitmapFont(const content::ManifestFont& font, Typeface& latin, Typeface* fallback,
                     const std::u32string& textGlyphs, const std::string& outDir, FontSummary& summary,
                     std::string& error) {
    summary = FontSummary();
    const std::u32string codes = font.glyphs == content::GlyphSet::Digits ? U"0123456789" : textGlyphs;
    latin.setPixelSize(font.pixelSize);
    if (fallback) fallback->setPixelSize(font.pixelSize);

    std::vector<Glyph> glyphs;
    for (char32_t c : codes) {
        const Typeface* face = latin.hasGlyph(c) ? &latin : fallback && fallback->hasGlyph(c) ? fallback : nullptr;
        if (!face) {
            if (fallback) summary.inNoFace.push_back(c);
            else ++summary.skippedWithoutFallback;
            continue;
        }
        Glyph g{c, {}};
        if (face->render(c, rimRadius(font), g.image, widthScaleOf(font, c))) glyphs.push_back(g);
        else summary.inNoFace.push_back(c);
    }

    std::vector<PackBox> boxes;
    for (const Glyph& g : glyphs) boxes.push_back({g.image.width, g.image.height});
    PackLayout layout;
    if (!packShelves(boxes, kPadding, layout)) {
        error = font.name + ": the glyphs do not fit on one " + std::to_string(kMaxPageSide) + " px page";
        return false;
    }

    content::FontFile file;
    file.face = latin.name();
    file.size = font.pixelSize;
    file.outline = rimRadius(font);
    file.lineHeight = latin.lineHeight();
    file.base = latin.ascender();
    file.scaleW = layout.width;
    file.scaleH = layout.height;
    file.pageFile = content::replaceExtension(font.name, ".png");
    Surface page(layout.width, layout.height);
    const Rgb colour = font.style == content::GlyphStyle::Outline ? kOutlineColour : kFillColour;
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const GlyphImage& im = glyphs[i].image;
        // An empty glyph (a space) has no rectangle: it sits at the page origin with no size.
        const PackPoint at = im.width > 0 && im.height > 0 ? layout.positions[i] : PackPoint();
        page.blendMask(im.coverage.data(), im.width, im.height, im.width, at.x, at.y, colour);
        file.glyphs.push_back({static_cast<int>(glyphs[i].code), at.x, at.y, im.width, im.height, im.left,
                               file.base - im.top, im.advance});
    }

    if (!page.writePng(outDir + "/" + file.pageFile)) {
        error = "cannot write " + outDir + "/" + file.pageFile;
        return false;
    }
    std::ofstream out(outDir + "/" + font.name, std::ios::binary);
    out << content::formatFontFile(file);
    if (!out.flush()) {
        error = "cannot write " + outDir + "/" + font.name;
        return false;
    }
    summary.glyphs = static_cast<int>(file.glyphs.size());
    summary.width = layout.width;
    summary.height = layout.height;
    return true;
}

}  // namespace contentgen
