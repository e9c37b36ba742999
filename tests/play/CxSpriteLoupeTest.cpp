/*
 * Checks a lens sprite that shows a square of the play field around the finger, and a layer that
 * is drawn either on screen or into a texture. The lens tests share one field texture: build()
 * puts a new lens over it, setFocusPoint moves the finger, and the chosen corner, the placement
 * and the sampled window are read back. A lens remembers its corner between calls, so the order of
 * focus points matters, and a case that must not depend on earlier ones needs a new lens. The
 * layer test counts the draws of a child node.
 */
#include "play/CxSpriteLoupe.h"

#include "engine/RenderTexture.h"
#include "engine/Renderer.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture2D.h"
#include "play/CxLayerVantoBack.h"
#include "tests/play/ScreensTestHost.h"

using engine::Rect;
using engine::Vec2;

namespace {

// The play field's render texture as the game scene makes it: the game layer's size, 640 × 924.
class CxSpriteLoupeTest : public screenstest::ScreensTest {
protected:
    // The base step runs first because it prepares the scene and the progress model; the field
    // then becomes a child of that scene.
    void SetUp() override {
        screenstest::ScreensTest::SetUp();
        field = engine::RenderTexture::create(640, 924);
        ASSERT_NE(field, nullptr);
        ui.scene->addChild(field);
    }
    // Records a failed creation without stopping, since the ASSERT macros cannot be used in a
    // function that returns a value. The result can therefore be null.
    CxSpriteLoupe* build() {
        CxSpriteLoupe* loupe = CxSpriteLoupe::create(field->getTexture());
        EXPECT_NE(loupe, nullptr);
        if (loupe) ui.scene->addChild(loupe, 3);
        return loupe;
    }
    float top() const { return screen().m_activeTop; }
    float cx() const { return screen().m_activeCX; }
    float cy() const { return screen().m_activeCY; }

