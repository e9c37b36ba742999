// The mask sprite on the GL backend: base texels times mask texels, through a context loss.
#include "GlTestHost.h"
#include "ccx/CCxMask.h"
#include "engine/ProgramState.h"

using namespace engine;
using rendergl::GlTest;
using rendergl::Rgba;

namespace {

const Rgba kBase{200, 100, 40, 255};
const Rgba kBlack{0, 0, 0, 255};

// A 12 × 4 texture of three 4-texel columns.
Texture2D* columns(const Rgba& a, const Rgba& b, const Rgba& c) {
    std::vector<uint8_t> px;
    for (int y = 0; y < 4; ++y) {
        for (const Rgba& col : {a, a, a, a, b, b, b, b, c, c, c, c}) {
            px.insert(px.end(), {static_cast<uint8_t>(col.r), static_cast<uint8_t>(col.g), static_cast<uint8_t>(col.b),
                                 static_cast<uint8_t>(col.a)});
        }
    }
    return Texture2D::createWithData(px.data(), PixelFormat::RGBA8888, 12, 4);
}

class GlMask : public GlTest {
protected:
    // A mask sprite over a uniform base, its mask columns transparent, opaque white and opaque grey;
    // drawn 4× at (8, 8), so the columns' centres are at x = 16, 32, 48 and y = 16.
    ccx::CCxMask* addMask() {
        Sprite* base = Sprite::createWithTexture(columns(kBase, kBase, kBase));
        Sprite* mask = Sprite::createWithTexture(columns(Rgba{255, 255, 255, 0}, Rgba{255, 255, 255, 255},
                                                         Rgba{128, 128, 128, 255}));
        ccx::CCxMask* sprite = ccx::CCxMask::create(mask, base);
        sprite->setAnchorPoint(Vec2(0, 0));
        sprite->setPosition(8, 8);
        sprite->setScale(4);
        scene()->addChild(sprite);
        return sprite;
    }
    static void expectMasked(const Rgba& shown) {
        const struct {
            int x;
            Rgba expected;
        } probes[] = {{16, kBlack}, {32, shown}, {48, Rgba{shown.r / 2, shown.g / 2, shown.b / 2, 255}}};
        for (const auto& p : probes) {
            const Rgba seen = pixel(p.x, 16);
            EXPECT_TRUE(rendergl::nearRgb(seen, p.expected))
                << "x " << p.x << ": " << seen << ", expected " << p.expected;
        }
    }
};

}  // namespace

TEST_F(GlMask, TransparentMaskTexelsHideTheBaseAndOpaqueWhiteOnesShowIt) {
    addMask();
    host().step();
    expectMasked(kBase);
    EXPECT_EQ(backend()->getDrawCallCount(), 1u);
}

TEST_F(GlMask, TheNodeColourMultipliesTheMaskedPicture) {
    addMask()->setColor(Color3B(255, 0, 255));
    host().step();
    expectMasked(Rgba{kBase.r, 0, kBase.b, 255});
}

TEST_F(GlMask, AfterAContextLossTheMaskSpriteDrawsAgainWithAFreshProgramState) {
    ccx::CCxMask* sprite = addMask();
    host().step();
    expectMasked(kBase);
    const ProgramState* before = sprite->getProgramState();
    host().loseContext();
    EXPECT_NE(sprite->getProgramState(), before);
    host().step();
    expectMasked(kBase);
    // A second loss works the same way.
    host().loseContext();
    host().step();
    expectMasked(kBase);
}
