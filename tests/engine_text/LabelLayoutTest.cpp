/*
 * Checks where a label puts its glyphs and how large it becomes, for different texts, alignments,
 * widths and fonts. Most tests place the label's lower-left corner at the origin, so that quad
 * edges read directly as positions inside the label. One quad is expected for each visible glyph,
 * in text order; spaces, line breaks and unknown characters give none. The later tests change a
 * label after it was made and check that it is laid out anew, or that it stays as it was when a
 * new font can't be used.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "TextTestHost.h"
#include "engine/FileUtils.h"
#include "engine/Label.h"

namespace {

using engine::Label;
using engine::TextHAlignment;
using texttest::quadBottom;
using texttest::quadLeft;

class LabelBitmap : public texttest::TextTest {
protected:
    // A fixture-font label with its lower-left corner at the world origin.
    Label* makeLabel(const std::string& text, TextHAlignment align = TextHAlignment::Left, float maxWidth = 0) {
        Label* label = Label::createWithBitmapFont(writeFixtureFont(), text, align, maxWidth);
        // Creation gives null when the font can't be used, and the tests check for that
        // themselves. The anchor is moved because a label is centred on its position by default.
        if (label) label->setAnchorPoint(engine::Vec2(0, 0));
        return label;
    }
};

// One text with its settings and the layout expected. A maxWidth of 0 means no limit, and the
// kerning is added to the font's own.
struct LayoutCase {
    const char* name;
    const char* text;
    TextHAlignment align;
    float maxWidth;
    float kerning;
    engine::Size size;
    // Left edge and bottom of every glyph picture, in text order.
    std::vector<std::pair<float, float>> glyphs;
};

// Found by GoogleTest through the namespace of LayoutCase; it puts the settings into a failure
// message in place of raw bytes.
void PrintTo(const LayoutCase& c, std::ostream* os) {
    *os << c.name << ", width " << c.maxWidth << ", kerning " << c.kerning;
}

class LabelLayout : public LabelBitmap, public ::testing::WithParamInterface<LayoutCase> {};

// Fixture font: 'A' advance 10 (picture 8 wide at x offset 1), 'B' advance 8 (6 wide, offset 0),
// ' ' advance 5, kerning A→B −2, line height 12; both pictures are 10 high, 2 below the line's top.
TEST_P(LabelLayout, PlacesGlyphsAndSizesTheLabel) {
    const LayoutCase& c = GetParam();
    Label* label = makeLabel(c.text, c.align, c.maxWidth);
    ASSERT_NE(label, nullptr);
    // Set after the label was created, so the size and quads below also show that the setter lays
    // the text out again.
    label->setAdditionalKerning(c.kerning);
    EXPECT_EQ(label->getContentSize(), c.size);

    auto quads = drawQuads(label);
    // Must hold before the loop, which uses one index for both lists.
    ASSERT_EQ(quads.size(), c.glyphs.size());
    for (size_t i = 0; i < quads.size(); ++i) {
        EXPECT_FLOAT_EQ(quadLeft(quads[i]), c.glyphs[i].first) << "glyph " << i;
        EXPECT_FLOAT_EQ(quadBottom(quads[i]), c.glyphs[i].second) << "glyph " << i;
    }
}

// In "Pair", 'A' starts at its offset 1, the pen moves to 10 - 2 = 8, and 'B' ends at 16. Extra
// kerning goes between glyphs only: with 3 the width is 19, not 22. Centring moves the 10-wide
// line in 16 by 3, so 'A' lands at 4. A wrapped label takes the full 20 as its width although its
// lines are 16 wide, and a line exactly as wide as the limit, 37, is not wrapped. In "A?B" the
// unknown glyph has no advance and doesn't break the kerning between its neighbours.
INSTANTIATE_TEST_SUITE_P(
    Cases, LabelLayout,
    ::testing::Values(
        LayoutCase{"Pair", "AB", TextHAlignment::Left, 0, 0, {16, 12}, {{1, 0}, {8, 0}}},
        LayoutCase{"WiderKerning", "AB", TextHAlignment::Left, 0, 3, {19, 12}, {{1, 0}, {11, 0}}},
        LayoutCase{"NegativeKerning", "AB", TextHAlignment::Left, 0, -4, {12, 12}, {{1, 0}, {4, 0}}},
        LayoutCase{"Spaces", "AB AB", TextHAlignment::Left, 0, 0, {37, 12}, {{1, 0}, {8, 0}, {22, 0}, {29, 0}}},
        LayoutCase{"LinesLeft", "A\nAB", TextHAlignment::Left, 0, 0, {16, 24}, {{1, 12}, {1, 0}, {8, 0}}},
        LayoutCase{"LinesCentred", "A\nAB", TextHAlignment::Center, 0, 0, {16, 24}, {{4, 12}, {1, 0}, {8, 0}}},
        LayoutCase{"LinesRight", "A\nAB", TextHAlignment::Right, 0, 0, {16, 24}, {{7, 12}, {1, 0}, {8, 0}}},
        LayoutCase{"WrapAtSpaces", "AB AB AB", TextHAlignment::Left, 20, 0, {20, 36},
                   {{1, 24}, {8, 24}, {1, 12}, {8, 12}, {1, 0}, {8, 0}}},
        LayoutCase{"WrapCentredInMaxWidth", "AB AB", TextHAlignment::Center, 20, 0, {20, 24},
                   {{3, 12}, {10, 12}, {3, 0}, {10, 0}}},
        LayoutCase{"LongWordBreaksBetweenLetters", "ABABAB", TextHAlignment::Left, 20, 0, {20, 36},
                   {{1, 24}, {8, 24}, {1, 12}, {8, 12}, {1, 0}, {8, 0}}},
        LayoutCase{"WideEnoughDoesNotWrap", "AB AB", TextHAlignment::Left, 37, 0, {37, 12},
                   {{1, 0}, {8, 0}, {22, 0}, {29, 0}}},
        LayoutCase{"UnknownGlyphsDrawNothing", "A?B", TextHAlignment::Left, 0, 0, {16, 12}, {{1, 0}, {8, 0}}}),
    [](const ::testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

TEST_F(LabelBitmap, GlyphsShowTheirPictureOnThePage) {
    Label* label = makeLabel("B");
    ASSERT_NE(label, nullptr);
    auto quads = drawQuads(label);
    ASSERT_EQ(quads.size(), 1u);
    // 'B' is (10, 0, 6, 10) on the 64 × 64 page; v = 0 is the page's top row.
    EXPECT_FLOAT_EQ(quads[0].tl.texCoords.u, 10.0f / 64);
    EXPECT_FLOAT_EQ(quads[0].tl.texCoords.v, 0);
    EXPECT_FLOAT_EQ(quads[0].br.texCoords.u, 16.0f / 64);
    EXPECT_FLOAT_EQ(quads[0].br.texCoords.v, 10.0f / 64);
    // The quad has the size of the picture, 6 × 10, not of the glyph's advance or the line height.
    EXPECT_FLOAT_EQ(texttest::quadRight(quads[0]) - quadLeft(quads[0]), 6);
    EXPECT_FLOAT_EQ(texttest::quadTop(quads[0]) - quadBottom(quads[0]), 10);
}

TEST_F(LabelBitmap, ImageOffsetShiftsTheGlyphPictures) {
    Label* label = Label::createWithBitmapFont(writeFixtureFont(), "B", TextHAlignment::Left, 0, engine::Vec2(32, 16));
    ASSERT_NE(label, nullptr);
    auto quads = drawQuads(label);
    ASSERT_EQ(quads.size(), 1u);
    // The offset is added to the glyph's place on the page: 10 + 32 = 42 across and 0 + 16 = 16
    // down.
    EXPECT_FLOAT_EQ(quads[0].tl.texCoords.u, 42.0f / 64);
    EXPECT_FLOAT_EQ(quads[0].tl.texCoords.v, 16.0f / 64);
}

TEST_F(LabelBitmap, AllGlyphsOfAPageGoInOneDraw) {
    Label* label = makeLabel("AB AB\nBA");
    ASSERT_NE(label, nullptr);
    // Visiting only queues the label's drawing, and render sends it to the backend. Both are
    // called here because the test counts draw calls, not just quads.
    label->visit(renderer(), engine::Mat4(), 0);
    renderer()->render();
    auto draws = backend()->draws();
    ASSERT_EQ(draws.size(), 1u);
    // Two lines with six letters; the space and the line break add no quad.
    EXPECT_EQ(draws[0]->quads.size(), 6u);
}

TEST_F(LabelBitmap, SettingTheStringAlignmentOrWidthLaysItOutAgain) {
    Label* label = makeLabel("A");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getStringNumLines(), 1u);

    label->setString("AB\nA");
    EXPECT_EQ(label->getString(), "AB\nA");
    EXPECT_EQ(label->getStringNumLines(), 2u);
    EXPECT_EQ(label->getContentSize(), engine::Size(16, 24));

    label->setHorizontalAlignment(TextHAlignment::Right);
    auto quads = drawQuads(label);
    ASSERT_EQ(quads.size(), 3u);
    // The second line, 10 wide, is moved right by 16 - 10 = 6, and the picture starts 1 further
    // in.
    EXPECT_FLOAT_EQ(quadLeft(quads[2]), 7);

    // "AB" is 16 wide and no longer fits, so it breaks between its letters. With the "A" below it
    // that makes three lines of height 12.
    label->setMaxLineWidth(12);
    EXPECT_EQ(label->getStringNumLines(), 3u);
    EXPECT_EQ(label->getContentSize(), engine::Size(12, 36));

    // An empty text has no lines and no size, even though the maximum width of 12 is still set.
    label->setString("");
    EXPECT_EQ(label->getStringNumLines(), 0u);
    EXPECT_EQ(label->getContentSize(), engine::Size(0, 0));
    EXPECT_TRUE(drawQuads(label).empty());
}

TEST_F(LabelBitmap, AnchorIsTheCentreAndVerticalAlignmentIsKept) {
    Label* label = Label::createWithBitmapFont(writeFixtureFont(), "AB");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    label->setPosition(100, 200);
    auto quads = drawQuads(label);
    ASSERT_EQ(quads.size(), 2u);
    // 16 × 12 around (100, 200): 'A' starts 1 unit right of the left edge at 92.
    EXPECT_FLOAT_EQ(quadLeft(quads[0]), 93);
    // The label is 12 high around y = 200, so its bottom, and that of the pictures, is at 194.
    EXPECT_FLOAT_EQ(quadBottom(quads[0]), 194);

    // Setting the vertical alignment must leave the horizontal one alone.
    label->setVerticalAlignment(engine::TextVAlignment::Bottom);
    EXPECT_EQ(label->getVerticalAlignment(), engine::TextVAlignment::Bottom);
    EXPECT_EQ(label->getHorizontalAlignment(), TextHAlignment::Left);
}

TEST_F(LabelBitmap, MissingFontOrPageGivesNullOrFalseAndKeepsTheLabel) {
    EXPECT_EQ(Label::createWithBitmapFont(m_dir.file("absent.fnt"), "AB"), nullptr);

    // The font text itself is well formed, so only the absent page picture can make the creation
    // fail.
    const std::string noPage = m_dir.write(
        "nopage.fnt", "common lineHeight=12 base=10\npage id=0 file=\"missing.png\"\n"
                      "char id=65 x=0 y=0 width=8 height=10 xoffset=1 yoffset=2 xadvance=10\n");
    EXPECT_EQ(Label::createWithBitmapFont(noPage, "A"), nullptr);
    EXPECT_GE(problemsContaining("missing.png"), 1u);

    Label* label = makeLabel("AB");
    ASSERT_NE(label, nullptr);
    // Neither a font without its picture nor an absent one may replace the font in use: after both
    // attempts the label keeps its size and still draws.
    EXPECT_FALSE(label->setBitmapFontFile(noPage));
    EXPECT_FALSE(label->setBitmapFontFile(m_dir.file("absent.fnt")));
    EXPECT_EQ(label->getContentSize(), engine::Size(16, 12));
    EXPECT_EQ(drawQuads(label).size(), 2u);
}

TEST_F(LabelBitmap, AFontNamedThroughTheSearchPathsFindsItsPageThere) {
    writeFixtureFont("searched.fnt");
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const auto saved = files->getSearchPaths();
    files->setSearchPaths({m_dir.path()});
    Label* label = Label::createWithBitmapFont("searched.fnt", "AB");
    // Put back before the first assertion, which would leave the test on failure and pass the
    // changed paths on to later tests.
    files->setSearchPaths(saved);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getContentSize(), engine::Size(16, 12));
    EXPECT_TRUE(m_problems.empty());
}

TEST_F(LabelBitmap, AFontSetOnAnEmptyLabelTakesEffect) {
    // The comment balloon's way: construct, set the font, autorelease.
    auto* label = new Label();
    ASSERT_TRUE(label->init());
    EXPECT_TRUE(drawQuads(label).empty());
    // The text comes before the font here, so setting the font has to lay out a string that is
    // already there.
    label->setString("AB");
    ASSERT_TRUE(label->setBitmapFontFile(writeFixtureFont()));
    label->autorelease();
    EXPECT_EQ(label->getContentSize(), engine::Size(16, 12));
    EXPECT_EQ(drawQuads(label).size(), 2u);
}

TEST_F(LabelBitmap, ChildrenAreDrawnAndFollowTheLabelsOpacity) {
    Label* label = makeLabel("A");
    ASSERT_NE(label, nullptr);
    Label* unit = makeLabel("B");
    ASSERT_NE(unit, nullptr);
    unit->setPosition(20, 0);
    label->addChild(unit);
    label->setOpacity(100);
    // Only the parent's opacity was set. The child's own is still full, so what it displays is the
    // parent's 100, without cascading being switched on by the test.
    EXPECT_EQ(unit->getDisplayedOpacity(), 100);

    auto quads = drawQuads(label);
    ASSERT_EQ(quads.size(), 2u);
    // The parent is drawn first, so the second quad is the child's. The child is placed from the
    // label's lower-left corner, and 'B' has no offset, so its picture starts at exactly 20.
    EXPECT_FLOAT_EQ(quadLeft(quads[1]), 20);
    EXPECT_EQ(quads[1].tl.colors.a, 100);
}

}  // namespace
