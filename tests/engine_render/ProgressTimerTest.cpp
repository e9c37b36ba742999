// The radial progress timer: the swept region, and its colour taken from its sprite at every draw.
#include <cmath>

#include "RenderFixture.h"
#include "engine/ActionsInterval.h"
#include "engine/ProgressTimer.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

using namespace engine;
using rendertest::RenderTest;

namespace {

// Draws a radial timer built on a 16 × 16 sprite and examines the triangles that reach the
// backend. drawnTriangles() places the timer, renders one frame and hands back the vertices, which
// area() measures and covers() probes at single points; together they show how much is filled and
// where. The last test steps a whole scene instead, to follow the sprite's colour while an action
// changes it.
class Progress : public RenderTest {
protected:
    // A 16 × 16 sprite over a whole 16 × 16 texture.
    Sprite* gaugeSprite() {
        const std::vector<uint8_t> px = rendertest::patternPixels(16, 16);
        return Sprite::createWithTexture(Texture2D::createWithData(px.data(), PixelFormat::RGBA8888, 16, 16));
    }

    // The triangles the timer drew this frame (in world space; the timer sits with its lower-left at 0).
    std::vector<V3F_C4B_T2F> drawnTriangles(ProgressTimer* timer) {
        // The timer is anchored at its centre, so (8, 8) makes the picture span 0 to 16 on both
        // axes, which the sample points depend on.
        timer->setPosition(8, 8);
        drawFrame(timer);
        const auto draws = backend()->draws();
        // At zero percent there may be no draw, and reading draws[0] would then be invalid; an
        // empty list gives area 0 and covers nothing.
        return draws.empty() ? std::vector<V3F_C4B_T2F>() : draws[0]->vertices;
    }
};

float area(const std::vector<V3F_C4B_T2F>& v) {
    float sum = 0;
    for (size_t i = 0; i + 2 < v.size(); i += 3) {
        const Vec3 &a = v[i].vertices, &b = v[i + 1].vertices, &c = v[i + 2].vertices;
        // Half the absolute cross product of two edges, so winding does not matter. Overlapping
        // triangles are counted twice and would push the sum above the true area.
        sum += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    return sum;
}

bool covers(const std::vector<V3F_C4B_T2F>& v, float x, float y) {
    for (size_t i = 0; i + 2 < v.size(); i += 3) {
        const Vec3 &a = v[i].vertices, &b = v[i + 1].vertices, &c = v[i + 2].vertices;
        const float d1 = (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x);
        const float d2 = (c.x - b.x) * (y - b.y) - (c.y - b.y) * (x - b.x);
        const float d3 = (a.x - c.x) * (y - c.y) - (a.y - c.y) * (x - c.x);
        // Inside means that no two edge values have opposite signs. Points on an edge count as
        // covered.
        const bool neg = d1 < 0 || d2 < 0 || d3 < 0, pos = d1 > 0 || d2 > 0 || d3 > 0;
        if (!(neg && pos)) return true;
    }
    return false;
}

}  // namespace

TEST_F(Progress, FillsClockwiseFromTwelveOClock) {
    struct Case {
        float percentage;
        float area;  // of the 16 × 16 picture
        bool topRight, bottomRight, bottomLeft, topLeft;  // whether a sample point inside each quarter is covered
    };
    // At 12.5 % the hand stands at 45° and the wedge is half of an 8 × 8 quarter, 32. The sample
    // (12, 11) lies about 53° from 12 o'clock, so that quarter still reads false. At 80 % the
    // sliver is 8 × 8 × tan 18° / 2 = 10.397, and the sample (4, 11), about 37° past 9 o'clock, is
    // not reached yet.
    const Case cases[] = {
        {0, 0, false, false, false, false},
        {12.5f, 32, false, false, false, false},
        {25, 64, true, false, false, false},
        {50, 128, true, true, false, false},
        {80, 202.397f, true, true, true, false},  // 192 + the sliver up to 18° past 9 o'clock
        {100, 256, true, true, true, true},
    };
    for (const Case& c : cases) {
        ProgressTimer* timer = ProgressTimer::create(gaugeSprite());
        timer->setPercentage(c.percentage);
        const std::vector<V3F_C4B_T2F> tris = drawnTriangles(timer);
        EXPECT_NEAR(area(tris), c.area, 0.01f) << c.percentage;
        EXPECT_EQ(covers(tris, 12, 11), c.topRight) << c.percentage;
        EXPECT_EQ(covers(tris, 12, 5), c.bottomRight) << c.percentage;
        EXPECT_EQ(covers(tris, 4, 5), c.bottomLeft) << c.percentage;
        EXPECT_EQ(covers(tris, 4, 11), c.topLeft) << c.percentage;
    }
    // At 12.5 % the swept wedge is the triangle right of 12 o'clock up to the top-right corner.
    ProgressTimer* timer = ProgressTimer::create(gaugeSprite());
    timer->setPercentage(12.5f);
    const std::vector<V3F_C4B_T2F> tris = drawnTriangles(timer);
    // Seen from the centre, (10, 15) lies about 16° from 12 o'clock and is inside the 45° wedge,
    // (6, 15) is on the other side of 12 o'clock, and (15, 10) at about 74° is beyond the hand.
    EXPECT_TRUE(covers(tris, 10, 15));
    EXPECT_FALSE(covers(tris, 6, 15));
    EXPECT_FALSE(covers(tris, 15, 10));
}

TEST_F(Progress, UsesTheSpritesTextureRectangleAndPercentageIsClamped) {
    Sprite* sprite = gaugeSprite();
    ProgressTimer* timer = ProgressTimer::create(sprite);
    EXPECT_EQ(timer->getContentSize(), Size(16, 16));
    EXPECT_EQ(timer->getAnchorPoint(), Vec2(0.5f, 0.5f));
    timer->setPercentage(150);
    // Values outside 0 to 100 are pulled to the nearer limit when they are set, so the getter
    // never shows the 150 or the -3.
    EXPECT_EQ(timer->getPercentage(), 100);
    timer->setPercentage(-3);
    EXPECT_EQ(timer->getPercentage(), 0);
    timer->setPercentage(100);
    drawFrame(timer);
    ASSERT_EQ(backend()->draws().size(), 1u);
    const NullBackend::Call& call = *backend()->draws()[0];
    EXPECT_EQ(call.texture, sprite->getTexture()->getBackendId());
    // Every fan starts at the centre, which samples the middle of the picture.
    EXPECT_FLOAT_EQ(call.vertices[0].texCoords.u, 0.5f);
    EXPECT_FLOAT_EQ(call.vertices[0].texCoords.v, 0.5f);
    // 12 o'clock is the top edge's middle: v = 0 is the picture's top row.
    EXPECT_FLOAT_EQ(call.vertices[1].texCoords.u, 0.5f);
    EXPECT_FLOAT_EQ(call.vertices[1].texCoords.v, 0.0f);
}

TEST_F(Progress, FollowsTheColourOfItsHiddenSiblingSpriteWhileATintRuns) {
    Scene* scene = Scene::create();
    Director::getInstance()->runWithScene(scene);
    Sprite* sprite = gaugeSprite();
    // Hiding the sprite stops its drawing but must not stop its actions: the tint below has to
    // keep running for the timer to pick it up.
    sprite->setVisible(false);
    sprite->setColor(Color3B(200, 0, 0));
    scene->addChild(sprite);
    ProgressTimer* timer = ProgressTimer::create(sprite);
    timer->setPercentage(100);
    scene->addChild(timer);
    m_host.step();
    sprite->runAction(TintTo::create(0.5f, Color3B(0, 255, 40)));

    std::vector<Color4B> seen;
    // Half a second is 30 steps, so 31 frames see the tint through to its end.
    for (int frame = 0; frame < 31; ++frame) {
        // Opacity changes in mid-run by a plain setter. The tint affects only the colour, so 128
        // must last to the final check.
        if (frame == 15) sprite->setOpacity(128);
        m_host.step();
        const auto draws = backend()->draws();
        ASSERT_EQ(draws.size(), 1u) << "only the timer draws; the sprite is hidden";
        // Read after the step and compared with that same frame's vertices, so a timer that copied
        // the colour at creation, or lagged one frame behind, would fail.
        const Color4B expected(sprite->getDisplayedColor(), sprite->getDisplayedOpacity());
        for (const V3F_C4B_T2F& v : draws[0]->vertices) ASSERT_EQ(v.colors, expected) << frame;
        seen.push_back(expected);
    }
    EXPECT_NE(seen[10], seen[0]) << "the colour moves with the tint";
    EXPECT_EQ(seen.back(), Color4B(0, 255, 40, 128));
}
