/*
 * Decodes UTF-8 into code points and breaks them into lines of glyph indices with pen positions.
 * layoutText appends glyphs to a current line, tracking the last pen and the latest break point.
 * When the next glyph would overflow, the part before the break goes through LineBuilder::place
 * and the rest is carried into a new line, whose pens are measured afresh from 0.
 */
#include "engine/TextLayout.h"

namespace engine {

namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr size_t kNoBreak = static_cast<size_t>(-1);

struct LineBuilder {
    const std::u32string& text;
    const TextMetrics& metrics;

    // Distance between the origins of two neighbouring glyphs. A width is the sum of these plus
    // the last glyph's advance, so no kerning trails a line.
    float gap(char32_t previous, char32_t next) const {
        float kern = metrics.kerning ? metrics.kerning(previous, next) : 0.0f;
        return metrics.advance(previous) + kern + metrics.additionalKerning;
    }

    // Taken by value because trailing spaces are cut from the list. With advances of 10, no font
    // kerning and additionalKerning 1, "ab " becomes pens 0 and 11 with width 21.
    TextLine place(std::vector<size_t> glyphs) const {
        while (!glyphs.empty() && text[glyphs.back()] == U' ') glyphs.pop_back();
        TextLine line;
        float x = 0;
        for (size_t k = 0; k < glyphs.size(); ++k) {
            if (k > 0) x += gap(text[glyphs[k - 1]], text[glyphs[k]]);
            line.penX.push_back(x);
        }
        if (!glyphs.empty()) line.width = x + metrics.advance(text[glyphs.back()]);
        line.glyphs = std::move(glyphs);
        return line;
    }

    // The line's width with glyph i appended.
    float widthWith(const std::vector<size_t>& glyphs, float currentLastPen, size_t i) const {
        if (glyphs.empty()) return metrics.advance(text[i]);
        return currentLastPen + gap(text[glyphs.back()], text[i]) + metrics.advance(text[i]);
    }
};

}  // namespace

std::u32string decodeUtf8(const std::string& text) {
    std::u32string out;
    size_t i = 0;
    const size_t n = text.size();
    while (i < n) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        int extra = 0;
        char32_t c = 0;
        if (lead < 0x80) {
            c = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            extra = 1;
            c = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2;
            c = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3;
            c = lead & 0x07;
        } else {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        size_t k = 1;
        for (; k <= static_cast<size_t>(extra); ++k) {
            if (i + k >= n || (static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) break;
            c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        }
        // k counts the lead and the continuation bytes accepted so far, so the byte that broke the
        // sequence is decoded again as a lead: E2 82 41 gives U+FFFD, then 'A'.
        if (k <= static_cast<size_t>(extra)) {
            out.push_back(kReplacement);
            i += k;
            continue;
        }
        out.push_back(c);
        i += k;
    }
    return out;
}

bool isWideScript(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF);
}

std::vector<TextLine> layoutText(const std::u32string& text, const TextMetrics& metrics, float maxWidth) {
    std::vector<TextLine> lines;
    if (text.empty()) return lines;
    LineBuilder builder{text, metrics};

    std::vector<size_t> current;
    float lastPen = 0;          // pen of current.back()
    size_t breakAt = kNoBreak;  // where a wrapped line may start within `current`
    bool wrapped = false;       // `current` continues a wrapped line

    // Makes the carried glyphs the current line and rebuilds lastPen and breakAt, whose old values
    // were relative to the line just emitted.
    auto restart = [&](std::vector<size_t> glyphs) {
        size_t skip = 0;
        while (skip < glyphs.size() && text[glyphs[skip]] == U' ') ++skip;
        current.assign(glyphs.begin() + static_cast<std::ptrdiff_t>(skip), glyphs.end());
        TextLine placed = builder.place(current);
        lastPen = placed.penX.empty() ? 0 : placed.penX.back();
        breakAt = kNoBreak;
        for (size_t k = 0; k < current.size(); ++k) {
            char32_t c = text[current[k]];
            if (isWideScript(c) && k > 0) breakAt = k;
            if (c == U' ' || isWideScript(c)) breakAt = k + 1;
        }
    };

    for (size_t i = 0; i < text.size(); ++i) {
        const char32_t c = text[i];
        if (c == U'\n') {
            lines.push_back(builder.place(current));
            current.clear();
            lastPen = 0;
            breakAt = kNoBreak;
            wrapped = false;
            continue;
        }
        // wrapped is false after '\n', so indentation there survives.
        if (c == U' ' && current.empty() && wrapped) continue;
        // A space never forces a wrap, since place trims it at a line's end; the non-empty test
        // lets a single overwide glyph still be placed. With advance 10, no kerning and maxWidth
        // 30, "a bcd" overflows at c (20 + 10 + 10 = 40), so "a" is emitted and b is carried over.
        if (maxWidth > 0 && c != U' ' && !current.empty() && builder.widthWith(current, lastPen, i) > maxWidth) {
            std::vector<size_t> rest;
            // Without a break point, rest stays empty and the whole current line is emitted, which
            // splits a long word before glyph i.
            if (breakAt != kNoBreak && breakAt > 0) {
                rest.assign(current.begin() + static_cast<std::ptrdiff_t>(breakAt), current.end());
                current.resize(breakAt);
            }
            lines.push_back(builder.place(current));
            restart(rest);
            wrapped = true;
        }
        if (!current.empty()) lastPen += builder.gap(text[current.back()], c);
        if (isWideScript(c) && !current.empty()) breakAt = current.size();
        current.push_back(i);
        if (c == U' ' || isWideScript(c)) breakAt = current.size();
    }
    lines.push_back(builder.place(current));
    return lines;
}

}  // namespace engine
