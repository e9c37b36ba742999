/*
 * Draws the title scene for one window size and language and reads the picture back, so that tests
 * can judge what is seen on the screen. SetUp fixes language, screen fit, strings, progress and
 * random seeds before a scene is opened; openTitle and turnTo then run coarse frames until motion
 * has ended. Measurements rest on drawn, which steps one frame at a zero interval, and inkOf
 * compares two such frames, with a node and without it. The director's animation interval is
 * shared state: wait and drawn both set it anew, and TearDown puts it back.
 */
#include "TitleScreensHost.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "app/CxHelper.h"
#include "ccx/CCxStringResource.h"
#include "ccx/CCxUtilScreen.h"
#include "engine/Application.h"
#include "engine/FileUtils.h"
#include "engine/Label.h"
#include "engine/Random.h"
#include "engine/SpriteFrameCache.h"
#include "progress/CxGameEntity.h"
#include "title/CxSceneTitle.h"

namespace titlescreens {

namespace {

constexpr double kStep = 1.0 / 10;  // seconds per frame while pages turn: only where actions end matters
constexpr double kTurn = 1.6;      // seconds: a turn (0.76 s), then the stage select's header sliding in (0.8 s)
constexpr int kInkDifference = 24;  // a channel changing by more than this is the node's own pixel
constexpr float kInkMargin = 12;    // design units round a node's box where its pixels may still lie

// The largest change of the three colour channels, alpha left out: (200, 100, 50) against (190,
// 130, 50) gives 30, which passes kInkDifference.
int difference(const rendergl::Rgba& a, const rendergl::Rgba& b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

// Takes a copy because nth_element reorders it. An even count gives the upper middle value: {1, 2,
// 3, 4} gives 3.
double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

}  // namespace

std::string nameOf(const Window& window) {
    return std::string(window.lang) + "_" + std::to_string(window.width) + "x" + std::to_string(window.height);
}

// No bounds check: x and y must lie in the frame, with row 0 at the bottom. In a frame 540 wide,
// (2, 1) starts at byte (540 + 2) * 4 = 2168.
rendergl::Rgba Frame::at(int x, int y) const {
    const unsigned char* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

std::ostream& operator<<(std::ostream& os, const PixelBox& box) {
    return os << "[" << box.left << ".." << box.right << " x " << box.bottom << ".." << box.top << "]";
}

bool Ink::overlaps(const Ink& other) const {
    return shareIn(other) > 0;
}

// Walks both lists once, which needs them ascending and taken from frames of the same width. The
// result is not symmetric: {3, 5, 8} has 2/3 of its pixels in {5, 8, 9, 10}, but only half the
// other way.
double Ink::shareIn(const Ink& other) const {
    if (where.empty()) return 0;
    size_t i = 0, j = 0, common = 0;
    while (i < where.size() && j < other.where.size()) {
        if (where[i] == other.where[j]) {
            ++common;
            ++i;
            ++j;
        } else if (where[i] < other.where[j]) {
            ++i;
        } else {
            ++j;
        }
    }
    return static_cast<double>(common) / static_cast<double>(where.size());
}

double luminance(const rendergl::Rgba& c) {
    return engine::relativeLuminance(c.r, c.g, c.b);
}

void TitleScreens::SetUp() {
    const Window& w = GetParam();
    startHost(engine::Size(w.width, w.height), engine::Size(ccx::kDesignWidth, ccx::kDesignHeight));
    // A skip marked inside startHost does not end this function, so it has to return by itself.
    if (IsSkipped()) return;
    const char* dir = std::getenv("ZELLRUN_CONTENT_DIR");
    ASSERT_NE(dir, nullptr);
    engine::FileUtils::getInstance()->setSearchPaths({std::string(dir) + "/"});
    host().setWritablePath(m_saves.path());
    host().setLanguage(std::string(w.lang) == "ja" ? engine::LanguageType::JAPANESE : engine::LanguageType::ENGLISH);
    ccx::CCxUtilScreen::m_thisGlobal.init(ccx::CCxUtilScreen::Fit::kShowAll, ccx::kDesignWidth, ccx::kDesignHeight, 0,
                                          ccx::kDesignBottomBand);
    const std::string strings = std::string(dir) + "/" + CxHelper::getLocalizedFileName("string.xml");
    ccx::CCxStringResource::m_thisGlobal.load(strings.c_str());
    ASSERT_FALSE(ccx::CCxStringResource::m_thisGlobal.m_strings.empty()) << strings;
    CxGameEntity::m_thisGlobal.resetAllDataAndUnProtect();
    CxGameEntity::m_thisGlobal.m_loaded = true;
    // Two separate generators are in use; both get a fixed seed so that random choices repeat from
    // run to run.
    srand48(7);
    engine::seedRandom(7);
}

void TitleScreens::TearDown() {
    CxGameEntity::m_thisGlobal.resetAllDataAndUnProtect();
    CxGameEntity::m_thisGlobal.m_loaded = false;
    engine::Application::clearLanguageOverride();
    // Tests leave the interval at 0 or 0.1, and the director outlives them.
    engine::Director::getInstance()->setAnimationInterval(1.0 / 60);
    GlTest::TearDown();
}

// Progress that the page should show must be set before this call. Null means the scene could not
// be created, so callers check it.
CxSceneTitle* TitleScreens::openTitle() {
    CxSceneTitle* title = CxSceneTitle::create();
    if (!title) return nullptr;
    engine::Director::getInstance()->replaceScene(title);
    wait(1.5);
    return title;
}

void TitleScreens::turnTo(CxSceneTitle* title, int layerTag, int queryId) {
    title->showLayer(layerTag, queryId, true, false, nullptr);
    wait(kTurn);
}

void TitleScreens::wait(double seconds) {
    engine::Director::getInstance()->setAnimationInterval(kStep);
    // Rounds to whole frames: 1.6 s at 0.1 s a frame is 16 steps, and a quotient a hair below 16
    // does not lose one.
    host().step(static_cast<int>(std::lround(seconds / kStep)));
}

Frame TitleScreens::drawn() {
    engine::Director::getInstance()->setAnimationInterval(0);
    host().step();
    Frame frame;
    frame.width = GetParam().width;
    frame.height = GetParam().height;
    frame.rgba.resize(static_cast<size_t>(frame.width) * frame.height * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Four bytes a pixel make each row a multiple of four, so the default pack alignment adds no
    // padding.
    glReadPixels(0, 0, frame.width, frame.height, GL_RGBA, GL_UNSIGNED_BYTE, frame.rgba.data());
    return frame;
}

// A node that is already hidden gives two equal frames and so an empty ink. Its former visibility
// is put back either way.
Ink TitleScreens::inkOf(engine::Node* node) {
    const Frame with = drawn();
    const bool wasVisible = node->isVisible();
    node->setVisible(false);
    const Frame without = drawn();
    node->setVisible(wasVisible);

    // Only round the node's own box: a shadow or a wide glyph reaches a little past it.
    const int margin = static_cast<int>(std::ceil(kInkMargin * scale()));
    const PixelBox own = boxOf(node);
    // Clamped to the frame, so that at() is not asked for a pixel outside it when the node hangs
    // over an edge.
    const PixelBox scan{std::max(own.left - margin, 0), std::max(own.bottom - margin, 0),
                        std::min(own.right + margin, with.width), std::min(own.top + margin, with.height)};
    Ink ink;
    // Starts inside out, so that the first changed pixel sets all four sides through min and max.
    ink.box = {scan.right, scan.top, scan.left, scan.bottom};
    for (int y = scan.bottom; y < scan.top; ++y) {
        for (int x = scan.left; x < scan.right; ++x) {
            if (difference(with.at(x, y), without.at(x, y)) <= kInkDifference) continue;
            ++ink.pixels;
            // Rows outside, columns inside: this order keeps the list ascending, as shareIn needs.
            ink.where.push_back(y * with.width + x);
            ink.box = {std::min(ink.box.left, x), std::min(ink.box.bottom, y), std::max(ink.box.right, x + 1),
                       std::max(ink.box.top, y + 1)};
        }
    }
    // The box is still inside out here, so a default ink is returned instead.
    if (ink.pixels == 0) return Ink{};
    std::vector<double> behind;
    for (int y = ink.box.bottom; y < ink.box.top; ++y) {
        for (int x = ink.box.left; x < ink.box.right; ++x) behind.push_back(luminance(without.at(x, y)));
    }
    // Taken over the whole ink box, between the glyphs too; the median keeps a few bright or dark
    // spots from deciding it.
    ink.behind = median(behind);
    return ink;
}

// Only children that were visible are hidden and shown again, so one hidden beforehand stays
// hidden.
Ink TitleScreens::ownInkOf(engine::Node* node) {
    std::vector<engine::Node*> shown;
    for (engine::Node* child : node->getChildren()) {
        if (!child->isVisible()) continue;
        child->setVisible(false);
        shown.push_back(child);
    }
    const Ink ink = inkOf(node);
    for (engine::Node* child : shown) child->setVisible(true);
    return ink;
}

// The two colours are multiplied channel by channel: 128 and 128 give 128 * 128 / 255 = 64. The
// ink must be this label's own and not empty, as an empty one has a `behind` of 0, which reads as
// black.
double TitleScreens::contrastOf(engine::Label* label, const Ink& ink) {
    const engine::Color3B shown = label->getDisplayedColor();
    const engine::Color4B text = label->getTextColor();
    const rendergl::Rgba colour{shown.r * text.r / 255, shown.g * text.g / 255, shown.b * text.b / 255, 255};
    return engine::contrastRatio(luminance(colour), ink.behind);
}

// All four corners are needed because a turned node's extremes can lie at any of them. Rounding
// goes outwards: at a scale of 1.5, 10.3 to 20.2 units become pixels 15 to 31.
PixelBox TitleScreens::boxOf(engine::Node* node) const {
    const engine::Size size = node->getContentSize();
    const engine::Vec2 corners[4] = {node->convertToWorldSpace(engine::Vec2(0, 0)),
                                     node->convertToWorldSpace(engine::Vec2(size.width, 0)),
                                     node->convertToWorldSpace(engine::Vec2(0, size.height)),
                                     node->convertToWorldSpace(engine::Vec2(size.width, size.height))};
    float left = corners[0].x, right = corners[0].x, bottom = corners[0].y, top = corners[0].y;
    for (const engine::Vec2& c : corners) {
        left = std::min(left, c.x);
        right = std::max(right, c.x);
        bottom = std::min(bottom, c.y);
        top = std::max(top, c.y);
    }
    const float s = scale();
    return {static_cast<int>(std::floor(left * s)), static_cast<int>(std::floor(bottom * s)),
            static_cast<int>(std::ceil(right * s)), static_cast<int>(std::ceil(top * s))};
}

PixelBox TitleScreens::window() const {
    return {0, 0, GetParam().width, GetParam().height};
}

float TitleScreens::scale() const {
    return GetParam().width / ccx::CCxUtilScreen::m_thisGlobal.m_winWidth;
}

void TitleScreens::shoot(const std::string& name) {
    const char* base = std::getenv("ZELLRUN_CONTENT_DIR");
    ASSERT_NE(base, nullptr);
    // A folder beside the content folder: "out/content" gives "out/title-screens".
    const std::filesystem::path dir = (std::filesystem::path(base).parent_path() / "title-screens").lexically_normal();
    std::filesystem::create_directories(dir);
    drawn();
    EXPECT_TRUE(host().captureFrame((dir / (name + "-" + nameOf(GetParam()) + ".png")).string()));
}

}  // namespace titlescreens
