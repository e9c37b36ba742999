// One GL draw call per batch the renderer forms.
#include "GlTestHost.h"

using namespace engine;
using rendergl::GlTest;
using rendergl::Rgba;

namespace {

class GlBatching : public GlTest {};

}  // namespace

TEST_F(GlBatching, DrawCallsFollowTheTexturesOfConsecutiveSprites) {
    struct Case {
        const char* name;
        int sprites;
        int textures;  // sprite i uses texture i % textures
        size_t drawCalls;
    };
    const Case cases[] = {
        {"many sprites of one texture", 200, 1, 1},
        {"alternating textures", 40, 2, 40},
        {"no sprites", 0, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scene()->removeAllChildren();
        std::vector<Texture2D*> textures;
        for (int t = 0; t < c.textures; ++t) textures.push_back(solid(Rgba{255, 60 * t, 0, 255}));
        for (int i = 0; i < c.sprites; ++i) place(textures[static_cast<size_t>(i % c.textures)], i % 60, i % 50, 4);
        host().step();
        EXPECT_EQ(backend()->getDrawCallCount(), c.drawCalls);
        EXPECT_EQ(renderer()->getDrawnBatches(), c.drawCalls);
    }
}

TEST_F(GlBatching, AOneCallBatchStillDrawsEverySprite) {
    // 64 sprites of one texture tile the screen in 8 × 8 cells: every cell is red, and one call drew it.
    const auto cellX = [](int i) { return static_cast<float>(i % 8 * 8); };
    const auto cellY = [](int i) { return static_cast<float>(i / 8 * 8); };
    for (int i = 0; i < 64; ++i) place(solid(Rgba{255, 0, 0, 255}), cellX(i), cellY(i), 8);
    host().step();
    EXPECT_EQ(backend()->getDrawCallCount(), 64u);  // 64 textures: no batching possible
    scene()->removeAllChildren();
    Texture2D* one = solid(Rgba{255, 0, 0, 255});
    for (int i = 0; i < 64; ++i) place(one, cellX(i), cellY(i), 8);
    host().step();
    EXPECT_EQ(backend()->getDrawCallCount(), 1u);
    for (int cell = 0; cell < 64; ++cell) {
        const Rgba seen = pixel(cell % 8 * 8 + 4, cell / 8 * 8 + 4);
        EXPECT_TRUE(rendergl::nearRgb(seen, Rgba{255, 0, 0, 255})) << "cell " << cell << ": " << seen;
    }
}
