// The pixels a frame's recorded draws shade: quads mapped onto the window or their render target,
// clipped to it and to the scissor rectangle, overdraw counted each time.
#include "RenderFixture.h"
#include "engine/ShadedPixels.h"
#include "engine/Sprite.h"

using namespace engine;
using rendertest::RenderTest;

namespace {

class ShadedPixels : public RenderTest {
protected:
    // A sprite covering w x h design units, its lower-left corner at (x, y).
    Sprite* block(float x, float y, float w, float h) {
        const std::vector<uint8_t> px = rendertest::patternPixels(4, 4);
        Sprite* s = Sprite::createWithTexture(Texture2D::createWithData(px.data(), PixelFormat::RGBA8888, 4, 4));
        s->setAnchorPoint(Vec2::ZERO);
        s->setPosition(x, y);
        s->setScale(w / 4, h / 4);
        return s;
    }

    double shaded() const { return countShadedPixels(*backend(), m_host.getView()->getViewportRect()); }
};

}  // namespace

TEST_F(ShadedPixels, AQuadShadesItsAreaInsideTheWindowAndNothingOutside) {
    struct Case {
        const char* what;
        Rect quad;  // design units; the window is 640 x 1024 at one pixel a unit
        float rotation;
        double pixels;
    };
    const Case cases[] = {
        {"inside", Rect(100, 100, 100, 50), 0, 5000},
        {"across the lower-left corner", Rect(-50, -25, 100, 50), 0, 1250},
        {"across the upper-right corner", Rect(600, 1000, 100, 50), 0, 40 * 24},
        {"wholly outside", Rect(700, 100, 100, 50), 0, 0},
        {"turned, inside", Rect(300, 300, 100, 50), 45, 5000},
    };
    for (const Case& c : cases) {
        Node* root = Node::create();
        Sprite* s = block(c.quad.getMinX(), c.quad.getMinY(), c.quad.size.width, c.quad.size.height);
        s->setRotation(c.rotation);
        root->addChild(s);
        drawFrame(root);
        EXPECT_NEAR(shaded(), c.pixels, 0.01) << c.what;
    }
}

TEST_F(ShadedPixels, OverlappingQuadsCountEachTimeAndTheWindowsScaleMultiplies) {
    Node* root = Node::create();
    root->addChild(block(100, 100, 100, 50));
    root->addChild(block(150, 100, 100, 50));
    drawFrame(root);
    EXPECT_NEAR(shaded(), 10000, 0.01);

    // Twice the design size on each side: four window pixels a design unit.
    m_host.getView()->setFrameSize(Size(1280, 2048));
    drawFrame(root);
    EXPECT_NEAR(shaded(), 40000, 0.01);

    // A wider window letterboxes the design: the quad across the design's left edge is cut there,
    // not at the window's.
    m_host.getView()->setFrameSize(Size(1280, 1024));
    Node* across = Node::create();
    across->addChild(block(-50, 100, 100, 50));
    drawFrame(across);
    EXPECT_NEAR(shaded(), 2500, 0.01);
}

TEST_F(ShadedPixels, TheScissorRectangleCutsTheDrawsInsideIt) {
    Node* root = Node::create();
    root->addChild(block(100, 100, 100, 50));
    renderer()->pushScissor(Rect(150, 0, 640, 1024));
    root->visit(renderer(), Mat4(), 0);
    renderer()->popScissor();
    root->visit(renderer(), Mat4(), 0);  // the same quad again, unclipped
    renderer()->render();
    EXPECT_NEAR(shaded(), 2500 + 5000, 0.01);
}

TEST_F(ShadedPixels, ARenderTargetClipsToItsOwnSize) {
    Texture2D* target = Texture2D::createRenderTarget(64, 32);
    ASSERT_NE(target, nullptr);
    Node* root = Node::create();
    root->addChild(block(16, 0, 100, 100));
    renderer()->beginRenderTarget(target, true, Color4F());
    root->visit(renderer(), Mat4(), 0);
    renderer()->endRenderTarget();
    renderer()->render();
    EXPECT_NEAR(shaded(), 48 * 32, 0.01) << "the clear shades nothing";
}
