// Drawing into a render texture, and how its picture maps back onto the screen.
#include "RenderFixture.h"
#include "engine/RenderTexture.h"
#include "engine/Sprite.h"

using namespace engine;
using rendertest::RenderTest;
using Kind = NullBackend::CallKind;

namespace {

class RenderTextures : public RenderTest {
protected:
    // Each call uploads a texture of its own, so the backend ids in the recorded calls tell the
    // sprites apart.
    Sprite* spriteOf(uint8_t seed) {
        const std::vector<uint8_t> px = rendertest::patternPixels(4, 4, seed);
        return Sprite::createWithTexture(Texture2D::createWithData(px.data(), PixelFormat::RGBA8888, 4, 4));
    }
};

// The texel a texture coordinate samples, in a texture of w × h.
Vec2 texel(const Tex2F& t, float w, float h) {
    return Vec2(t.u * w, t.v * h);
}

}  // namespace

// One frame is recorded with a sprite before the target, two inside it and the target's own
// picture last. The backend's call list must then show the same order, with the target bound just
// around the inner two.
TEST_F(RenderTextures, CommandsBetweenBeginAndEndDrawIntoTheTargetInOrderBeforeLaterOnes) {
    RenderTexture* rt = RenderTexture::create(640, 1024);
    ASSERT_NE(rt, nullptr);
    rt->setPosition(320, 512);
    Sprite* before = spriteOf(1);
    Sprite* back = spriteOf(2);
    Sprite* game = spriteOf(3);
    const RenderTargetId target = rt->getTexture()->getRenderTargetId();

    before->visit(renderer(), Mat4(), 0);
    rt->begin();
    back->visit(renderer(), Mat4(), 0);
    game->visit(renderer(), Mat4(), 0);
    rt->end();
    rt->visit(renderer(), Mat4(), 0);
    renderer()->render();

    struct Seen {
        Kind kind;
        // 0 is the screen.
        RenderTargetId target;
        // 0 for calls that carry no texture, such as binds and clears.
        TextureId texture;
    };
    std::vector<Seen> seen;
    for (const NullBackend::Call& c : backend()->calls()) {
        // Scissor calls are left out of the comparison, so the expected list pins just binds,
        // clears and quads.
        if (c.kind != Kind::Scissor) seen.push_back({c.kind, c.target, c.texture});
    }
    const std::vector<Seen> expected = {
        {Kind::BindTarget, 0, 0},
        {Kind::Quads, 0, before->getTexture()->getBackendId()},
        {Kind::BindTarget, target, 0},
        {Kind::Clear, target, 0},
        {Kind::Quads, target, back->getTexture()->getBackendId()},
        {Kind::Quads, target, game->getTexture()->getBackendId()},
        {Kind::BindTarget, 0, 0},
        {Kind::Quads, 0, rt->getTexture()->getBackendId()},
    };
    // Must stop the test on a mismatch, because the loop below indexes `expected` by the length of
    // `seen`.
    ASSERT_EQ(seen.size(), expected.size());
    for (size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].kind, expected[i].kind) << i;
        EXPECT_EQ(seen[i].target, expected[i].target) << i;
        EXPECT_EQ(seen[i].texture, expected[i].texture) << i;
    }
    // This indexes the raw call list, not the filtered `seen`. Entry 3 is the clear as long as no
    // scissor call comes before it.
    const NullBackend::Call& clear = backend()->calls()[3];
    EXPECT_EQ(clear.clearColor, Color4F(0, 0, 0, 0)) << "begin clears to transparent";
    // These are `back` and `game`; `before` and the target's own picture go to target 0.
    EXPECT_EQ(backend()->drawsInto(target).size(), 2u);
}

