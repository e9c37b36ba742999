/*
 * Feeds small manifest texts, held in the test itself, to the parser and compares what comes out,
 * so no generated pack is needed. One test parses a single good text and walks through the lists
 * of the filled `Manifest`; a second runs a table of bad texts and looks at the first error
 * reported for each. The last test covers the rule that turns a pack file's name into the name of
 * its localized copy. Each case starts with a fresh `Manifest` and error list, so no state passes
 * from one case to the next.
 */
#include "content/pack/Manifest.h"

#include <gtest/gtest.h>

namespace {

using content::Manifest;

TEST(Manifest, ReadsEveryKindOfEntry) {
    // The comment line, the trailing comment, the empty line and the indentation carry no entries.
    // The exact list sizes asserted below hold only if the parser skips them and ties each frame
    // to the atlas line above it.
    const std::string text =
        "# a comment line\n"
        "atlas game_ui_txt.plist localized   # trailing comment\n"
        "  frame gu_txt_judge.png 160x48\n"
        "  frame gu_prog.png 128x128 tint\n"
        "  frame tu_query_frame.png 620x176 whole\n"
        "  frame gu_loupe_mask.png 360x360 whole tint\n"
        "\n"
        "atlas game_carton.plist\n"
        "  frame char_box_e01.png 79x71\n"
        "texture game_carton.png page game_carton.plist\n"
        "texture bparticle09.png 64x32 ring\n"
        "font font_su_2.fnt 48 digits outline\n"
        "sysfont DroidSansFallback.ttf fallback\n"
        "sound se_o28.mp3\n"
        "music tw004.mp3\n"
        "file config_app.plist\n"
        "string txt_stage\n";
    Manifest m;
    std::vector<std::string> errors;
    // The streamed message is evaluated only when the assertion fails, so `errors[0]` is not
    // touched after a successful parse, when the list may be empty.
    ASSERT_TRUE(content::parseManifest(text, m, errors)) << errors[0];

    // The size checks are fatal because the lines after them index into the lists; going on with a
    // short list would read past its end.
    ASSERT_EQ(m.atlases.size(), 2u);
    EXPECT_TRUE(m.atlases[0].localized);
    EXPECT_FALSE(m.atlases[1].localized);
    ASSERT_EQ(m.atlases[0].frames.size(), 4u);
    EXPECT_EQ(m.atlases[0].frames[1].name, "gu_prog.png");
    EXPECT_EQ(m.atlases[0].frames[1].width, 128);
    EXPECT_TRUE(m.atlases[0].frames[1].tinted);
    EXPECT_FALSE(m.atlases[0].frames[0].tinted);
    struct Flags {
        bool tinted, whole;
    };
    // One row for each frame of the first atlas, in the order of the text. Together they cover the
    // four combinations of the two flags, so a parser that set one flag while reading the other
    // would fail on some row.
    const Flags flags[] = {{false, false}, {true, false}, {false, true}, {true, true}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(m.atlases[0].frames[i].tinted, flags[i].tinted) << i;
        EXPECT_EQ(m.atlases[0].frames[i].whole, flags[i].whole) << i;
    }
    ASSERT_EQ(m.textures.size(), 2u);
    // The two textures take the two forms of the entry: `page` followed by an atlas name, or a
    // size followed by a shape.
    EXPECT_EQ(m.textures[0].shape, content::TextureShape::AtlasPage);
    EXPECT_EQ(m.textures[0].atlas, "game_carton.plist");
    EXPECT_EQ(m.textures[1].shape, content::TextureShape::Ring);
    EXPECT_EQ(m.textures[1].height, 32);
    ASSERT_EQ(m.fonts.size(), 1u);
    EXPECT_EQ(m.fonts[0].pixelSize, 48);
    EXPECT_EQ(m.fonts[0].glyphs, content::GlyphSet::Digits);
    EXPECT_EQ(m.fonts[0].style, content::GlyphStyle::Outline);
    ASSERT_EQ(m.systemFonts.size(), 1u);
    EXPECT_EQ(m.systemFonts[0].role, content::SystemFontRole::Fallback);
    EXPECT_EQ(m.sounds, std::vector<std::string>{"se_o28.mp3"});
    EXPECT_EQ(m.music, std::vector<std::string>{"tw004.mp3"});
    EXPECT_EQ(m.files, std::vector<std::string>{"config_app.plist"});
    EXPECT_EQ(m.stringKeys, std::vector<std::string>{"txt_stage"});
}

TEST(Manifest, RejectsBadLinesNamingTheLine) {
    struct Case {
        const char* text;
        const char* error;
    };
    // Line numbers count from 1. Where a line breaks two rules, the row also fixes which one is
    // reported: `tint tint` is a repeated flag, but `tint whole tint` has one word too many and is
    // refused for its word count.
    const Case cases[] = {
        {"atlas a.plist\n  frame f.png 10x10\nlabel x\n", "line 3: unknown entry 'label'"},
        {"frame f.png 10x10\n", "line 1: frame outside an atlas"},
        {"atlas a.plist\n  frame f.png 10x10\nsound s.mp3\n  frame g.png 10x10\n", "line 4: frame outside an atlas"},
        {"atlas a.plist\n  frame f.png 10by10\n", "line 2: bad size '10by10'"},
        {"atlas a.plist\n  frame f.png 0x10\n", "line 2: bad size '0x10'"},
        {"atlas a.plist\n  frame f.png 5000x10\n", "line 2: bad size '5000x10'"},
        {"atlas a.plist\n  frame f.png 10x10 bold\n", "line 2: unknown frame flag 'bold'"},
        {"atlas a.plist\n  frame f.png 10x10 whole bold\n", "line 2: unknown frame flag 'bold'"},
        {"atlas a.plist\n  frame f.png 10x10 tint tint\n", "line 2: frame flag 'tint' given twice"},
        {"atlas a.plist\n  frame f.png 10x10 tint whole tint\n", "line 2: wrong number of words for 'frame'"},
        {"atlas a.plist\n  frame f.png 10x10\n  frame f.png 20x20\n", "line 3: 'f.png' is listed twice"},
        {"atlas a.png\n", "line 1: 'a.png' does not end in .plist"},
        {"atlas a.plist\n", "line 1: atlas a.plist has no frames"},
        {"texture t.png 64x64 cloud\n", "line 1: unknown texture shape 'cloud'"},
        {"texture t.png page b.plist\n", "line 1: texture t.png names unknown atlas b.plist"},
        {"atlas a.plist\n  frame f.png 1x1\ntexture t.png page a.plist\n",
         "line 3: texture t.png is not the page of a.plist"},
        {"font f.fnt 64 text bold\n", "line 1: unknown glyph style 'bold'"},
        {"font f.fnt 64 text\n", "line 1: wrong number of words for 'font'"},
        {"sysfont f.ttf serif\n", "line 1: unknown system font role 'serif'"},
        {"string a\nstring a\n", "line 2: 'a' is listed twice"},
    };
    for (const Case& c : cases) {
        Manifest m;
        std::vector<std::string> errors;
        EXPECT_FALSE(content::parseManifest(c.text, m, errors)) << c.text;
        ASSERT_FALSE(errors.empty()) << c.text;
        // `rfind` with position 0 can match only at the start, so this is a prefix test: a message
        // may go on after the wanted text. Only the first error is compared; later ones are free
        // to differ.
        EXPECT_EQ(errors[0].rfind(c.error, 0), 0u) << "got: " << errors[0] << "\nwanted: " << c.error;
    }
}

TEST(Manifest, LocalizedNamesPutJaBeforeTheExtension) {
    // The suffix goes before the last dot of the file name itself. A dot in a folder name does not
    // count, so `a.b/c` becomes `a.b/c-ja`, and a name without an extension gets the suffix at its
    // end.
    const std::pair<const char*, const char*> cases[] = {
        {"string.xml", "string-ja.xml"},
        {"game_ui_txt.plist", "game_ui_txt-ja.plist"},
        {"howto_scene_00.png", "howto_scene_00-ja.png"},
        {"fonts/readme", "fonts/readme-ja"},
        {"a.b/c", "a.b/c-ja"},
    };
    for (const auto& [name, localized] : cases) EXPECT_EQ(content::localizedName(name), localized);
}

}  // namespace
