#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/Luminance.h"
#include "engine/Math.h"
#include "render_gl/GlTestHost.h"
#include "support/TempDir.h"

namespace engine {
class Label;
class Node;
}
class CxSceneTitle;

namespace titlescreens {

// A language and a window size the title pages are drawn for.
struct Window {
    const char* lang;  // "en" or "ja"
    int width;
    int height;
};
std::string nameOf(const Window& window);

// A whole frame read back from the GL frame buffer, rows from the bottom.
struct Frame {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgba;
    rendergl::Rgba at(int x, int y) const;
};

// A rectangle in window pixels.
struct PixelBox {
    int left = 0, bottom = 0, right = 0, top = 0;  // right and top exclusive
    bool empty() const { return right <= left || top <= bottom; }
    bool inside(const PixelBox& outer) const {
        return left >= outer.left && bottom >= outer.bottom && right <= outer.right && top <= outer.top;
    }
    bool overlaps(const PixelBox& other) const {
        return left < other.right && other.left < right && bottom < other.top && other.bottom < top;
    }
};
std::ostream& operator<<(std::ostream& os, const PixelBox& box);

// What one node puts on the screen: the pixels that change when it is hidden, the box round them,
// and the luminance of what lies behind them.
struct Ink {
    PixelBox box;
    int pixels = 0;
    double behind = 0;       // median relative luminance under the box with the node hidden
    std::vector<int> where;  // the changed pixels, as y × frame width + x, ascending
    // Whether the two draw on a common pixel (a box round turned text is no test of that).
    bool overlaps(const Ink& other) const;
    // The share of these pixels that the other also draws on.
    double shareIn(const Ink& other) const;
};

// The relative luminance of an 8-bit colour.
double luminance(const rendergl::Rgba& c);

// The title scene drawn through the GL backend into an offscreen frame of the window's size, in
// the window's language, with a fresh progress model and its save folder, fitted as the game fits
// the screen. Pages are reached through the scene as its buttons reach them.
class TitleScreens : public rendergl::GlTest, public ::testing::WithParamInterface<Window> {
protected:
    void SetUp() override;
    void TearDown() override;

    // A new title scene, running, with every action of its start finished.
    CxSceneTitle* openTitle();
    // Turns the title to a page (a question page set up for `queryId`) and lets the turn end.
    void turnTo(CxSceneTitle* title, int layerTag, int queryId = 0);
    // Runs the game's frames for `seconds`.
    void wait(double seconds);

    // The frame as drawn now (a frame is drawn without moving anything on).
    Frame drawn();
    // What `node` draws: the frame with it, against the frame with it hidden.
    Ink inkOf(engine::Node* node);
    // What `node` draws itself, without its children.
    Ink ownInkOf(engine::Node* node);
    // The contrast ratio of the label's colour against what lies behind its ink. Its shadow is left
    // out: the text must read on its own.
    static double contrastOf(engine::Label* label, const Ink& ink);
    // The bounding box of a node in window pixels.
    PixelBox boxOf(engine::Node* node) const;
    PixelBox window() const;
    // Pixels per design unit.
    float scale() const;

    // Writes the frame to title-screens/<name>-<lang>-<W>x<H>.png in the build tree, for a look.
    void shoot(const std::string& name);

    testsupport::TempDir m_saves;
};

}  // namespace titlescreens
