/*
 * Tests the text layout functions without fonts or a renderer: UTF-8 decoding, line breaking, and
 * pen positions. Glyph widths come from a made-up metrics object, so the expected breaks can be
 * worked out by hand. Layout returns lines of indices into the text, which a helper turns back
 * into strings for comparison.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/TextLayout.h"

namespace {

using engine::decodeUtf8;
using engine::layoutText;
using engine::TextLine;
using engine::TextMetrics;

struct Utf8Case {
    std::string bytes;
    std::u32string expected;
};

TEST(TextLayoutUtf8, DecodesAndReplacesMalformedSequences) {
    // A byte that can't start a sequence and a sequence cut short each give one U+FFFD, and
    // decoding resumes at the next valid character, so the "a" after a lone \xE3 survives. The
    // split literals stop the hex escape from swallowing the following letter.
    const std::vector<Utf8Case> cases = {
        {"abc", U"abc"},
        {"\xC3\xA9", U"\u00E9"},
        {"\xE3\x81\x82\xE3\x81\x84", U"\u3042\u3044"},
        {"\xF0\x9F\x98\x80", U"\U0001F600"},
        {"a\xFF" "b", U"a\uFFFDb"},
        {"\xE3\x81", U"\uFFFD"},
        {"\xE3" "a", U"\uFFFDa"},
    };
    for (const Utf8Case& c : cases) EXPECT_EQ(decodeUtf8(c.bytes), c.expected) << c.bytes;
}

// Every glyph 10 wide; spaces 4.
TextMetrics fixedMetrics(float additionalKerning = 0) {
    TextMetrics m;
    m.advance = [](char32_t c) { return c == U' ' ? 4.0f : 10.0f; };
    m.additionalKerning = additionalKerning;
    return m;
}

std::vector<std::u32string> lineTexts(const std::u32string& text, const std::vector<TextLine>& lines) {
    std::vector<std::u32string> out;
    for (const TextLine& line : lines) {
        std::u32string s;
        // Spaces dropped at a break and newlines have no index in any line, so they are simply
        // absent from the result.
        for (size_t i : line.glyphs) s.push_back(text[i]);
        out.push_back(s);
    }
    return out;
}

struct WrapCase {
    const char* name;
    std::u32string text;
    float maxWidth;
    std::vector<std::u32string> lines;
};

void PrintTo(const WrapCase& c, std::ostream* os) { *os << c.name << ", width " << c.maxWidth; }

class TextLayoutWrap : public ::testing::TestWithParam<WrapCase> {};

TEST_P(TextLayoutWrap, BreaksWhereAllowed) {
    const WrapCase& c = GetParam();
    EXPECT_EQ(lineTexts(c.text, layoutText(c.text, fixedMetrics(), c.maxWidth)), c.lines);
}

// A width of 0 means no limit. With a limit of 50, "ab cd" takes 20 + 4 + 20 = 44 and "ef" would
// bring it to 68, so it wraps. A limit of 30 holds exactly three letters, so reaching the limit
// still fits.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextLayoutWrap,
    ::testing::Values(
        WrapCase{"Empty", U"", 0, {}},
        WrapCase{"TrailingNewlineStartsALine", U"ab\n", 0, {U"ab", U""}},
        WrapCase{"NoLimit", U"ab cd ef", 0, {U"ab cd ef"}},
        WrapCase{"AtSpaces", U"ab cd ef", 50, {U"ab cd", U"ef"}},
        WrapCase{"SpacesAtTheBreakAreDropped", U"ab   cd", 30, {U"ab", U"cd"}},
        WrapCase{"NewlinesAndWrapping", U"ab cd\nef", 30, {U"ab", U"cd", U"ef"}},
        WrapCase{"LongWordBetweenLetters", U"abcdefg", 30, {U"abc", U"def", U"g"}},
        WrapCase{"CjkBetweenCharacters", U"\u3042\u3044\u3046\u3048\u304A", 25,
                 {U"\u3042\u3044", U"\u3046\u3048", U"\u304A"}},
        WrapCase{"LatinThenCjk", U"ab\u3042\u3044", 30, {U"ab\u3042", U"\u3044"}},
        WrapCase{"LatinWordAfterCjkMovesWhole", U"\u3042cd", 25, {U"\u3042", U"cd"}}),
    [](const ::testing::TestParamInfo<WrapCase>& info) { return std::string(info.param.name); });

TEST(TextLayout, PensIncludeKerningAndWidthsEndAtTheLastAdvance) {
    TextMetrics m = fixedMetrics(-3);
    m.kerning = [](char32_t a, char32_t b) { return a == U'a' && b == U'b' ? -1.0f : 0.0f; };
    const std::u32string text = U"abc  ";
    auto lines = layoutText(text, m, 0);
    ASSERT_EQ(lines.size(), 1u);
    // The step from "a" to "b" is 10 - 3 - 1 = 6, and from "b" to "c" 10 - 3 = 7. The width is 13
    // + 10 = 23, without the extra kerning after the last glyph.
    EXPECT_EQ(lines[0].penX, (std::vector<float>{0, 6, 13}));
    EXPECT_FLOAT_EQ(lines[0].width, 23);  // trailing spaces do not count
}

}  // namespace
