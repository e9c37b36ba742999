/*
 * Checks labels rasterized from font files: which font a name resolves to, where missing glyphs
 * come from, and how text becomes a texture and quads. The main fixture points the engine's search
 * paths at a content folder named by an environment variable, skips when the fonts are not there,
 * and puts the old paths back afterwards. Tests compare the widths of two labels or inspect the
 * texture the recording backend kept. A second fixture covers the case where the default font
 * cannot be found, and so needs no content folder.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "TextTestHost.h"
#include "engine/FileUtils.h"
#include "engine/Label.h"
#include "engine/SystemFont.h"
#include "engine/Texture2D.h"

namespace {

using engine::Label;
using engine::Size;
using engine::TextHAlignment;
using engine::TextVAlignment;

// System-font labels over the content pack's fonts; skipped when the pack has not been generated.
class SystemFontLabel : public texttest::TextTest {
protected:
    void SetUp() override {
        const char* dir = std::getenv("ZELLRUN_CONTENT_DIR");
        const std::string content = dir ? std::string(dir) + "/" : std::string();
        // Saved before anything can skip: GoogleTest runs TearDown() even after a skip in SetUp(),
        // and it would otherwise restore an empty list.
        m_savedPaths = engine::FileUtils::getInstance()->getSearchPaths();
        engine::FileUtils::getInstance()->setSearchPaths({content});
        if (content.empty() || !engine::FileUtils::getInstance()->fileExists("fonts/DroidSansMono.ttf") ||
            !engine::FileUtils::getInstance()->fileExists(engine::SystemFont::DEFAULT_FONT_FILE)) {
            GTEST_SKIP() << "content pack fonts not generated";
        }
    }
    void TearDown() override { engine::FileUtils::getInstance()->setSearchPaths(m_savedPaths); }

    float widthOf(const std::string& text, const std::string& font, float size = 32) {
        Label* label = Label::createWithSystemFont(text, font, size);
        // A label that could not be created gives -1, so a check for a positive width fails
        // instead of dereferencing null.
        return label ? label->getContentSize().width : -1;
    }

    // The drawn texture of a system-font label (its single quad's texture).
    const engine::NullBackend::TextureRecord* drawnTexture(Label* label) {
        drawQuads(label);
        auto draws = backend()->draws();
        // Null for anything but exactly one draw with one quad, so the callers' null checks also
        // confirm that the label is drawn as a single picture. A label with a shadow has two quads
        // and does not qualify.
        if (draws.size() != 1 || draws[0]->quads.size() != 1) return nullptr;
        return backend()->findTexture(draws[0]->texture);
    }

    std::vector<std::string> m_savedPaths;
};

TEST_F(SystemFontLabel, TheMonospacedNameResolvesToTheMonospacedFont) {
    const float mono = widthOf("iiii", "Droid Sans Mono");
    EXPECT_GT(mono, 0);
    // A narrow and a wide letter have equal widths only in a monospaced font, so a silent fall
    // back to a proportional one would show up here.
    EXPECT_FLOAT_EQ(mono, widthOf("MMMM", "Droid Sans Mono"));
}

TEST_F(SystemFontLabel, AnUnknownNameTakesTheDefaultFontAndStillShowsLatinText) {
    const std::string kana = "\xE3\x81\x82\xE3\x81\x84";
    // The kana exist in the default font, so an unknown name must measure the same as asking for
    // that font by its file.
    EXPECT_FLOAT_EQ(widthOf(kana, "No Such Font", 40), widthOf(kana, engine::SystemFont::DEFAULT_FONT_FILE, 40));
    // The default font has no Latin letters; they come from the pack's Latin font.
    EXPECT_GT(widthOf("Retry", "No Such Font"), 0);
    EXPECT_FLOAT_EQ(widthOf("Retry", "No Such Font"), widthOf("Retry", "Droid Sans Mono"));
}

TEST_F(SystemFontLabel, GlyphsMissingFromTheNamedFontComeFromTheFallback) {
    // The monospaced font has no kana; the fallback's are about one em wide.
    const float kana = widthOf("\xE3\x81\x82\xE3\x81\x84", "Droid Sans Mono", 32);
    // Two glyphs of about one em at size 32 should come to about 64; the bounds allow 51.2 to
    // 76.8.
    EXPECT_GT(kana, 2 * 32 * 0.8f);
    EXPECT_LT(kana, 2 * 32 * 1.2f);
    EXPECT_FLOAT_EQ(kana, widthOf("\xE3\x81\x82\xE3\x81\x84", engine::SystemFont::DEFAULT_FONT_FILE, 32));
}

TEST_F(SystemFontLabel, FitsTheTextAndDrawsItAsOneTexture) {
    Label* one = Label::createWithSystemFont("Ag", "Droid Sans Mono", 32);
    ASSERT_NE(one, nullptr);
    const Size size = one->getContentSize();
    EXPECT_GT(size.height, 32 * 0.9f);
    const auto* texture = drawnTexture(one);
    ASSERT_NE(texture, nullptr);
    // One texel per unit of content size, with alpha only: the text colour is applied by the quad
    // and is not part of the picture.
    EXPECT_EQ(texture->width, static_cast<int>(size.width));
    EXPECT_EQ(texture->height, static_cast<int>(size.height));
    EXPECT_EQ(texture->format, engine::PixelFormat::A8);

    Label* two = Label::createWithSystemFont("Ag\nAg", "Droid Sans Mono", 32);
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(two->getStringNumLines(), 2u);
    EXPECT_FLOAT_EQ(two->getContentSize().width, size.width);
    EXPECT_NEAR(two->getContentSize().height, 2 * size.height, 1);

    // A bigger size gives a bigger extent.
    EXPECT_GT(widthOf("Ag", "Droid Sans Mono", 48), size.width);
}

TEST_F(SystemFontLabel, ABoxKeepsItsSizeAndWrapsAtItsWidth) {
    // Has to be switched on before the label's first upload, or there would be no hash of the
    // top-aligned picture to compare with.
    backend()->hashUploadedPixels();  // the two placements' pictures are compared by their hashes
    Label* label = Label::createWithSystemFont("one two three four five six seven", "Droid Sans Mono", 24,
                                               Size(200, 240), TextHAlignment::Center, TextVAlignment::Top);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getContentSize(), Size(200, 240));
    // On a single line, the 33 characters would have about 6 units each in a width of 200, far too
    // little at size 24.
    EXPECT_GT(label->getStringNumLines(), 1u);
    EXPECT_EQ(label->getVerticalAlignment(), TextVAlignment::Top);
    const auto* texture = drawnTexture(label);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width, 200);
    EXPECT_EQ(texture->height, 240);

    // The same text placed differently in the box gives a different picture.
    const uint64_t top = texture->pixelHash;
    label->setVerticalAlignment(TextVAlignment::Bottom);
    const auto* bottom = drawnTexture(label);
    ASSERT_NE(bottom, nullptr);
    EXPECT_NE(bottom->pixelHash, top);
    EXPECT_EQ(label->getContentSize(), Size(200, 240));
}

TEST_F(SystemFontLabel, TextColourAndOpacityReachTheQuad) {
    Label* label = Label::createWithSystemFont("Ag", "Droid Sans Mono", 32);
    ASSERT_NE(label, nullptr);
    label->setTextColor(engine::Color4B(255, 0, 0, 255));
    label->setOpacity(128);
    label->enableShadow(engine::Color4B(0, 0, 0, 255), Size(1, -2), 10);
    auto quads = drawQuads(label);
    ASSERT_EQ(quads.size(), 2u);
    // The shadow comes first, so the text covers it. The label's opacity of 128 scales the alpha
    // of both: 255 * 128 / 255 = 128.
    EXPECT_EQ(quads[0].tl.colors, engine::Color4B(0, 0, 0, 128));
    EXPECT_EQ(quads[1].tl.colors, engine::Color4B(255, 0, 0, 128));
}

TEST_F(SystemFontLabel, AnEmptyStringDrawsNothing) {
    Label* label = Label::createWithSystemFont("", "Droid Sans Mono", 32);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getContentSize(), Size(0, 0));
    EXPECT_TRUE(drawQuads(label).empty());
    // An empty label is a valid object, not null, and must pick up its size and its quad when it
    // gets text later.
    label->setString("A");
    EXPECT_GT(label->getContentSize().width, 0);
    EXPECT_EQ(drawQuads(label).size(), 1u);
}

}  // namespace

namespace {

// Kept apart from SystemFontLabel, whose SetUp() would skip this test when the content folder is
// missing.
class SystemFontMissing : public texttest::TextTest {};

TEST_F(SystemFontMissing, WithoutTheDefaultFontTheLabelIsNullAndReported) {
    const auto saved = engine::FileUtils::getInstance()->getSearchPaths();
    // The test's temporary folder holds no fonts, so neither the named font nor the default can be
    // found there.
    engine::FileUtils::getInstance()->setSearchPaths({m_dir.path()});
    // An expectation rather than an assertion: on failure the test goes on and still restores the
    // search paths below.
    EXPECT_EQ(Label::createWithSystemFont("A", "Droid Sans Mono", 32), nullptr);
    EXPECT_EQ(problemsContaining(engine::SystemFont::DEFAULT_FONT_FILE), 1u);
    engine::FileUtils::getInstance()->setSearchPaths(saved);
}

}  // namespace
