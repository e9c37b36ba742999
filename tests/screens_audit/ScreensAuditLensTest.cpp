// The lens check on pictures made by hand: a lopsided field, and a lens that shows a square of it
// upright, mirrored or turned.
#include <gtest/gtest.h>

#include <string>

#include "tools/ScreensAuditPixels.h"

namespace {

constexpr int kSide = 400;  // the window: 400 × 400 design units, one pixel each
const AuditBox kWindow{0, 0, kSide, kSide};
const AuditBox kLensBox{0, 300, 100, 400};  // top left: the lens shows 100 units
constexpr float kSampled = 125;             // of a square of 125 units of the field
constexpr float kFieldLeft = 200;           // the square's lower-left corner
constexpr float kFieldBottom = 60;

// A field no turn maps onto itself: a colour ramp across, another up, and a block in one corner.
AuditRgb fieldAt(float x, float y) {
    const bool block = x > 240 && x < 280 && y > 130 && y < 170;
    return {block ? 250 : static_cast<int>(x * 255 / kSide), static_cast<int>(y * 255 / kSide), block ? 20 : 120};
}

AuditImage field() {
    AuditImage image(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) image.set(x, y, fieldAt(float(x) + 0.5f, float(kSide - y) - 0.5f));
    }
    return image;
}

// The field with the lens drawn in, showing the sampled square mirrored as asked.
AuditImage withLens(bool mirrorX, bool mirrorY) {
    AuditImage image = field();
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const float dx = float(x) + 0.5f;
            const float dy = float(kSide - y) - 0.5f;
            if (!kLensBox.contains(dx, dy)) continue;
            float u = (dx - kLensBox.left) / kLensBox.width();
            float v = (dy - kLensBox.bottom) / kLensBox.height();
            if (mirrorX) u = 1 - u;
            if (mirrorY) v = 1 - v;
            image.set(x, y, fieldAt(kFieldLeft + u * kSampled, kFieldBottom + v * kSampled));
        }
    }
    return image;
}

struct LensCase {
    bool mirrorX;
    bool mirrorY;
    const char* reported;  // null: nothing
};

class LensCheck : public ::testing::TestWithParam<LensCase> {};

TEST_P(LensCheck, FindsHowTheLensTurnsTheField) {
    const LensCase& c = GetParam();
    AuditFindings findings;
    checkLens(withLens(c.mirrorX, c.mirrorY), field(), kLensBox, kSampled, kWindow, findings);
    if (!c.reported) {
        EXPECT_TRUE(findings.empty()) << findings.front().figures;
        return;
    }
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_EQ(findings[0].rule, auditrule::kLens);
    EXPECT_NE(findings[0].figures.find(c.reported), std::string::npos) << findings[0].figures;
}

INSTANTIATE_TEST_SUITE_P(Turns, LensCheck,
                         ::testing::Values(LensCase{false, false, nullptr},
                                           LensCase{true, false, "mirrored left to right"},
                                           LensCase{false, true, "mirrored top to bottom"},
                                           LensCase{true, true, "turned 180 degrees"}));

TEST(LensCheckOnAnEvenField, CannotTellAndSaysNothing) {
    AuditImage even(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) even.set(x, y, {90, 160, 90});
    }
    AuditFindings findings;
    checkLens(even, even, kLensBox, kSampled, kWindow, findings);
    EXPECT_TRUE(findings.empty());
}

}  // namespace
