// Opaque texels of a picture and the draws that need no blending: what their texture coordinates can
// sample, with linear filtering, is opaque and so are their vertex colours.
#include <cmath>
#include <limits>
#include <vector>

#include "RenderFixture.h"
#include "engine/OpaqueDraw.h"
#include "engine/OpaqueTexels.h"
#include "engine/Program.h"
#include "engine/ProgramState.h"
#include "engine/RenderTexture.h"
#include "engine/Sprite.h"

using namespace engine;
using rendertest::RenderTest;

namespace {

// A w × h RGBA picture, opaque but for the texel at (holeX, holeY) (none when negative), whose alpha is
// `holeAlpha`.
std::vector<uint8_t> pictureWithHole(int w, int h, int holeX, int holeY, uint8_t holeAlpha = 254) {
    std::vector<uint8_t> px(static_cast<size_t>(w) * static_cast<size_t>(h) * 4, 200);
    for (size_t i = 3; i < px.size(); i += 4) px[i] = 255;
    if (holeX >= 0) px[(static_cast<size_t>(holeY) * static_cast<size_t>(w) + static_cast<size_t>(holeX)) * 4 + 3] = holeAlpha;
    return px;
}

// Texture coordinates of texel position (x, y) of a w × h picture (texel k spans k to k + 1).
Tex2F at(float x, float y, int w, int h) {
    return Tex2F{x / static_cast<float>(w), y / static_cast<float>(h)};
}

}  // namespace

