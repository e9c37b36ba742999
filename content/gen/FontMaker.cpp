#include "content/gen/FontMaker.h"

#include "content/gen/ShelfPacker.h"
#include "content/gen/Surface.h"
#include "content/pack/FontFile.h"

#include <algorithm>
#include <fstream>

namespace contentgen {
namespace {

constexpr int kPadding = 2;
constexpr Rgb kFillColour = {1, 1, 1};        // tinted at run time
constexpr Rgb kOutlineColour = {0.12, 0.1, 0.08};  // shown as it is, under a fill font
// A halo glyph is a white rim with a thin dark edge round it: the white reads on dark backdrops, the
// edge on light and mid ones. The edge stays dark whatever light colour the halo is tinted.
constexpr int kHaloEdgePx = 3;

// The general font's digits are drawn narrower than its letters: the HUD's alien counter starts
// 80 units left of the window's right edge at the font's own size, and two digits must fit there.
constexpr double kTextDigitWidth = 0.8;

double widthScaleOf(const content::ManifestFont& font, char32_t c) {
    return font.glyphs == content::GlyphSet::Text && c >= U'0' && c <= U'9' ? kTextDigitWidth : 1.0;
}

// Rim of an outline or halo font of this size, in pixels (a halo's dark edge not included).
int outlineRim(int pixelSize) {
    return std::max(2, pixelSize / 16);
}

// Rim of an outline or halo font, in pixels (a halo's dark edge included).
int rimRadius(const content::ManifestFont& font) {
    if (font.style == content::GlyphStyle::Fill) return 0;
    const int rim = outlineRim(font.pixelSize);
    return font.style == content::GlyphStyle::Halo ? rim + kHaloEdgePx : rim;
}

// Digit fonts are laid as a fill over an outline of the same size at one place, a label's foot
// against the bottom of what it names. Their line keeps room below the face's descent for the
// outline's rim, the same in both, so the rim stays inside the line and the two layers stay aligned.
int lineFootRoom(const content::ManifestFont& font) {
    return font.glyphs == content::GlyphSet::Digits ? outlineRim(font.pixelSize) : 0;
}

struct Glyph {
    char32_t code;
    GlyphImage image;
    GlyphImage inner;  // a halo's white part, kHaloEdgePx inside the image on every side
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
        Glyph g{c, {}, {}};
        const int rim = rimRadius(font);
        const bool rendered = face->render(c, rim, g.image, widthScaleOf(font, c)) &&
                              (font.style != content::GlyphStyle::Halo ||
                               face->render(c, rim - kHaloEdgePx, g.inner, widthScaleOf(font, c)));
        if (rendered) glyphs.push_back(g);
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
    file.lineHeight = latin.lineHeight() + lineFootRoom(font);
    file.base = latin.ascender();
    file.scaleW = layout.width;
    file.scaleH = layout.height;
    file.pageFile = content::replaceExtension(font.name, ".png");
    Surface page(layout.width, layout.height);
    const bool halo = font.style == content::GlyphStyle::Halo;
    const Rgb colour = font.style == content::GlyphStyle::Fill ? kFillColour : kOutlineColour;
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const GlyphImage& im = glyphs[i].image;
        // An empty glyph (a space) has no rectangle: it sits at the page origin with no size.
        const PackPoint at = im.width > 0 && im.height > 0 ? layout.positions[i] : PackPoint();
        page.blendMask(im.coverage.data(), im.width, im.height, im.width, at.x, at.y, colour);
        const GlyphImage& in = glyphs[i].inner;
        if (halo && in.width > 0 && in.height > 0) {
            page.blendMask(in.coverage.data(), in.width, in.height, in.width, at.x + (in.left - im.left),
                           at.y + (im.top - in.top), kFillColour);
        }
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