    engine::RenderTexture* field = nullptr;
};

// With a content width of 360 the scale has to be 0.8, as 360 × 0.8 = 288. No finger has been set
// yet, so no corner is chosen.
TEST_F(CxSpriteLoupeTest, IsA288UnitLensOverTheField) {
    CxSpriteLoupe* loupe = build();
    ASSERT_NE(loupe, nullptr);
    EXPECT_EQ(loupe->m_corner, CxSpriteLoupe::kCornerNone);
    EXPECT_EQ(loupe->getTextureRect(), Rect(0, 0, 360, 360));
    EXPECT_FLOAT_EQ(loupe->getContentSize().width * loupe->getScale(), 288);
    ASSERT_NE(loupe->getMaskSprite(), nullptr);
    EXPECT_EQ(loupe->getBaseSprite()->getTexture(), field->getTexture());
}

// Corners are 1 bottom left, 2 bottom right, 3 top left and 4 top right. The lens drops to the
// bottom once the finger is about 144 units from the top, and goes back up only when the finger is
// below the centre. Between those lines it keeps its height, so small movements do not make it
// jump.
TEST_F(CxSpriteLoupeTest, TheLensKeepsAwayFromTheFinger) {
    CxSpriteLoupe* loupe = build();
    struct Step {
        float x, dyFromTop;  // the finger, measured down from the top of the active area
        int corner;
        const char* why;
    };
    const float fromCentre = top() - cy();  // the centre, measured from the top
    const Step steps[] = {
        {100, 500, 4, "first grab low on the left: top right"},
        {100, 300, 4, "lower than 288 from the top and above the centre: stays"},
        {100, 200, 4, "in the band on the left with the lens on the right: stays"},
        {600, 200, 3, "in the band near the right edge: over to the left"},
        {600, 250, 3, "stays"},
        {40, 200, 4, "in the band near the left edge: over to the right"},
        {300, 145, 4, "just below the near-top line: stays"},
        {300, 143, 2, "past the near-top line on the left: bottom right"},
        {300, 100, 2, "stays at the bottom near the top"},
        {300, 200, 2, "back in the band: stays"},
        {300, fromCentre - 1, 2, "just above the centre: stays"},
        {300, fromCentre + 1, 4, "below the centre: back to the top, right of a left finger"},
        {500, 50, 1, "near the top on the right: bottom left"},
        {500, fromCentre + 50, 3, "below the centre on the right: top left"},
    };
    // One lens takes the steps in order, and each expected corner depends on the one before it.
    // Moving or removing a row can change the answers of the rows after it.
    for (const Step& s : steps) {
        // The y axis points up, so a distance measured down from the top is subtracted from it.
        loupe->setFocusPoint(s.x, top() - s.dyFromTop);
        EXPECT_EQ(loupe->m_corner, s.corner) << s.why;
    }

    // The first grab near the top goes to a bottom corner.
    CxSpriteLoupe* second = build();
    second->setFocusPoint(500, top() - 288);
    EXPECT_EQ(second->m_corner, 1);
    // The finger is where the third step had it, and there the lens stayed in corner 4. Without an
    // earlier corner to keep, the same point gives corner 2.
    CxSpriteLoupe* third = build();
    third->setFocusPoint(100, top() - 200);
    EXPECT_EQ(third->m_corner, 2);
}

// The window starts at the finger minus 180, shifted by 30, and is then held inside the 640 × 924
// texture. The shift is +30 across for the left corners and +30 up for the bottom ones, otherwise
// -30. Finger (400, 300) in corner 3 gives 400 - 180 + 30 = 250 and 300 - 180 - 30 = 90.
TEST_F(CxSpriteLoupeTest, EachCornerPlacesTheLensAndSamplesTheSquareAroundTheFinger) {
    struct Case {
        Vec2 finger;  // chosen so that a fresh loupe picks the corner
        int corner;
        Vec2 position;
        // The anchor is the lens's own corner that touches the screen edges, so the lens reaches
        // inwards from its position.
        Vec2 anchor;
        // The mask is unflipped in the bottom left corner; it is mirrored across for the right
        // corners and upside down for the top ones.
        bool lensX, lensY;
        Rect window;
    };
    const float bottom = screen().m_screenBottom + 100;
    const float right = screen().m_screenRight;
    const float screenTop = screen().m_screenTop;
    const Case cases[] = {
        {Vec2(500, 800), 1, Vec2(0, bottom), Vec2(0, 0), false, false, Rect(280, 564, 360, 360)},
        {Vec2(200, 800), 2, Vec2(right, bottom), Vec2(1, 0), true, false, Rect(0, 564, 360, 360)},
        {Vec2(400, 300), 3, Vec2(0, screenTop), Vec2(0, 1), false, true, Rect(250, 90, 360, 360)},
        {Vec2(250, 300), 4, Vec2(right, screenTop), Vec2(1, 1), true, true, Rect(40, 90, 360, 360)},
        {Vec2(0, 100), 4, Vec2(right, screenTop), Vec2(1, 1), true, true, Rect(0, 0, 360, 360)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.corner);
        // A new lens has no corner to keep, so the finger alone decides it.
        CxSpriteLoupe* loupe = build();
        loupe->setFocusPoint(c.finger.x, c.finger.y);
        // The other expectations hold for this corner only, so a wrong one ends the test.
        ASSERT_EQ(loupe->m_corner, c.corner);
        EXPECT_EQ(loupe->getPosition(), c.position);
        EXPECT_EQ(loupe->getAnchorPoint(), c.anchor);
        EXPECT_EQ(loupe->getMaskSprite()->isFlippedX(), c.lensX);
        EXPECT_EQ(loupe->getMaskSprite()->isFlippedY(), c.lensY);
        EXPECT_EQ(loupe->getBaseSprite()->getTextureRect(), c.window);
        loupe->removeFromParent();
    }
}

// The render texture holds the field with its bottom row first, so the lens's top edge has to sample
// the window's top (the larger v) and its left edge the window's left, in whichever corner it sits.
TEST_F(CxSpriteLoupeTest, InEveryCornerTheLensSamplesTheFieldUprightAndUnmirrored) {
    // The fingers are listed in corner order, which lets the loop expect corner i + 1.
    const Vec2 fingers[] = {Vec2(500, 800), Vec2(200, 800), Vec2(400, 300), Vec2(250, 300)};
    const float w = static_cast<float>(field->getTexture()->getPixelsWide());
    const float h = static_cast<float>(field->getTexture()->getPixelsHigh());
    for (int i = 0; i < 4; ++i) {
        CxSpriteLoupe* loupe = build();
        loupe->setFocusPoint(fingers[i].x, fingers[i].y);
        ASSERT_EQ(loupe->m_corner, i + 1);
        SCOPED_TRACE(loupe->m_corner);
        const engine::Sprite* base = loupe->getBaseSprite();
        // Only the mask changes its flips from corner to corner; the field picture has the same
        // ones in all four.
        EXPECT_FALSE(base->isFlippedX());
        EXPECT_TRUE(base->isFlippedY());
        const Rect window = base->getTextureRect();
        const engine::V3F_C4B_T2F_Quad& quad = base->getQuad();
        // Texture coordinates are the window's edges divided by the texture's size. In corner 4
        // the window starts at x 40, which is 40 / 640 = 0.0625 on a texture 640 pixels wide.
        const float left = window.origin.x / w;
        const float right = (window.origin.x + window.size.width) / w;
        const float low = window.origin.y / h;
        const float high = (window.origin.y + window.size.height) / h;
        EXPECT_FLOAT_EQ(quad.tl.texCoords.u, left);
        EXPECT_FLOAT_EQ(quad.tl.texCoords.v, high);
        EXPECT_FLOAT_EQ(quad.tr.texCoords.u, right);
        EXPECT_FLOAT_EQ(quad.tr.texCoords.v, high);
        EXPECT_FLOAT_EQ(quad.bl.texCoords.u, left);
        EXPECT_FLOAT_EQ(quad.bl.texCoords.v, low);
        EXPECT_FLOAT_EQ(quad.br.texCoords.u, right);
        EXPECT_FLOAT_EQ(quad.br.texCoords.v, low);
        loupe->removeFromParent();
    }
}

TEST_F(CxSpriteLoupeTest, TheWindowStaysInsideTheTexture) {
    CxSpriteLoupe* loupe = build();
    struct Case {
        Vec2 finger;
        Vec2 origin;
    };
    // First grab low on the left: corner 4, window shift (-30, -30).
    const Case cases[] = {
        {Vec2(100, 300), Vec2(0, 90)},          // left edge: 100 - 180 - 30 < 0
        {Vec2(0, 300), Vec2(0, 90)},            // the very left edge
        {Vec2(320, 0), Vec2(110, 0)},           // below the texture's bottom
        {Vec2(639, 400), Vec2(280, 190)},       // right edge: at most 640 - 360
        {Vec2(320, 923), Vec2(170, 564)},       // near the top (now corner 1, shift (30, 30)): at most 924 - 360
        {Vec2(320, 500), Vec2(170, 290)},       // inside (now corner 3, shift (30, -30)): around the finger
    };
    // The rows share one lens and must stay in order, because the shift comes from the corner the
    // lens has reached by then.
    for (const Case& c : cases) {
        loupe->setFocusPoint(c.finger.x, c.finger.y);
        const Rect window = loupe->getBaseSprite()->getTextureRect();
        EXPECT_EQ(window.origin, c.origin) << c.finger.x << ", " << c.finger.y << " in corner " << loupe->m_corner;
        // At an edge the window is moved and not cropped, so the scale of the picture stays the
        // same.
        EXPECT_EQ(window.size, engine::Size(360, 360));
    }
}

TEST_F(CxSpriteLoupeTest, WithoutTheMaskPictureOnlyTheCornerIsChosen) {
    // The frames have to be gone before build(), as the mask is looked up when the lens is
    // created.
    engine::SpriteFrameCache::getInstance()->removeAllSpriteFrames();
    CxSpriteLoupe* loupe = build();
    ASSERT_NE(loupe, nullptr);
    EXPECT_EQ(loupe->getMaskSprite(), nullptr);
    const Vec2 position = loupe->getPosition();
    loupe->setFocusPoint(100, 300);
    EXPECT_EQ(loupe->m_corner, 4);
    EXPECT_EQ(loupe->getPosition(), position);
    // The base sprite still covers the whole field texture, since no window was set.
    EXPECT_EQ(loupe->getBaseSprite()->getTextureRect(), Rect(0, 0, 640, 924));
    ui.step();  // draws nothing and does not fail
}

TEST_F(CxSpriteLoupeTest, DrawingSamplesTheFieldSmoothly) {
    // Switching the filter off first makes sure the final check cannot pass on a texture that was
    // smooth already.
    field->getTexture()->setSmoothFilter(false);
    CxSpriteLoupe* loupe = build();
    loupe->setFocusPoint(320, 500);
    ui.step();
    EXPECT_TRUE(field->getTexture()->isSmoothFilter());
}

TEST(CxLayerVantoBack, DrawsEitherOnScreenOrIntoTheTexture) {
    testsupport::SceneTestHost ui;
    CxLayerVantoBack* back = CxLayerVantoBack::create();
    ASSERT_NE(back, nullptr);
    EXPECT_FALSE(back->m_isRenderToTexture);
    int draws = 0;
    // Adds one to an outside counter for each draw call that reaches it, which shows whether the
    // layer visited its children.
    struct Counter : engine::Node {
        int* draws = nullptr;
        void draw(engine::Renderer*, const engine::Mat4&, uint32_t) override { ++*draws; }
    };
    auto* counter = new Counter();
    counter->draws = &draws;
    counter->autorelease();
    back->addChild(counter);
    ui.scene->addChild(back);
    engine::Renderer* renderer = engine::Director::getInstance()->getRenderer();
    const engine::Mat4 identity;

    ui.step();
    EXPECT_EQ(draws, 1) << "drawn normally";
    back->visitToTexture(renderer, identity, 0);
    EXPECT_EQ(draws, 1) << "not into the texture";

    // The flag swaps the two paths: the normal frame now skips the children and visitToTexture
    // draws them. The counter is not reset, so the last draw makes it 2.
    back->m_isRenderToTexture = true;
    ui.step();
    EXPECT_EQ(draws, 1) << "not on screen while rendered to the texture";
    back->visitToTexture(renderer, identity, 0);
    EXPECT_EQ(draws, 2);
}

}  // namespace
