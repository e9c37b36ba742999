// The captions printed on the stage screens' box buttons read at a glance on the cream face of the
// box, in both languages: the mean colour of the letters' opaque pixels against the face, with the
// 4.5:1 text contrast of the common accessibility checks.

#include "PackTestSupport.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Luminance.h"

namespace {

struct Rgb {
    double r, g, b;
};

double contrast(const Rgb& a, const Rgb& b) {
    return engine::contrastRatio(engine::relativeLuminance(a.r, a.g, a.b), engine::relativeLuminance(b.r, b.g, b.b));
}

constexpr double kTextContrast = 4.5;

const content::AtlasFrameRect* findFrame(const content::AtlasPlist& atlas, const std::string& name) {
    for (const content::AtlasFrameRect& f : atlas.frames) {
        if (f.name == name) return &f;
    }
    return nullptr;
}

const uint8_t* pixelOf(const engine::Image& page, int x, int y) {
    return &page.getData()[(static_cast<size_t>(y) * page.getWidth() + x) * 4];
}

// The mean colour of a frame's opaque pixels: its letters.
Rgb inkOf(const engine::Image& page, const content::AtlasFrameRect& frame) {
    Rgb sum{0, 0, 0};
    int n = 0;
    for (int y = frame.y; y < frame.y + frame.height; ++y) {
        for (int x = frame.x; x < frame.x + frame.width; ++x) {
            const uint8_t* p = pixelOf(page, x, y);
            if (p[3] != 255) continue;
            sum = {sum.r + p[0], sum.g + p[1], sum.b + p[2]};
            ++n;
        }
    }
    EXPECT_GT(n, 0) << frame.name;
    return n > 0 ? Rgb{sum.r / n, sum.g / n, sum.b / n} : Rgb{255, 255, 255};
}

const char* const kCaptions[] = {"gu_res_btn_select.png", "gu_res_btn_quit.png", "gu_res_btn_retry.png",
                                 "gu_res_btn_next.png",   "gu_res_btn_once.png", "gu_res_btn_pass.png",
                                 "gu_btn_continue.png"};

TEST(WordPictures, BoxButtonCaptionsReadOnTheBoxesFace) {
    content::AtlasPlist ui;
    engine::Image uiPage;
    ASSERT_TRUE(contenttest::readAtlasPage("game_ui_02.plist", ui, uiPage));
    const content::AtlasFrameRect* box = findFrame(ui, "gu_res_btn_box_s.png");
    ASSERT_NE(box, nullptr);
    // The caption sits in the middle of the box's face.
    const uint8_t* f = pixelOf(uiPage, box->x + box->width / 2, box->y + box->height * 2 / 3);
    const Rgb face{double(f[0]), double(f[1]), double(f[2])};
    for (const char* atlasName : {"game_ui_txt.plist", "game_ui_txt-ja.plist"}) {
        SCOPED_TRACE(atlasName);
        content::AtlasPlist atlas;
        engine::Image page;
        ASSERT_TRUE(contenttest::readAtlasPage(atlasName, atlas, page));
        for (const char* caption : kCaptions) {
            const content::AtlasFrameRect* frame = findFrame(atlas, caption);
            ASSERT_NE(frame, nullptr) << caption;
            EXPECT_GE(contrast(inkOf(page, *frame), face), kTextContrast) << caption;
        }
    }
}

}  // namespace
