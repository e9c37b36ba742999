// Render textures as framebuffers: one texel per design unit, row 0 at design y 0, shown upright.
#include "GlTestHost.h"
#include "engine/RenderTexture.h"

using namespace engine;
using rendergl::GlTest;
using rendergl::Rgba;

namespace {

const Rgba kRed{255, 0, 0, 255};
const Rgba kBlue{0, 0, 255, 255};

// Draws its children into `target` (design units = texels) at every frame.
class PaintInto : public Node {
public:
    static PaintInto* create(RenderTexture* target) {
        auto* node = new PaintInto(target);
        node->autorelease();
        return node;
    }
    void visit(Renderer* renderer, const Mat4&, uint32_t flags) override {
        m_target->begin();
        Node::visit(renderer, Mat4(), flags);
        m_target->end();
    }

private:
    explicit PaintInto(RenderTexture* target) : m_target(target) {}
    RenderTexture* m_target;  // a sibling in the scene
};

class GlRenderTexture : public GlTest {
protected:
    Sprite* square(const Rgba& c, float x, float y) {
        Sprite* s = Sprite::createWithTexture(solid(c));
        s->setAnchorPoint(Vec2(0, 0));
        s->setPosition(x, y);
        s->setScale(2);  // 16 × 16
        return s;
    }
};

}  // namespace

TEST_F(GlRenderTexture, APictureDrawnIntoATargetRoundTripsUprightToTheScreen) {
    RenderTexture* rt = RenderTexture::create(32, 32);
    ASSERT_NE(rt, nullptr);
    PaintInto* paint = PaintInto::create(rt);
    paint->addChild(square(kRed, 0, 0));     // lower-left of the drawing
    paint->addChild(square(kBlue, 16, 16));  // upper-right
    scene()->addChild(paint);
    rt->setPosition(32, 32);  // its picture covers 16..48
    scene()->addChild(rt);
    host().step();

    const struct {
        int x, y;
        Rgba expected;
    } screen[] = {{20, 20, kRed}, {44, 44, kBlue}, {44, 20, Rgba{0, 0, 0, 255}}, {20, 44, Rgba{0, 0, 0, 255}}};
    for (const auto& p : screen) {
        const Rgba seen = pixel(p.x, p.y);
        EXPECT_TRUE(rendergl::nearRgb(seen, p.expected)) << "screen (" << p.x << ", " << p.y << "): " << seen;
    }

    // The texels themselves: row 0 holds design y 0; the empty quarters stay transparent.
    glBindFramebuffer(GL_FRAMEBUFFER, rt->getTexture()->getRenderTargetId());
    const struct {
        int x, y;
        Rgba expected;
    } texels[] = {{2, 2, kRed}, {30, 30, kBlue}, {30, 2, Rgba{0, 0, 0, 0}}};
    for (const auto& t : texels) {
        uint8_t p[4];
        glReadPixels(t.x, t.y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
        const Rgba seen{p[0], p[1], p[2], p[3]};
        EXPECT_TRUE(rendergl::near(seen, t.expected)) << "texel (" << t.x << ", " << t.y << "): " << seen;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}
