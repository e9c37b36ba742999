/*
 * Sets lettering into a box on a frame's page. drawWords decodes and splits the text, shrinks the
 * pixel size until the measured lines fit, then draws them centred. The two typefaces carry the
 * current size as shared state, so setSize must run before anything is measured or rendered, and
 * both faces stay at the chosen size afterwards.
 */
#include "content/gen/Words.h"

#include "content/pack/Utf8.h"

#include <algorithm>
#include <vector>

namespace contentgen {
namespace {

constexpr int kMinPx = 8;
constexpr int kPxPerRimPx = 16;  // large words get a rim of at least px / 16

// With rimPx 3, px 80 gives max(3, 5) = 5 and px 40 gives max(3, 2) = 3.
int rimAt(const WordStyle& style, int px) { return style.rimPx > 0 ? std::max(style.rimPx, px / kPxPerRimPx) : 0; }

std::vector<std::u32string> splitLines(const std::u32string& text) {
    // Starting with one empty line means empty text still yields one line; a trailing newline adds
    // an empty one that takes up height.
    std::vector<std::u32string> lines(1);
    for (char32_t c : text) {
        if (c == U'\n') {
            lines.emplace_back();
        } else {
            lines.back() += c;
        }
    }
    return lines;
}

// Each character is set in the Latin face when it has the glyph, else in the CJK face; without a
// face for it the character is left out.
const Typeface* faceFor(char32_t c, const WordFaces& faces) {
    if (faces.latin.hasGlyph(c) || !faces.cjk || !faces.cjk->hasGlyph(c)) return &faces.latin;
    return faces.cjk;
}

void setSize(const WordFaces& faces, int px) {
    faces.latin.setPixelSize(px);
    if (faces.cjk) faces.cjk->setPixelSize(px);
}

int lineWidth(const WordFaces& faces, const std::u32string& line, int rim) {
    int width = 2 * rim;
    GlyphImage glyph;
    for (char32_t c : line) {
        if (faceFor(c, faces)->render(c, 0, glyph)) width += glyph.advance;
    }
    return width;
}

void drawLine(const FrameCanvas& canvas, const std::u32string& line, int x, int baseline, const WordStyle& style) {
    GlyphImage glyph;
    // The whole line's rims go down before its fills, so a glyph's rim can't cover the fill of the
    // glyph before it.
    for (int pass = style.rimPx > 0 ? 0 : 1; pass < 2; ++pass) {
        int pen = x;
        for (char32_t c : line) {
            if (!faceFor(c, canvas.faces)->render(c, pass == 0 ? style.rimPx : 0, glyph)) continue;
            canvas.page.blendMask(glyph.coverage.data(), glyph.width, glyph.height, glyph.width, pen + glyph.left,
                                  baseline - glyph.top, pass == 0 ? style.rim : style.fill);
            pen += glyph.advance;
        }
    }
}

}  // namespace

void drawWords(const FrameCanvas& canvas, const std::string& text, double bx, double by, double bw, double bh,
               const WordStyle& style, int maxPx) {
    const std::vector<std::u32string> lines = splitLines(content::decodeUtf8(text));
    const WordFaces& faces = canvas.faces;
    int px = maxPx;
    // The loop ends at kMinPx without a test, so text that fits at no larger size is set at 8 px
    // even if it passes the box.
    for (; px > kMinPx; --px) {
        setSize(faces, px);
        const int rim = rimAt(style, px);
        const bool fitsHigh = faces.latin.lineHeight() * static_cast<int>(lines.size()) + 2 * rim <= bh;
        const bool fitsWide = std::all_of(lines.begin(), lines.end(),
                                          [&](const std::u32string& l) { return lineWidth(faces, l, rim) <= bw; });
        if (fitsHigh && fitsWide) break;
    }
    // Needed when the loop ran out: px is then 8, but the faces were last set to 9.
    setSize(faces, px);
    WordStyle set = style;
    set.rimPx = rimAt(style, px);
    const int lineHeight = faces.latin.lineHeight();
    const int ascender = faces.latin.ascender();
    const int blockTop = static_cast<int>(by + (bh - lineHeight * static_cast<int>(lines.size())) / 2);
    // Centre on the glyphs' visual height: the ascender leaves room above capitals.
    const int lift = (lineHeight - ascender) / 3;
    for (size_t i = 0; i < lines.size(); ++i) {
        // Measured without the rim, which widens both sides alike and so leaves the centre where
        // it is.
        const int width = lineWidth(faces, lines[i], 0);
        const int x = canvas.x + static_cast<int>(bx + (bw - width) / 2);
        const int baseline = canvas.y + blockTop + static_cast<int>(i) * lineHeight + ascender + lift;
        drawLine(canvas, lines[i], x, baseline, set);
    }
}

}  // namespace contentgen
