// Draws made without blending give the pixels blending would have given: opaque sprites, and a
// premultiplied quad drawn first onto the black screen.
#include "GlTestHost.h"
#include "engine/RenderTexture.h"

using namespace engine;
using rendergl::GlTest;
using rendergl::Rgba;

namespace {

class GlOpaqueDraw : public GlTest {};

}  // namespace

TEST_F(GlOpaqueDraw, BlendingOffWritesTheSourceAsItStands) {
    // A translucent texel drawn with DISABLE replaces what is beneath, alpha included: read back from a
    // render texture, whose alpha is kept.
    RenderTexture* rt = RenderTexture::create(16, 16);
    ASSERT_NE(rt, nullptr);
    rt->retain();  // the frame's autorelease pool drains before it is read back
    Sprite* under = Sprite::createWithTexture(solid(Rgba{255, 255, 255, 255}));
    Sprite* over = Sprite::createWithTexture(solid(Rgba{100, 60, 20, 128}));
    over->setBlendFunc(BlendFunc::DISABLE);
    for (Sprite* s : {under, over}) {
        s->setAnchorPoint(Vec2(0, 0));
        s->setScale(2);
        s->retain();
    }
    rt->begin();
    under->visit(renderer(), Mat4(), 0);
    over->visit(renderer(), Mat4(), 0);
    rt->end();
    host().step();
    GLint bound = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    glBindFramebuffer(GL_FRAMEBUFFER, rt->getTexture()->getRenderTargetId());
    uint8_t p[4] = {0, 0, 0, 0};
    glReadPixels(8, 8, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(bound));
    const Rgba seen{p[0], p[1], p[2], p[3]};
    EXPECT_TRUE(rendergl::near(seen, Rgba{100, 60, 20, 128})) << seen;
    under->release();
    over->release();
    rt->release();
}

TEST_F(GlOpaqueDraw, APremultipliedQuadFirstOnTheScreenGivesWhatBlendingOntoBlackGives) {
    // A premultiplied texel (100, 60, 20, 128) onto opaque black is (100, 60, 20) with alpha 1; onto
    // white it is (100, 60, 20) + (1 - 128/255) × 255 each.
    const Rgba ontoBlack{100, 60, 20, 255};
    const Rgba ontoWhite{227, 187, 147, 255};
    struct Case {
        const char* name;
        bool whiteFirst;  // an opaque white square drawn first, beneath the quad
        Rgba expected;
    };
    const Case cases[] = {
        {"first on the screen", false, ontoBlack},
        {"over an earlier draw", true, ontoWhite},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scene()->removeAllChildren();
        if (c.whiteFirst) place(solid(Rgba{255, 255, 255, 255}), 0, 0, 32);
        Sprite* quad = place(solid(Rgba{100, 60, 20, 128}), 0, 0, 32);
        quad->setBlendFunc(BlendFunc::ALPHA_PREMULTIPLIED);
        host().step();
        const Rgba seen = pixel(16, 16);
        EXPECT_TRUE(rendergl::near(seen, c.expected)) << seen;
        EXPECT_EQ(seen.a, 255) << seen;
        // Beside the quad the screen keeps its black.
        EXPECT_TRUE(rendergl::nearRgb(pixel(48, 48), Rgba{0, 0, 0, 255})) << pixel(48, 48);
    }
}
