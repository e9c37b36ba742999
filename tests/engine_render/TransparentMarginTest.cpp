// The transparent margin of a rectangle of a picture: what lies outside its visible pixels and the
// one-pixel border kept around them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Image.h"
#include "engine/TransparentMargin.h"
#include "support/PngBytes.h"

using namespace engine;

namespace {

constexpr int kWidth = 20;
constexpr int kHeight = 10;

// A 20 x 10 picture, transparent but for the pixels of `visible` (alpha 1, so barely visible).
void pictureWith(Image& image, const Rect& visible) {
    std::vector<uint8_t> px(static_cast<size_t>(kWidth) * kHeight * 4, 0);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            if (visible.containsPoint(Vec2(x + 0.5f, y + 0.5f))) px[(static_cast<size_t>(y) * kWidth + x) * 4 + 3] = 1;
        }
    }
    const std::string png = testsupport::encodePng(kWidth, kHeight, px);
    ASSERT_TRUE(image.initWithPngData(reinterpret_cast<const uint8_t*>(png.data()), png.size(), "picture"));
}

}  // namespace

TEST(TransparentMargin, IsTheShareOutsideTheVisiblePixelsAndTheirBorder) {
    struct Case {
        const char* what;
        Rect visible;  // pixels, origin top-left
        Rect measured;
        double margin;
    };
    const Case cases[] = {
        {"visible to every edge", Rect(0, 0, 20, 10), Rect(0, 0, 20, 10), 0},
        {"one transparent pixel around: the border", Rect(1, 1, 18, 8), Rect(0, 0, 20, 10), 0},
        {"two transparent columns on the left", Rect(2, 0, 18, 10), Rect(0, 0, 20, 10), 0.05},
        // Visible x 5..9, y 2..5; kept with the border x 4..10, y 1..6: 7 x 6 of 20 x 10.
        {"a block inside", Rect(5, 2, 5, 4), Rect(0, 0, 20, 10), 1 - 42.0 / 200},
        // Of the left half only: kept x 4..9 (the half ends there), y 1..6.
        {"a block inside, of a part", Rect(5, 2, 5, 4), Rect(0, 0, 10, 10), 1 - 36.0 / 100},
        {"nothing visible", Rect(0, 0, 0, 0), Rect(0, 0, 20, 10), 1},
        {"nothing visible in the part measured", Rect(15, 0, 5, 10), Rect(0, 0, 10, 10), 1},
    };
    for (const Case& c : cases) {
        Image image;
        pictureWith(image, c.visible);
        EXPECT_NEAR(transparentMargin(image, c.measured), c.margin, 1e-9) << c.what;
    }
}
