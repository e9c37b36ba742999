// Nine-part stretching of a framed picture.
#include "RenderFixture.h"
#include "engine/Scale9Sprite.h"
#include "engine/SpriteFrame.h"

using namespace engine;
using rendertest::RenderTest;

namespace {

// A 30 × 20 frame at (10, 4) of a 64 × 32 page, cap insets (10, 5, 12, 8): left 10, top 5, right 8,
// bottom 7 pixels.
class NinePart : public RenderTest {
protected:
    NinePart() {
        const std::vector<uint8_t> px = rendertest::patternPixels(64, 32);
        m_page = Texture2D::createWithData(px.data(), PixelFormat::RGBA8888, 64, 32);
        // Registered by name because the tests create their sprites through the cache.
        SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::create(m_page, Rect(10, 4, 30, 20)), "frame.png");
    }
    Texture2D* m_page;
};

// Expects quad `i` (row by row from the top-left) to span x0..x1, y0..y1 in node space and page
// pixels px0..px1, py0..py1 (from the top).
void expectPart(const V3F_C4B_T2F_Quad& q, int i, float x0, float x1, float y0, float y1, float px0, float px1,
                float py0, float py1) {
    // The bottom-left and top-right vertices are enough to give the extent of an axis-aligned
    // quad.
    EXPECT_FLOAT_EQ(q.bl.vertices.x, x0) << i;
    EXPECT_FLOAT_EQ(q.tr.vertices.x, x1) << i;
    EXPECT_FLOAT_EQ(q.bl.vertices.y, y0) << i;
    EXPECT_FLOAT_EQ(q.tr.vertices.y, y1) << i;
    EXPECT_FLOAT_EQ(q.tl.texCoords.u * 64, px0) << i;
    EXPECT_FLOAT_EQ(q.tr.texCoords.u * 64, px1) << i;
    // v grows downwards on the page while y grows upwards in the node, so the top-left corner
    // holds the smaller pixel row py0 and the bottom-left one holds py1.
    EXPECT_FLOAT_EQ(q.tl.texCoords.v * 32, py0) << i;
    EXPECT_FLOAT_EQ(q.bl.texCoords.v * 32, py1) << i;
}

}  // namespace

TEST_F(NinePart, CornersKeepTheirSizeEdgesStretchAlongAndTheCentreBothWays) {
    Scale9Sprite* s = Scale9Sprite::createWithSpriteFrameName("frame.png", Rect(10, 5, 12, 8));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getContentSize(), Size(30, 20));
    EXPECT_EQ(s->getAnchorPoint(), Vec2(0.5f, 0.5f));
    s->setContentSize(Size(100, 60));

    // Column edges: the left part keeps 10, the right part keeps 8 (100 - 8 = 92), and the middle
    // stretches from 12 to 82.
    const float x[4] = {0, 10, 92, 100};
    // Row edges from the top down: 60 - 5 = 55 below the top part, and 7 above the bottom part.
    const float top[4] = {60, 55, 7, 0};
    // Page pixels are the frame's origin plus the insets: 10 + 10 = 20 and 10 + 22 = 32 across, 4
    // + 5 = 9 and 4 + 13 = 17 down.
    const float px[4] = {10, 20, 32, 40};
    const float py[4] = {4, 9, 17, 24};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const int i = row * 3 + col;
            // `top` falls as the row grows, so row + 1 is the part's lower edge and is passed as
            // y0.
            expectPart(s->getQuads()[i], i, x[col], x[col + 1], top[row + 1], top[row], px[col], px[col + 1], py[row],
                       py[row + 1]);
        }
    }
}

TEST_F(NinePart, TooSmallASizeShrinksTheCornersInProportion) {
    Scale9Sprite* s = Scale9Sprite::createWithSpriteFrameName("frame.png", Rect(10, 5, 12, 8));
    // Both axes shrink by half: left 10 becomes 5, right 8 becomes 4, top 5 becomes 2.5 and bottom
    // 7 becomes 3.5. The texture coordinates stay as they were, so the corners are scaled and not
    // cropped.
    s->setContentSize(Size(9, 6));  // corners want 18 × 12
    const V3F_C4B_T2F_Quad* q = s->getQuads();
    expectPart(q[0], 0, 0, 5, 3.5f, 6, 10, 20, 4, 9);
    expectPart(q[8], 8, 5, 9, 0, 3.5f, 32, 40, 17, 24);
    // The corners meet at x = 5, which leaves the centre part with no width.
    EXPECT_FLOAT_EQ(q[4].tr.vertices.x - q[4].bl.vertices.x, 0);
}

TEST_F(NinePart, DrawsAsOneBatchTintedLikeASprite) {
    Scale9Sprite* s = Scale9Sprite::createWithSpriteFrameName("frame.png", Rect(10, 5, 12, 8));
    s->setColor(Color3B(10, 20, 30));
    s->setOpacity(40);
    s->setContentSize(Size(620, 840));
    drawFrame(s);
    // One draw call must hold the nine quads, so a frame costs no more calls than a plain sprite.
    ASSERT_EQ(backend()->draws().size(), 1u);
    const NullBackend::Call& call = *backend()->draws()[0];
    EXPECT_EQ(call.texture, m_page->getBackendId());
    ASSERT_EQ(call.quads.size(), 9u);
    for (const V3F_C4B_T2F_Quad& q : call.quads) EXPECT_EQ(q.br.colors, Color4B(10, 20, 30, 40));
    // An unknown frame name gives null, so callers must check the result.
    EXPECT_EQ(Scale9Sprite::createWithSpriteFrameName("none.png", Rect()), nullptr);
}