TEST(OpaqueTexels, ASampleReadsTheTwoNearestTexelsAlongEachAxisClampedToTheEdge) {
    constexpr int kW = 8;
    constexpr int kH = 8;
    struct Case {
        const char* name;
        int holeX, holeY;  // the one texel below alpha 255 (none when negative)
        float x0, y0, x1, y1;  // the texel positions the coordinates span
        bool opaque;
    };
    const Case cases[] = {
        {"no hole", -1, -1, 0, 0, 8, 8, true},
        // Texels 2 and 3 across, whole: samples from 2 to 4 read texels 1 to 4.
        {"hole inside", 3, 3, 2, 2, 4, 4, false},
        {"hole in the left neighbour", 1, 3, 2, 2, 4, 4, false},
        {"hole two to the left", 0, 3, 2, 2, 4, 4, true},
        {"hole in the right neighbour", 4, 3, 2, 2, 4, 4, false},
        {"hole two to the right", 5, 3, 2, 2, 4, 4, true},
        {"hole in the row below", 3, 1, 2, 2, 4, 4, false},
        {"hole two rows above", 3, 5, 2, 2, 4, 4, true},
        // Half a texel in from texel centres: 2.5 reads texels 2 and 3, nothing of texel 1.
        {"centres only", 1, 3, 2.5f, 2.5f, 3.5f, 3.5f, true},
        {"corners swapped", 4, 3, 4, 4, 2, 2, false},
        // Beyond the edge the texture clamps: only the last texel is read.
        {"past the right edge, hole in the last texel", 7, 3, 9, 2, 12, 4, false},
        {"past the right edge, hole before the last", 6, 3, 9, 2, 12, 4, true},
        {"before the left edge", 0, 3, -6, 2, -2, 4, false},
        {"far past the edge", 7, 7, 1e9f, 1e9f, 2e9f, 2e9f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<uint8_t> px = pictureWithHole(kW, kH, c.holeX, c.holeY);
        const OpaqueTexels texels(px.data(), PixelFormat::RGBA8888, kW, kH);
        EXPECT_EQ(texels.coversAll(at(c.x0, c.y0, kW, kH), at(c.x1, c.y1, kW, kH)), c.opaque);
    }
}

// The same picture asked again and again, in changing order, about spans that differ in a single
// edge and about more spans than it remembers answers: every answer is the one a fresh picture gives.
TEST(OpaqueTexels, AQuestionAskedAgainGetsTheSameAnswer) {
    constexpr int kW = 8;
    constexpr int kH = 8;
    const std::vector<uint8_t> px = pictureWithHole(kW, kH, 4, 4);
    const OpaqueTexels texels(px.data(), PixelFormat::RGBA8888, kW, kH);
    struct Span {
        float x0, y0, x1, y1;  // texel positions; samples up to 4 read texel 4, the hole
    };
    std::vector<Span> spans = {{0, 0, 3, 4}, {0, 0, 4, 3}, {0, 0, 4, 4}, {0, 0, 3, 3},
                               {5, 0, 8, 8}, {5.5f, 0, 8, 8}, {0, 5, 8, 8}, {0, 5.5f, 8, 8}};
    for (int i = 0; i < 10; ++i) spans.push_back({6.5f, 0.5f + 0.1f * static_cast<float>(i), 8, 8});
    for (int round = 0; round < 3; ++round) {
        for (size_t k = 0; k < spans.size(); ++k) {
            const Span& s = spans[(k * (2 * static_cast<size_t>(round) + 1)) % spans.size()];
            SCOPED_TRACE(::testing::Message() << "round " << round << ": " << s.x0 << ", " << s.y0 << " to " << s.x1
                                              << ", " << s.y1);
            const OpaqueTexels fresh(px.data(), PixelFormat::RGBA8888, kW, kH);
            EXPECT_EQ(texels.coversAll(at(s.x0, s.y0, kW, kH), at(s.x1, s.y1, kW, kH)),
                      fresh.coversAll(at(s.x0, s.y0, kW, kH), at(s.x1, s.y1, kW, kH)));
        }
    }
}

TEST(OpaqueTexels, RowsWiderThanAWordAreReadAcrossTheirWords) {
    constexpr int kW = 150;  // three 64-bit words a row
    constexpr int kH = 2;
    for (int holeX : {0, 63, 64, 127, 128, 149}) {
        SCOPED_TRACE(holeX);
        const std::vector<uint8_t> px = pictureWithHole(kW, kH, holeX, 1);
        const OpaqueTexels texels(px.data(), PixelFormat::RGBA8888, kW, kH);
        EXPECT_FALSE(texels.coversAll(at(0, 0, kW, kH), at(kW, kH, kW, kH)));
        // Only the texels on the far side of the hole: texel holeX + 2 on (its centre at holeX + 2.5).
        if (holeX + 2 < kW) {
            EXPECT_TRUE(texels.coversAll(at(holeX + 2.5f, 0, kW, kH), at(kW, kH, kW, kH)));
        }
    }
}

TEST(OpaqueTexels, AlphaPicturesCountTheirAlphaAndNothingIsOpaqueWithoutPixels) {
    std::vector<uint8_t> alpha(16, 255);
    const OpaqueTexels solid(alpha.data(), PixelFormat::A8, 4, 4);
    EXPECT_TRUE(solid.coversAll(at(0, 0, 4, 4), at(4, 4, 4, 4)));
    alpha[5] = 0;
    const OpaqueTexels holed(alpha.data(), PixelFormat::A8, 4, 4);
    EXPECT_FALSE(holed.coversAll(at(0, 0, 4, 4), at(4, 4, 4, 4)));
    EXPECT_FALSE(OpaqueTexels().coversAll(at(0, 0, 4, 4), at(4, 4, 4, 4)));
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FALSE(solid.coversAll(Tex2F{nan, 0}, Tex2F{1, 1}));
}

using OpaqueDraws = RenderTest;

namespace {

// One quad over the whole of its texture, every corner of colour `c`.
V3F_C4B_T2F_Quad wholeQuad(const Color4B& c) {
    V3F_C4B_T2F_Quad q;
    q.tl = {Vec3{0, 8, 0}, c, Tex2F{0, 0}};
    q.bl = {Vec3{0, 0, 0}, c, Tex2F{0, 1}};
    q.tr = {Vec3{8, 8, 0}, c, Tex2F{1, 0}};
    q.br = {Vec3{8, 0, 0}, c, Tex2F{1, 1}};
    return q;
}

}  // namespace

TEST_F(OpaqueDraws, OnlyOpaqueQuadsThroughTheBuiltInProgramBlendingSourceOverDropTheirBlending) {
    const std::vector<uint8_t> opaquePx = pictureWithHole(8, 8, -1, -1);
    const std::vector<uint8_t> holedPx = pictureWithHole(8, 8, 7, 7);
    Texture2D* opaque = Texture2D::createWithData(opaquePx.data(), PixelFormat::RGBA8888, 8, 8);
    Texture2D* holed = Texture2D::createWithData(holedPx.data(), PixelFormat::RGBA8888, 8, 8);
    Texture2D* target = Texture2D::createRenderTarget(8, 8);
    ProgramState* shaded = ProgramState::create(Program::createFromSources("void main(){}", "void main(){}"));
    ASSERT_TRUE(opaque && holed && target && shaded);
    const Color4B white(255, 255, 255, 255);
    const Color4B tinted(255, 140, 20, 255);
    const Color4B almost(255, 255, 255, 254);
    struct Case {
        const char* name;
        const Texture2D* texture;
        BlendFunc blend;
        const ProgramState* state;
        Color4B colour;
        BlendFunc expected;
    };
    const Case cases[] = {
        {"opaque, straight alpha", opaque, BlendFunc::ALPHA_NON_PREMULTIPLIED, nullptr, white, BlendFunc::DISABLE},
        {"opaque, premultiplied", opaque, BlendFunc::ALPHA_PREMULTIPLIED, nullptr, white, BlendFunc::DISABLE},
        {"opaque, tinted", opaque, BlendFunc::ALPHA_NON_PREMULTIPLIED, nullptr, tinted, BlendFunc::DISABLE},
        {"vertex colours only", nullptr, BlendFunc::ALPHA_NON_PREMULTIPLIED, nullptr, tinted, BlendFunc::DISABLE},
        {"additive adds the target", opaque, BlendFunc::ADDITIVE, nullptr, white, BlendFunc::ADDITIVE},
        {"a translucent vertex", opaque, BlendFunc::ALPHA_NON_PREMULTIPLIED, nullptr, almost, BlendFunc::ALPHA_NON_PREMULTIPLIED},
        {"a translucent texel", holed, BlendFunc::ALPHA_NON_PREMULTIPLIED, nullptr, white, BlendFunc::ALPHA_NON_PREMULTIPLIED},
        {"a render target", target, BlendFunc::ALPHA_PREMULTIPLIED, nullptr, white, BlendFunc::ALPHA_PREMULTIPLIED},
        {"a program of its own", opaque, BlendFunc::ALPHA_NON_PREMULTIPLIED, shaded, white, BlendFunc::ALPHA_NON_PREMULTIPLIED},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const V3F_C4B_T2F_Quad quad = wholeQuad(c.colour);
        EXPECT_EQ(blendForQuads(c.texture, c.blend, c.state, &quad, 1), c.expected);
    }
    // One translucent quad in a batch keeps the batch's blending.
    const V3F_C4B_T2F_Quad batch[] = {wholeQuad(white), wholeQuad(almost)};
    EXPECT_EQ(blendForQuads(opaque, BlendFunc::ALPHA_NON_PREMULTIPLIED, nullptr, batch, 2),
              BlendFunc::ALPHA_NON_PREMULTIPLIED);
}

TEST_F(OpaqueDraws, TheRendererHandsTheBackendTheBlendingTheQuadsNeed) {
    const std::vector<uint8_t> opaquePx = pictureWithHole(8, 8, -1, -1);
    const std::vector<uint8_t> holedPx = pictureWithHole(8, 8, 7, 7);
    Node* root = Node::create();
    Sprite* opaque = Sprite::createWithTexture(Texture2D::createWithData(opaquePx.data(), PixelFormat::RGBA8888, 8, 8));
    Sprite* holed = Sprite::createWithTexture(Texture2D::createWithData(holedPx.data(), PixelFormat::RGBA8888, 8, 8));
    Sprite* faded = Sprite::createWithTexture(opaque->getTexture());
    faded->setOpacity(200);
    RenderTexture* picture = RenderTexture::create(8, 8);
    for (Node* n : {static_cast<Node*>(opaque), static_cast<Node*>(holed), static_cast<Node*>(faded),
                    static_cast<Node*>(picture)}) {
        root->addChild(n);
    }
    drawFrame(root);
    const std::vector<const NullBackend::Call*> draws = backend()->drawsInto(0);
    ASSERT_EQ(draws.size(), 4u);
    EXPECT_EQ(draws[0]->blend, BlendFunc::DISABLE);
    EXPECT_EQ(draws[1]->blend, BlendFunc::ALPHA_NON_PREMULTIPLIED);
    EXPECT_EQ(draws[2]->blend, BlendFunc::ALPHA_NON_PREMULTIPLIED);
    EXPECT_EQ(draws[3]->blend, BlendFunc::ALPHA_PREMULTIPLIED);  // what was drawn into it is not known
}
