// Normal and alien cartons must be told apart by their colours, not only by the faces: whatever
// colour the wheel gives a normal carton, an alien carton's picture holds next to none of it.

#include "PackTestSupport.h"

#include "physics/CxCartonNormal.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

struct Rgb {
    double r, g, b;
};

double distance(const Rgb& a, const Rgb& b) {
    return std::sqrt((a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b));
}

const content::AtlasFrameRect* findFrame(const content::AtlasPlist& atlas, const std::string& name) {
    for (const content::AtlasFrameRect& f : atlas.frames) {
        if (f.name == name) return &f;
    }
    return nullptr;
}

// The opaque pixels of a frame of the page.
std::vector<Rgb> opaquePixels(const engine::Image& page, const content::AtlasFrameRect& frame) {
    std::vector<Rgb> pixels;
    for (int y = frame.y; y < frame.y + frame.height; ++y) {
        for (int x = frame.x; x < frame.x + frame.width; ++x) {
            const uint8_t* p = &page.getData()[(static_cast<size_t>(y) * page.getWidth() + x) * 4];
            if (p[3] == 255) pixels.push_back({double(p[0]), double(p[1]), double(p[2])});
        }
    }
    return pixels;
}

// The colour most of a picture is drawn in (the box's face), counted on 4-level steps.
Rgb mainColour(const std::vector<Rgb>& pixels) {
    std::vector<int> counts(64 * 64 * 64, 0);
    int best = 0;
    for (const Rgb& p : pixels) {
        const int key = (int(p.r) / 4 * 64 + int(p.g) / 4) * 64 + int(p.b) / 4;
        if (++counts[key] > counts[best]) best = key;
    }
    return {double(best / 4096 * 4), double(best / 64 % 64 * 4), double(best % 64 * 4)};
}

// 8-bit RGB distance within which two carton colours read as the same colour.
constexpr double kNear = 64;
// Share of an alien picture that may lie that near a normal carton's colour (outlines' blends).
constexpr double kMostNearShare = 0.05;
constexpr int kPhaseSteps = 720;

TEST(CartonColours, NoAlienPictureIsDrawnInAColourOfANormalCarton) {
    content::AtlasPlist atlas;
    engine::Image page;
    ASSERT_TRUE(contenttest::readAtlasPage("game_carton.plist", atlas, page));

    // Every colour a normal carton's face can show: each picture's face under each tint of the wheel.
    std::vector<Rgb> normals;
    for (int n = 1; n <= 5; ++n) {
        const std::string name = "char_box_n0" + std::to_string(n) + ".png";
        const content::AtlasFrameRect* frame = findFrame(atlas, name);
        ASSERT_NE(frame, nullptr) << name;
        const Rgb face = mainColour(opaquePixels(page, *frame));
        for (int i = 0; i < kPhaseSteps; ++i) {
            const engine::Color3B tint = CxCartonNormal::tintForPhase(static_cast<float>(i) / kPhaseSteps);
            normals.push_back({face.r * tint.r / 255, face.g * tint.g / 255, face.b * tint.b / 255});
        }
    }

    // The ghost (e05) is see-through: the field behind it mixes into its colour.
    for (const char* name : {"char_box_e01.png", "char_box_e02.png", "char_box_e03.png", "char_box_e04.png"}) {
        SCOPED_TRACE(name);
        const content::AtlasFrameRect* frame = findFrame(atlas, name);
        ASSERT_NE(frame, nullptr);
        const std::vector<Rgb> pixels = opaquePixels(page, *frame);
        ASSERT_FALSE(pixels.empty());
        int near = 0;
        for (const Rgb& p : pixels) {
            const bool close = std::any_of(normals.begin(), normals.end(), [&](const Rgb& n) { return distance(p, n) < kNear; });
            if (close) ++near;
        }
        EXPECT_LE(near, kMostNearShare * pixels.size())
            << near << " of " << pixels.size() << " pixels lie within " << kNear << " of a normal carton's colour";
    }
}

}  // namespace
