#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace engine {

// UTF-8 to code points; malformed sequences become U+FFFD.
std::u32string decodeUtf8(const std::string& text);

// CJK ideographs, kana, Hangul and full-width forms: text in these scripts may wrap between any two
// characters.
bool isWideScript(char32_t c);

// How wide glyphs are, in label units.
struct TextMetrics {
    std::function<float(char32_t)> advance;
    // The font's own kerning for a pair; may be empty.
    std::function<float(char32_t first, char32_t second)> kerning;
    // Added between every two glyphs of a line (may be negative).
    float additionalKerning = 0;
};

struct TextLine {
    std::vector<size_t> glyphs;  // indices into the text
    std::vector<float> penX;     // each glyph's origin, from the line's left edge
    float width = 0;             // up to the last glyph's advance
};

// Splits the text at '\n' and, when maxWidth > 0, wraps lines wider than maxWidth: at the last space
// (which is dropped, as are spaces at the start of a wrapped line and at the end of any line), between
// wide-script characters, or between any two characters when a single word does not fit. An empty text
// has no lines; every '\n' starts a line, so "a\n" has two.
std::vector<TextLine> layoutText(const std::u32string& text, const TextMetrics& metrics, float maxWidth);

}  // namespace engine