TEST_F(RenderTextures, OneTexelPerDesignUnitWithDesignPointXYAtTexelXY) {
    RenderTexture* rt = RenderTexture::create(320, 200);
    EXPECT_EQ(rt->getTexture()->getPixelsWide(), 320);
    EXPECT_EQ(rt->getTexture()->getPixelsHigh(), 200);
    EXPECT_EQ(rt->getContentSize(), Size(320, 200));
    rt->begin();
    rt->end();
    renderer()->render();
    // Call 0 belongs to the screen. The target is bound even though nothing was drawn between
    // begin and end, and the kind check below guards the index.
    const NullBackend::Call& bind = backend()->calls()[1];
    ASSERT_EQ(bind.kind, Kind::BindTarget);
    for (const Vec2& p : {Vec2(0, 0), Vec2(320, 200), Vec2(100, 50)}) {
        // Normalised coordinates run from -1 to 1, so (n + 1) / 2 × size gives the texel. For
        // (100, 50) the projection gives (-0.375, -0.5), which maps back to 0.3125 × 320 = 100 and
        // 0.25 × 200 = 50.
        const Vec2 ndc = bind.projection.transformPoint(p);
        EXPECT_NEAR((ndc.x + 1) / 2 * 320, p.x, 1e-3) << p.x;
        EXPECT_NEAR((ndc.y + 1) / 2 * 200, p.y, 1e-3) << p.y;  // texel row y, row 0 = design y 0
    }
}

TEST_F(RenderTextures, ThePictureStandsUprightCentredOnTheNodesPosition) {
    RenderTexture* rt = RenderTexture::create(640, 1024);
    // Centred here, a 640 × 1024 picture covers exactly 0..640 by 0..1024, so vertex positions and
    // texels can be compared directly.
    rt->setPosition(320, 512);
    drawFrame(rt);
    ASSERT_EQ(backend()->draws().size(), 1u);
    const V3F_C4B_T2F_Quad& q = backend()->draws()[0]->quads[0];
    // Colours blended into a transparent target already carry their alpha; multiplying by it again
    // on the way to the screen would darken translucent parts.
    EXPECT_EQ(backend()->draws()[0]->blend, BlendFunc::ALPHA_PREMULTIPLIED);
    // Screen corners sample the texel of the same design point.
    for (const V3F_C4B_T2F* v : {&q.tl, &q.bl, &q.tr, &q.br}) {
        const Vec2 t = texel(v->texCoords, 640, 1024);
        EXPECT_FLOAT_EQ(t.x, v->vertices.x);
        EXPECT_FLOAT_EQ(t.y, v->vertices.y);
    }
}

TEST_F(RenderTextures, ASpriteOverATextureRectShowsTheRegionFromTheBottom) {
    RenderTexture* rt = RenderTexture::create(640, 1024);
    // The region covers texels 100..460 across and 300..660 up, since row 0 of a render texture is
    // design y 0.
    const Rect region(100, 300, 360, 360);
    Sprite* loupe = Sprite::createWithTexture(rt->getTexture());
    loupe->setTextureRect(region);

    // Unflipped: the bottom row of the region shows at the top, upside down.
    EXPECT_EQ(texel(loupe->getQuad().tl.texCoords, 640, 1024), Vec2(100, 300));
    EXPECT_EQ(texel(loupe->getQuad().bl.texCoords, 640, 1024), Vec2(100, 660));

    // Flipped vertically: upright, lower-left corner at design (100, 300).
    loupe->setFlippedY(true);
    // The flip swaps the v of the upper and lower corners: 300 moves from the top to the bottom,
    // and 660 = 300 + 360 to the top.
    EXPECT_EQ(texel(loupe->getQuad().bl.texCoords, 640, 1024), Vec2(100, 300));
    EXPECT_EQ(texel(loupe->getQuad().tr.texCoords, 640, 1024), Vec2(460, 660));
}

TEST_F(RenderTextures, RemovalWithCleanupFreesTheTexture) {
    Node* parent = Node::create();
    // The parent needs its own reference to outlive the drain below.
    parent->retain();
    parent->addChild(RenderTexture::create(64, 64));
    // Drops the pool's reference and leaves the parent as the owner. Without this the render
    // texture would survive removeAllChildren and the checks for empty lists would fail.
    AutoreleasePool::getInstance()->drain();
    EXPECT_EQ(backend()->renderTargets().size(), 1u);
    parent->removeAllChildren();
    EXPECT_TRUE(backend()->renderTargets().empty());
    EXPECT_TRUE(backend()->textures().empty());
    parent->release();
}

TEST_F(RenderTextures, OnlyRgba8888IsMade) {
    // An unsupported format yields null and one report, not a fallback to another format.
    EXPECT_EQ(RenderTexture::create(8, 8, PixelFormat::A8), nullptr);
    EXPECT_EQ(problemsContaining("RGBA8888"), 1u);
}
