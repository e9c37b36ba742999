// The generated pack's atlases and fonts hold what the engine reads: rectangles inside their page,
// frames apart from each other, glyphs for every text of the string tables.

#include "PackTestSupport.h"

#include "content/pack/AtlasPlist.h"
#include "content/pack/FontFile.h"
#include "content/pack/PngSize.h"
#include "content/pack/StringTable.h"
#include "content/pack/Utf8.h"

#include <filesystem>
#include <map>
#include <set>

#include <gtest/gtest.h>

namespace {

using contenttest::packDir;

// A pixel rectangle that covers x up to but not including x + w, and likewise for y; both helpers
// below rely on this.
struct Rect {
    int x, y, w, h;
};

// The right and bottom edges may equal the page size, since they lie just past the last pixel.
// Zero sizes pass, which lets a glyph that draws nothing through.
bool inside(const Rect& r, int width, int height) {
    return r.x >= 0 && r.y >= 0 && r.w >= 0 && r.h >= 0 && r.x + r.w <= width && r.y + r.h <= height;
}

// The comparisons are strict, so rectangles that only touch are apart: x 0 with width 10 does not
// overlap x 10. An empty rectangle still counts as overlapping when it lies strictly inside
// another one.
bool overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

TEST(PackFormat, AtlasFramesLieApartInsideTheirPage) {
    const content::Manifest manifest = contenttest::packManifest();
    ASSERT_FALSE(manifest.atlases.empty());
    for (const content::ManifestAtlas& a : manifest.atlases) {
        for (const std::string& variant : content::atlasVariants(a)) {
            SCOPED_TRACE(variant);
            content::AtlasPlist atlas;
            std::string error;
            // The path is joined by plain concatenation, so `packDir()` has to end with a
            // separator.
            ASSERT_TRUE(content::readAtlasPlist(packDir() + variant, atlas, error)) << error;
            int w = 0, h = 0;
            ASSERT_TRUE(content::readPngSize(packDir() + atlas.textureFileName, w, h));
            // The plist states its page size on its own, so it is compared with the size read from
            // the PNG; the bounds check below then uses the real page.
            EXPECT_EQ(w, atlas.width);
            EXPECT_EQ(h, atlas.height);
            ASSERT_EQ(atlas.frames.size(), a.frames.size());
            std::vector<Rect> placed;
            for (const content::AtlasFrameRect& f : atlas.frames) {
                const Rect r{f.x, f.y, f.width, f.height};
                EXPECT_TRUE(inside(r, w, h)) << f.name;
                // The rectangle above takes width and height as they stand, which matches the page
                // only for a frame stored upright.
                EXPECT_FALSE(f.rotated) << f.name;
                // Each frame is compared with those placed before it, so every pair is tested
                // once; four frames make six comparisons.
                for (const Rect& other : placed) EXPECT_FALSE(overlap(r, other)) << f.name;
                placed.push_back(r);
            }
        }
    }
}

// Uses `EXPECT_TRUE` because a fatal assertion needs a function returning void. After a failed
// read the caller still gets a font and goes on, so further failures may follow from the first.
content::FontFile readFont(const std::string& name) {
    content::FontFile font;
    std::string error;
    EXPECT_TRUE(content::readFontFile(packDir() + name, font, error)) << error;
    return font;
}

TEST(PackFormat, FontGlyphsLieApartInsideTheirPage) {
    const content::Manifest manifest = contenttest::packManifest();
    ASSERT_EQ(manifest.fonts.size(), 4u);
    for (const content::ManifestFont& f : manifest.fonts) {
        SCOPED_TRACE(f.name);
        const content::FontFile font = readFont(f.name);
        EXPECT_EQ(font.pageFile, content::replaceExtension(f.name, ".png"));
        int w = 0, h = 0;
        ASSERT_TRUE(content::readPngSize(packDir() + font.pageFile, w, h));
        EXPECT_EQ(w, font.scaleW);
        EXPECT_EQ(h, font.scaleH);
        EXPECT_GT(font.base, 0);
        // `base` is the distance from the top of a line to its baseline, so a smaller line height
        // would put the baseline outside the line.
        EXPECT_GE(font.lineHeight, font.base);
        std::vector<Rect> placed;
        for (const content::FontGlyph& g : font.glyphs) {
            const Rect r{g.x, g.y, g.width, g.height};
            EXPECT_TRUE(inside(r, w, h)) << "glyph " << g.id;
            // Holds for a space too: without an advance, the next character would be drawn at the
            // same place.
            EXPECT_GT(g.xadvance, 0) << "glyph " << g.id;
            for (const Rect& other : placed) EXPECT_FALSE(overlap(r, other)) << "glyph " << g.id;
            placed.push_back(r);
        }
    }
}

TEST(PackFormat, MainFontCarriesEveryCharacterOfBothStringTables) {
    const content::FontFile font = readFont("font_01.fnt");
    std::set<int> ids;
    for (const content::FontGlyph& g : font.glyphs) ids.insert(g.id);
    // The printable range runs from the space to `~`, 95 characters; 0x7f is a control character
    // and is left out.
    for (int c = 0x20; c < 0x7f; ++c) EXPECT_TRUE(ids.count(c)) << "ASCII " << c;

    // Without the fallback font the generator leaves the Japanese glyphs out (and says so).
    const bool withFallback = std::filesystem::exists(packDir() + "fonts/DroidSansFallback.ttf");
    for (const char* table : {"string.xml", "string-ja.xml"}) {
        content::StringTable strings;
        std::string error;
        ASSERT_TRUE(content::readStringTable(packDir() + table, strings, error)) << error;
        for (const auto& [key, text] : strings) {
            for (char32_t c : content::decodeUtf8(text)) {
                if (c >= 0x80 && !withFallback) continue;
                // Only the line break is exempt. Another control character in a table, such as a
                // tab, is looked up like a letter and fails unless the font has a glyph for it.
                if (c == U'\n') continue;  // a line break is not drawn
                EXPECT_TRUE(ids.count(static_cast<int>(c))) << key << " U+" << std::hex << static_cast<int>(c);
            }
        }
    }
}

// A rim font is laid under its fill font at the same place: font_su_2 under the stage numbers of
// font_su_1, font_01_halo under the carton comments of font_01. Each rim glyph must cover its fill
// glyph and move the pen by the same amount, so the two texts line up.
TEST(PackFormat, RimFontsCoverTheirFillFonts) {
    struct Case {
        const char* fill;
        const char* rim;
    };
    for (const Case& c : {Case{"font_su_1.fnt", "font_su_2.fnt"}, Case{"font_01.fnt", "font_01_halo.fnt"}}) {
        SCOPED_TRACE(c.rim);
        const content::FontFile fill = readFont(c.fill);
        const content::FontFile outline = readFont(c.rim);
        // Glyph offsets count from the top of the line, so the comparisons further down mean
        // something only when both fonts share the same line metrics.
        EXPECT_EQ(fill.base, outline.base);
        EXPECT_EQ(fill.lineHeight, outline.lineHeight);
        std::map<int, content::FontGlyph> rims;
        for (const content::FontGlyph& g : outline.glyphs) rims[g.id] = g;
        // Equal counts, together with each fill glyph being found in the loop, mean the rim font
        // has no glyphs of its own. The lookup is asserted before `rims[g.id]`, which would
        // otherwise insert an empty glyph.
        ASSERT_EQ(rims.size(), fill.glyphs.size());
        for (const content::FontGlyph& g : fill.glyphs) {
            ASSERT_TRUE(rims.count(g.id)) << "glyph " << g.id;
            const content::FontGlyph& rim = rims[g.id];
            // Compared before the skip below, because a space moves the pen although it has no
            // picture.
            EXPECT_EQ(rim.xadvance, g.xadvance) << g.id;
            if (g.width == 0) continue;  // a space draws nothing
            // The rim must stick out by at least a pixel on all four sides. For a fill glyph at
            // xoffset 2 with width 20, the rim has to start at 1 or less and end at 23 or more.
            EXPECT_LT(rim.xoffset, g.xoffset) << g.id;
            EXPECT_LT(rim.yoffset, g.yoffset) << g.id;
            EXPECT_GT(rim.xoffset + rim.width, g.xoffset + g.width) << g.id;
            EXPECT_GT(rim.yoffset + rim.height, g.yoffset + g.height) << g.id;
        }
    }
}

}  // namespace
