// The generated pictures: every frame of every atlas page is drawn (not left transparent), and
// frames tinted at run time are drawn in greys, light or (the deep barrier faces) mid, so the tint
// gives their colour; every frame is trimmed to its visible pixels and a pixel of border, but for those
// the manifest keeps whole.

#include "PackTestSupport.h"

#include <map>

#include "engine/TransparentMargin.h"

#include <gtest/gtest.h>

namespace {

constexpr int kMinDrawnPixels = 40;        // a frame with fewer pixels of alpha >= 128 is blank
constexpr double kMinTintedLightness = 0.35;  // mean of r, g, b over a tinted frame's drawn pixels
constexpr double kMostMargin = 0.1;           // transparent margin, a share of the frame's rectangle

struct FrameInk {
    int drawn = 0;
    double lightness = 0;
};

FrameInk inkOf(const engine::Image& page, const content::AtlasFrameRect& f) {
    FrameInk ink;
    double weight = 0, sum = 0;
    const std::vector<uint8_t>& data = page.getData();
    for (int y = f.y; y < f.y + f.height; ++y) {
        for (int x = f.x; x < f.x + f.width; ++x) {
            const uint8_t* p = &data[(static_cast<size_t>(y) * page.getWidth() + x) * 4];
            if (p[3] >= 128) ++ink.drawn;
            weight += p[3];
            sum += p[3] * (p[0] + p[1] + p[2]) / (3.0 * 255);
        }
    }
    ink.lightness = weight > 0 ? sum / weight : 0;
    return ink;
}

// Calls `check(entry, page, frame)` for every frame of every atlas page of the pack, with the frame's
// entry in the manifest (a default one for a frame the manifest does not list); returns the number
// of frames visited.
template <typename Check>
int forEveryFrame(Check check) {
    const content::Manifest manifest = contenttest::packManifest();
    const content::ManifestFrame unlisted;
    int frames = 0;
    for (const content::ManifestAtlas& a : manifest.atlases) {
        std::map<std::string, const content::ManifestFrame*> entries;
        for (const content::ManifestFrame& f : a.frames) entries[f.name] = &f;
        for (const std::string& variant : content::atlasVariants(a)) {
            SCOPED_TRACE(variant);
            content::AtlasPlist atlas;
            engine::Image page;
            const bool read = contenttest::readAtlasPage(variant, atlas, page);
            EXPECT_TRUE(read);
            if (!read) continue;
            for (const content::AtlasFrameRect& f : atlas.frames) {
                const auto entry = entries.find(f.name);
                check(entry == entries.end() ? unlisted : *entry->second, page, f);
                ++frames;
            }
        }
    }
    return frames;
}

TEST(PackPictures, EveryFrameIsDrawnAndTintedFramesAreLight) {
    const int frames = forEveryFrame([](const content::ManifestFrame& entry, const engine::Image& page,
                                        const content::AtlasFrameRect& f) {
        ASSERT_LE(f.x + f.width, page.getWidth()) << f.name;
        ASSERT_LE(f.y + f.height, page.getHeight()) << f.name;
        const FrameInk ink = inkOf(page, f);
        EXPECT_GE(ink.drawn, kMinDrawnPixels) << f.name << " is blank";
        if (entry.tinted) {
            EXPECT_GE(ink.lightness, kMinTintedLightness) << f.name << " is too dark to tint";
        }
    });
    EXPECT_GT(frames, 250);
}

TEST(PackPictures, NoFrameKeepsMoreThanATenthOfItsRectangleAsTransparentMargin) {
    forEveryFrame([](const content::ManifestFrame& entry, const engine::Image& page, const content::AtlasFrameRect& f) {
        const engine::Rect rect(static_cast<float>(f.x), static_cast<float>(f.y), static_cast<float>(f.width),
                                static_cast<float>(f.height));
        EXPECT_LE(engine::transparentMargin(page, rect), kMostMargin) << f.name;
        if (entry.whole) {
            EXPECT_EQ(f.width, f.sourceWidth) << f.name << " is kept whole";
            EXPECT_EQ(f.height, f.sourceHeight) << f.name << " is kept whole";
        }
    });
}

}  // namespace
