/*
 * Checks how a bitmap font is read from its text and how loaded fonts are kept by name. The parse
 * tests pass text straight to BitmapFont::parse along with a prefix for the page files; a failure
 * there shows as a null result and a filled error string. The load tests go through files in a
 * temporary folder, and failures there are collected as reported problems instead. Load hands out
 * the same font object for a name until the search paths change, and those paths belong to a
 * shared FileUtils, so a test that changes them has to put them back.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "engine/BitmapFont.h"
#include "engine/FileUtils.h"
#include "TextTestHost.h"

namespace {

using engine::BitmapFont;

TEST(BitmapFontParse, ReadsMetricsPagesGlyphsAndKerning) {
    std::string error;
    auto font = BitmapFont::parse(texttest::kFixtureFont, "/fonts/", &error);
    ASSERT_NE(font, nullptr) << error;
    EXPECT_EQ(font->getLineHeight(), 12);
    EXPECT_EQ(font->getBase(), 10);
    EXPECT_EQ(font->getFontSize(), 12);
    ASSERT_EQ(font->getPageFiles().size(), 1u);
    EXPECT_EQ(font->getPageFiles()[0], "/fonts/fixture.png");

    // A glyph keeps its picture's place on the page apart from its metrics: the picture of 'B' is
    // 6 wide, while the pen moves on by 8.
    const engine::BitmapGlyph* b = font->findGlyph(U'B');
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->rect, engine::Rect(10, 0, 6, 10));
    EXPECT_EQ(b->xOffset, 0);
    EXPECT_EQ(b->yOffset, 2);
    EXPECT_EQ(b->xAdvance, 8);
    EXPECT_EQ(b->page, 0);
    EXPECT_EQ(font->findGlyph(U'Z'), nullptr);

    // Kerning belongs to an ordered pair, so the value for A followed by B must not turn up for B
    // followed by A; a pair without an entry counts as 0.
    EXPECT_EQ(font->getKerning(U'A', U'B'), -2);
    EXPECT_EQ(font->getKerning(U'B', U'A'), 0);
}

TEST(BitmapFontParse, AcceptsCarriageReturnsUnknownLinesAndSeveralPages) {
    // The size of -20 must be read as 20, and the unknown "comment" line and the blank one must be
    // skipped without ending the parse. Char id 12354 is 0x3042, the code looked up below.
    const std::string text =
        "info face=\"Two Pages\" size=-20\r\n"
        "common lineHeight=20 base=16 pages=2\r\n"
        "page id=0 file=\"p0.png\"\r\n"
        "page id=1 file=\"p1.png\"\r\n"
        "comment whatever=1\r\n"
        "\r\n"
        "char id=12354 x=1 y=2 width=3 height=4 xoffset=0 yoffset=0 xadvance=20 page=1\r\n";
    std::string error;
    auto font = BitmapFont::parse(text, "", &error);
    ASSERT_NE(font, nullptr) << error;
    EXPECT_EQ(font->getFontSize(), 20);
    // With an empty prefix the names stay exactly as written, so a carriage return left on the end
    // of a line would show here.
    EXPECT_EQ(font->getPageFiles(), (std::vector<std::string>{"p0.png", "p1.png"}));
    const engine::BitmapGlyph* a = font->findGlyph(U'\u3042');
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->page, 1);
}

// Codes on either side of the English range, found or missing alike, each with its own glyph.
TEST(BitmapFontParse, FindsEveryGlyphByItsCodeBelowAndAboveTheEnglishRange) {
    std::string text = "common lineHeight=20 base=16 pages=1\npage id=0 file=\"p0.png\"\n";
    // Each code gets an advance of its own, the code modulo 1000 (0x3042 is 12354 and gives 354).
    // No two of these advances are equal, so a lookup that lands on the wrong glyph is caught and
    // not just one that finds nothing.
    const char32_t present[] = {0, 1, 126, 127, 128, 129, 0xFF, 0x3042};
    for (char32_t code : present) {
        text += "char id=" + std::to_string(code) + " x=0 y=0 width=1 height=1 xoffset=0 yoffset=0 xadvance=" +
                std::to_string(code % 1000) + "\n";
    }
    std::string error;
    auto font = BitmapFont::parse(text, "", &error);
    ASSERT_NE(font, nullptr) << error;
    for (char32_t code : present) {
        const engine::BitmapGlyph* glyph = font->findGlyph(code);
        ASSERT_NE(glyph, nullptr) << "code " << unsigned(code);
        EXPECT_EQ(glyph->xAdvance, static_cast<float>(code % 1000)) << "code " << unsigned(code);
    }
    // Each of these codes is next to one that is present, such as 0x100 after 0xFF, so a lookup
    // that is off by one or settles for the nearest glyph fails.
    const char32_t missing[] = {2, 125, 130, 0x100, 0x3041};
    for (char32_t code : missing) EXPECT_EQ(font->findGlyph(code), nullptr) << "code " << unsigned(code);
}

struct MalformedCase {
    const char* name;
    const char* text;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// MalformedCase. Without it a failure would print the raw bytes of the struct, which are only two
// pointers.
void PrintTo(const MalformedCase& c, std::ostream* os) { *os << "font text " << c.name; }

class BitmapFontMalformed : public ::testing::TestWithParam<MalformedCase> {};

// Both halves matter: a caller sees the failure by the null and can only explain it by the error
// text.
TEST_P(BitmapFontMalformed, GivesNullWithAReason) {
    std::string error;
    EXPECT_EQ(BitmapFont::parse(GetParam().text, "", &error), nullptr);
    EXPECT_FALSE(error.empty());
}

// The name of each case becomes part of the test's name, so it must be unique and free of spaces
// and punctuation. The texts are C strings, so "Binary" ends at its first zero byte, after eight
// bytes. The ids beyond an int are chosen to wrap onto valid values: 4294967344 is 2^32 + 48 and
// would become glyph 48, and 4294967296 is 2^32 and would become page 0, which exists.
INSTANTIATE_TEST_SUITE_P(
    Cases, BitmapFontMalformed,
    ::testing::Values(
        MalformedCase{"Empty", ""},
        MalformedCase{"Binary", "\x89PNG\r\n\x1a\n\x00\x00\x00\rIHDR"},
        MalformedCase{"NoCommon", "page id=0 file=\"p.png\"\n"},
        MalformedCase{"NoLineHeight", "common base=10\npage id=0 file=\"p.png\"\n"},
        MalformedCase{"ZeroLineHeight", "common lineHeight=0 base=10\npage id=0 file=\"p.png\"\n"},
        MalformedCase{"NoPage", "common lineHeight=12 base=10\n"},
        MalformedCase{"PageWithoutFile", "common lineHeight=12 base=10\npage id=0\n"},
        MalformedCase{"PageIdGap", "common lineHeight=12 base=10\npage id=1 file=\"p.png\"\n"},
        MalformedCase{"PageCountMismatch", "common lineHeight=12 base=10 pages=2\npage id=0 file=\"p.png\"\n"},
        MalformedCase{"UnterminatedQuote", "common lineHeight=12 base=10\npage id=0 file=\"p.png\n"},
        MalformedCase{"NotANumber", "common lineHeight=twelve base=10\npage id=0 file=\"p.png\"\n"},
        // Numbers beyond an int would wrap into other glyph ids and pages.
        MalformedCase{"NumberBeyondLong", "common lineHeight=99999999999999999999 base=10\npage id=0 file=\"p.png\"\n"},
        MalformedCase{"CharIdBeyondInt", "common lineHeight=12 base=10\npage id=0 file=\"p.png\"\n"
                                         "char id=4294967344 x=0 y=0 width=1 height=1 xoffset=0 yoffset=0 xadvance=1\n"},
        MalformedCase{"CharPageBeyondInt", "common lineHeight=12 base=10\npage id=0 file=\"p.png\"\n"
                                           "char id=48 x=0 y=0 width=1 height=1 xoffset=0 yoffset=0 xadvance=1 "
                                           "page=4294967296\n"},
        MalformedCase{"CharMissingAdvance",
                      "common lineHeight=12 base=10\npage id=0 file=\"p.png\"\n"
                      "char id=65 x=0 y=0 width=8 height=10 xoffset=1 yoffset=2\n"},
        MalformedCase{"CharNegativeSize",
                      "common lineHeight=12 base=10\npage id=0 file=\"p.png\"\n"
                      "char id=65 x=0 y=0 width=-8 height=10 xoffset=1 yoffset=2 xadvance=9\n"},
        MalformedCase{"CharOnMissingPage",
                      "common lineHeight=12 base=10\npage id=0 file=\"p.png\"\n"
                      "char id=65 x=0 y=0 width=8 height=10 xoffset=1 yoffset=2 xadvance=9 page=1\n"},
        MalformedCase{"KerningWithoutAmount",
                      "common lineHeight=12 base=10\npage id=0 file=\"p.png\"\nkerning first=65 second=66\n"},
        MalformedCase{"BareWord", "common lineHeight=12 base=10 junk\npage id=0 file=\"p.png\"\n"}),
    [](const ::testing::TestParamInfo<MalformedCase>& info) { return std::string(info.param.name); });

class BitmapFontLoad : public texttest::TextTest {};

TEST_F(BitmapFontLoad, CachesByFileAndResolvesPagesNextToTheFont) {
    const std::string path = writeFixtureFont();
    const BitmapFont* first = BitmapFont::load(path);
    ASSERT_NE(first, nullptr);
    // Comparing pointers, not contents, shows that the second call reads no new font.
    EXPECT_EQ(BitmapFont::load(path), first);
    EXPECT_EQ(first->getPageFiles()[0], m_dir.file("fixture.png"));
    EXPECT_TRUE(m_problems.empty());
}

// A name asked for before is not looked up on disk again until the search paths change.
TEST_F(BitmapFontLoad, ANameIsResolvedAgainOnlyAfterTheSearchPathsChange) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    // FileUtils is shared by the whole process, so the paths are kept here and set back at the
    // end.
    const std::vector<std::string> searchPaths = files->getSearchPaths();
    testsupport::TempDir other;
    writeFixtureFont("named.fnt");
    std::string taller = texttest::kFixtureFont;
    // 13 is the length of "lineHeight=12". The fixture text must contain exactly that, or find
    // gives npos and replace throws. The line height then tells the two files of the same name
    // apart: 12 from m_dir, 20 from the other folder.
    taller.replace(taller.find("lineHeight=12"), 13, "lineHeight=20");
    other.write("named.fnt", taller);

    files->setSearchPaths({m_dir.path()});
    const BitmapFont* first = BitmapFont::load("named.fnt");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getLineHeight(), 12);
    // With the file gone, a lookup on disk could no longer succeed, so the next load can only be
    // answered from memory.
    std::remove(m_dir.file("named.fnt").c_str());
    EXPECT_EQ(BitmapFont::load("named.fnt"), first) << "known by its name: no lookup on disk";

    files->setSearchPaths({other.path()});
    const BitmapFont* second = BitmapFont::load("named.fnt");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->getLineHeight(), 20);
    // The name is looked up again after this change, but the other folder is still the only one
    // holding the file, so the font already loaded from it must come back and not a second copy.
    files->addSearchPath(m_dir.path());
    EXPECT_EQ(BitmapFont::load("named.fnt"), second);
    files->setSearchPaths({m_dir.path()});
    EXPECT_EQ(BitmapFont::load("named.fnt"), nullptr) << "gone from the first folder";
    files->setSearchPaths(searchPaths);
}

TEST_F(BitmapFontLoad, MissingOrMalformedFilesGiveNullAndAreReported) {
    EXPECT_EQ(BitmapFont::load(m_dir.file("absent.fnt")), nullptr);
    EXPECT_EQ(problemsContaining("absent.fnt"), 1u);

    // A common line without any page line is malformed, so this file is found and read but fails
    // in the parse. Each failure must be reported exactly once.
    const std::string broken = m_dir.write("broken.fnt", "common lineHeight=12 base=10\n");
    EXPECT_EQ(BitmapFont::load(broken), nullptr);
    EXPECT_EQ(problemsContaining("broken.fnt"), 1u);
}

}  // namespace
