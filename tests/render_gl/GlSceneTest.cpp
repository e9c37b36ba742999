// What the GL backend puts on screen: sprite colours and blending, the letterboxed viewport, triangles,
// scissor rectangles, and the frame capture.
#include <unistd.h>

#include "GlTestHost.h"
#include "support/TempDir.h"
#include "engine/DrawNode.h"
#include "engine/Image.h"
#include "engine/Node.h"

using namespace engine;
using rendergl::GlTest;
using rendergl::Rgba;

namespace {

const Rgba kRed{255, 0, 0, 255};
const Rgba kGreen{0, 255, 0, 255};
const Rgba kBlue{0, 0, 255, 255};
const Rgba kBlack{0, 0, 0, 255};

struct Probe {
    int x, y;
    Rgba expected;
};

void expectPixels(const std::vector<Probe>& probes, Rgba (*pixel)(int, int)) {
    for (const Probe& p : probes) {
        const Rgba seen = pixel(p.x, p.y);
        EXPECT_TRUE(rendergl::nearRgb(seen, p.expected))
            << "pixel (" << p.x << ", " << p.y << ") is " << seen << ", expected " << p.expected;
    }
}

// Clips its subtree to a rectangle in world units.
class ClipNode : public Node {
public:
    static ClipNode* create(const Rect& rect) {
        auto* node = new ClipNode(rect);
        node->autorelease();
        return node;
    }
    void visit(Renderer* renderer, const Mat4& parent, uint32_t flags) override {
        renderer->pushScissor(m_rect);
        Node::visit(renderer, parent, flags);
        renderer->popScissor();
    }

private:
    explicit ClipNode(const Rect& rect) : m_rect(rect) {}
    Rect m_rect;
};

class GlScene : public GlTest {};

}  // namespace

TEST_F(GlScene, SpritesShowTheirColoursWhereTheyArePlacedAndBlendByAlpha) {
    place(solid(kRed), 0, 0, 32);                      // lower-left quarter
    place(solid(kBlue), 32, 32, 32);                   // upper-right quarter
    place(solid(Rgba{0, 255, 0, 128}), 16, 16, 32);    // half-transparent green over the middle
    Sprite* tinted = place(solid(Rgba{255, 255, 255, 255}), 40, 0, 16);
    tinted->setColor(Color3B(255, 255, 0));
    host().step();
    expectPixels({{4, 4, kRed},
                  {60, 60, kBlue},
                  {20, 20, Rgba{127, 128, 0, 255}},     // green over red, half and half
                  {44, 44, Rgba{0, 128, 127, 255}},     // green over blue
                  {44, 4, Rgba{255, 255, 0, 255}},      // white times the node colour
                  {4, 60, kBlack}},                     // nothing drawn: the cleared screen
                 &GlTest::pixel);
}

TEST_F(GlScene, TheDesignAreaIsLetterboxedIntoTheFrame) {
    // A 100 × 100 frame shows a 50 × 100 design at scale 1: 25 black columns either side.
    startHost(Size(100, 100), Size(50, 100));
    if (IsSkipped()) return;
    place(solid(kGreen), 0, 0, 50)->setScale(50.0f / 8, 100.0f / 8);
    host().step();
    expectPixels({{24, 50, kBlack}, {25, 50, kGreen}, {74, 50, kGreen}, {75, 50, kBlack}, {50, 99, kGreen}},
                 &GlTest::pixel);
}

TEST_F(GlScene, TrianglesOfADrawNodeAreFilledWithTheirColour) {
    DrawNode* node = DrawNode::create();
    node->drawSegment(Vec2(8, 32), Vec2(56, 32), 4, Color4F(0, 0, 1, 1));
    scene()->addChild(node);
    host().step();
    expectPixels({{32, 32, kBlue}, {10, 33, kBlue}, {32, 40, kBlack}, {32, 24, kBlack}}, &GlTest::pixel);
}

TEST_F(GlScene, ScissorRectanglesClipInFramePixelsThroughTheViewport) {
    // Frame 128 × 128, design 64 × 64: two pixels per unit. The clip (16, 16, 16, 32) in design units
    // is pixels x 32..63, y 32..95.
    startHost(Size(128, 128), Size(64, 64));
    if (IsSkipped()) return;
    ClipNode* clip = ClipNode::create(Rect(16, 16, 16, 32));
    Sprite* full = Sprite::createWithTexture(solid(kRed));
    full->setAnchorPoint(Vec2(0, 0));
    full->setScale(8);
    clip->addChild(full);
    scene()->addChild(clip);
    host().step();
    expectPixels({{32, 32, kRed}, {63, 95, kRed}, {31, 50, kBlack}, {64, 50, kBlack}, {40, 31, kBlack},
                  {40, 96, kBlack}},
                 &GlTest::pixel);
}

TEST_F(GlScene, TheFrameCaptureWritesTheScreenTopRowFirst) {
    place(solid(kRed), 0, 0, 32);    // bottom-left in design units
    place(solid(kBlue), 32, 32, 32);  // top-right
    host().step();
    const testsupport::TempDir tempDir;
    const std::string dir = tempDir.path();
    const std::string path = dir + "/render_gl_capture_" + std::to_string(::getpid()) + ".png";
    ASSERT_TRUE(host().captureFrame(path));
    Image image;
    ASSERT_TRUE(image.initWithFile(path));
    std::remove(path.c_str());
    ASSERT_EQ(image.getWidth(), 64);
    ASSERT_EQ(image.getHeight(), 64);
    const auto at = [&](int x, int row) {
        const uint8_t* p = &image.getData()[(static_cast<size_t>(row) * 64 + static_cast<size_t>(x)) * 4];
        return Rgba{p[0], p[1], p[2], p[3]};
    };
    EXPECT_TRUE(rendergl::nearRgb(at(60, 3), kBlue)) << at(60, 3);   // PNG row 3 is near the top
    EXPECT_TRUE(rendergl::nearRgb(at(3, 60), kRed)) << at(3, 60);
    EXPECT_TRUE(rendergl::nearRgb(at(3, 3), kBlack)) << at(3, 3);
}
