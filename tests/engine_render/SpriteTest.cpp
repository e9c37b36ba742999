// Sprite frames, texture rectangles, flips, re-initialising, and the quad a sprite exposes.
#include <cstring>

#include "RenderFixture.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"

using namespace engine;
using rendertest::RenderTest;

namespace {

// A 64 × 32 page with frames "wide" (0, 0, 16, 8), "tall" (16, 0, 8, 16) and "turned" (32, 0, 10, 4)
// stored rotated (it covers 4 × 10 page pixels).
class SpriteFrames : public RenderTest {
protected:
    // The frames are put in the cache by hand, so these tests need no files. The two created from
    // a rectangle alone are untrimmed and take their original size from it. The rotated one is
    // given its upright 10 x 4 size.
    SpriteFrames() {
        const std::vector<uint8_t> px = rendertest::patternPixels(64, 32);
        m_page = Texture2D::createWithData(px.data(), PixelFormat::RGBA8888, 64, 32);
        SpriteFrameCache* cache = SpriteFrameCache::getInstance();
        cache->addSpriteFrame(SpriteFrame::create(m_page, Rect(0, 0, 16, 8)), "wide");
        cache->addSpriteFrame(SpriteFrame::create(m_page, Rect(16, 0, 8, 16)), "tall");
        cache->addSpriteFrame(SpriteFrame::create(m_page, Rect(32, 0, 10, 4), true, Vec2::ZERO, Size(10, 4)),
                              "turned");
    }

    // No reference is taken here. The tests of this fixture never drain the autorelease pool, so
    // the pointer stays good to the end of each one.
    Texture2D* m_page;
};

// Checks one corner's texture coordinates. Both are reported on failure, along with the corner's
// name, since the failing line itself is the same for every caller.
void expectTex(const V3F_C4B_T2F& v, float u, float t, const char* corner) {
    EXPECT_FLOAT_EQ(v.texCoords.u, u) << corner;
    EXPECT_FLOAT_EQ(v.texCoords.v, t) << corner;
}

}  // namespace

TEST_F(SpriteFrames, AFrameSpriteTakesTheFramesTextureRectangleAndSize) {
    Sprite* s = Sprite::createWithSpriteFrameName("tall");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getTexture(), m_page);
    EXPECT_EQ(s->getTextureRect(), Rect(16, 0, 8, 16));
    EXPECT_EQ(s->getContentSize(), Size(8, 16));
    EXPECT_EQ(s->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(s->getSpriteFrame(), SpriteFrameCache::getInstance()->getSpriteFrameByName("tall"));
    const V3F_C4B_T2F_Quad& q = s->getQuad();
    // The quad is in the sprite's own space with its lower-left corner at the origin. The centred
    // anchor point does not shift it, so the top right corner equals the content size.
    EXPECT_FLOAT_EQ(q.tr.vertices.x, 8);
    EXPECT_FLOAT_EQ(q.tr.vertices.y, 16);
    expectTex(q.tl, 16 / 64.0f, 0, "tl");         // top of the page is v = 0
    expectTex(q.br, 24 / 64.0f, 16 / 32.0f, "br");
}

TEST_F(SpriteFrames, ARotatedFrameShowsItsPictureUpright) {
    Sprite* s = Sprite::createWithSpriteFrameName("turned");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getContentSize(), Size(10, 4));
    const V3F_C4B_T2F_Quad& q = s->getQuad();
    // Stored turned clockwise in page pixels (32..36, 0..10): the picture's top edge runs down the
    // region's right side.
    expectTex(q.tl, 36 / 64.0f, 0, "tl");
    // Along the picture's top edge u stays at 36 / 64 while v grows from 0 to 10 / 32: the
    // picture's width of 10 is measured down the page.
    expectTex(q.tr, 36 / 64.0f, 10 / 32.0f, "tr");
    // The bottom edge likewise lies on the region's left side, at u = 32 / 64.
    expectTex(q.bl, 32 / 64.0f, 0, "bl");
    expectTex(q.br, 32 / 64.0f, 10 / 32.0f, "br");
}

TEST_F(SpriteFrames, ATrimmedFrameKeepsItsOriginalSizeAndSitsAtItsOffset) {
    // Placed where the untrimmed picture would have it: the rectangle's centre at the offset (x right,
    // y up) from the original's centre.
    SpriteFrame* trimmed = SpriteFrame::create(m_page, Rect(0, 0, 16, 8), false, Vec2(1, -1), Size(20, 12));
    Sprite* s = Sprite::createWithSpriteFrame(trimmed);
    EXPECT_EQ(s->getContentSize(), Size(20, 12));
    // The left edge is (20 - 16) / 2 + 1 = 3 and the bottom edge (12 - 8) / 2 - 1 = 1; the 16 x 8
    // rectangle then ends at (19, 9).
    EXPECT_FLOAT_EQ(s->getQuad().bl.vertices.x, 3);
    EXPECT_FLOAT_EQ(s->getQuad().bl.vertices.y, 1);
    EXPECT_FLOAT_EQ(s->getQuad().tr.vertices.x, 19);
    EXPECT_FLOAT_EQ(s->getQuad().tr.vertices.y, 9);
}

TEST_F(SpriteFrames, AFlippedTrimmedFrameSitsWhereTheFlippedUntrimmedPictureWouldHaveIt) {
    // 16 x 8 kept of 20 x 12, at x 3..19 and y 1..9 unflipped: a flip mirrors that place within 20 x 12.
    SpriteFrame* trimmed = SpriteFrame::create(m_page, Rect(0, 0, 16, 8), false, Vec2(1, -1), Size(20, 12));
    struct Case {
        bool x, y;
        Rect quad;  // bl corner and size
    };
    // Mirroring x 3..19 within a width of 20 gives 1..17, and mirroring y 1..9 within a height of
    // 12 gives 3..11. The size stays 16 x 8, so only the corner moves.
    const Case cases[] = {
        {false, false, Rect(3, 1, 16, 8)},
        {true, false, Rect(1, 1, 16, 8)},
        {false, true, Rect(3, 3, 16, 8)},
        {true, true, Rect(1, 3, 16, 8)},
    };
    for (const Case& c : cases) {
        // A new sprite for each case, so no flip carries over from the one before.
        Sprite* s = Sprite::createWithSpriteFrame(trimmed);
        s->setFlippedX(c.x);
        s->setFlippedY(c.y);
        const V3F_C4B_T2F_Quad& q = s->getQuad();
        EXPECT_FLOAT_EQ(q.bl.vertices.x, c.quad.getMinX()) << c.x << c.y;
        EXPECT_FLOAT_EQ(q.bl.vertices.y, c.quad.getMinY()) << c.x << c.y;
        EXPECT_FLOAT_EQ(q.tr.vertices.x, c.quad.getMaxX()) << c.x << c.y;
        EXPECT_FLOAT_EQ(q.tr.vertices.y, c.quad.getMaxY()) << c.x << c.y;
        EXPECT_EQ(s->getContentSize(), Size(20, 12));
    }
    // A flip kept through a change of frame applies to the new frame's place.
    Sprite* s = Sprite::createWithSpriteFrameName("wide");
    // The flip is set while the sprite shows an untrimmed frame, whose place a flip cannot change.
    // Its effect on position only appears when the trimmed frame arrives: 20 - 19 = 1.
    s->setFlippedX(true);
    s->setSpriteFrame(trimmed);
    EXPECT_FLOAT_EQ(s->getQuad().bl.vertices.x, 1);
}

TEST_F(SpriteFrames, ChangingTheFrameKeepsFlipsColourOpacityAndTransform) {
    Sprite* s = Sprite::createWithSpriteFrameName("wide");
    s->setFlippedX(true);
    s->setColor(Color3B(200, 0, 0));
    s->setOpacity(100);
    s->setPosition(30, 40);
    s->setRotation(45);
    s->setScale(2, 3);
    s->setSpriteFrame("tall");

    EXPECT_EQ(s->getTextureRect(), Rect(16, 0, 8, 16));
    EXPECT_EQ(s->getContentSize(), Size(8, 16));
    EXPECT_TRUE(s->isFlippedX());
    EXPECT_EQ(s->getColor(), Color3B(200, 0, 0));
    EXPECT_EQ(s->getOpacity(), 100);
    EXPECT_EQ(s->getPosition(), Vec2(30, 40));
    EXPECT_EQ(s->getRotation(), 45);
    EXPECT_EQ(s->getScaleY(), 3);
    const V3F_C4B_T2F_Quad& q = s->getQuad();
    // The opacity of 100 travels as the alpha of each corner's colour, so the quad rebuilt for the
    // new frame must have it filled in again.
    EXPECT_EQ(q.tl.colors, Color4B(200, 0, 0, 100));
    // Unflipped, this corner would have u = 16 / 64; mirrored, it takes the right edge of the
    // frame, (16 + 8) / 64.
    expectTex(q.tl, 24 / 64.0f, 0, "tl flipped");  // the new frame, still mirrored
}

TEST_F(SpriteFrames, AMissingFrameNameChangesNothingAndCreatesNothing) {
    Sprite* s = Sprite::createWithSpriteFrameName("wide");
    // A copy, not a reference: a reference would follow the sprite's quad and the comparison below
    // could not fail.
    const V3F_C4B_T2F_Quad before = s->getQuad();
    s->setSpriteFrame("no-such-frame.png");
    EXPECT_EQ(s->getTextureRect(), Rect(0, 0, 16, 8));
    EXPECT_EQ(std::memcmp(&before, &s->getQuad(), sizeof before), 0);
    // Creation gives null for an unknown name, unlike the setter above, which leaves an existing
    // sprite as it was. Both look the name up, yet it is reported once.
    EXPECT_EQ(Sprite::createWithSpriteFrameName("no-such-frame.png"), nullptr);
    EXPECT_EQ(problemsContaining("no-such-frame.png"), 1u);  // reported once
}

TEST_F(SpriteFrames, AFlipOfAWholeFrameSwapsTextureCoordinatesOnly) {
    Sprite* plain = Sprite::createWithSpriteFrameName("wide");
    // The cases below keep pointers to the corners of this copy, so it must stay unchanged and
    // outlive them.
    const V3F_C4B_T2F_Quad p = plain->getQuad();
    struct Case {
        bool x, y;
        // Which corner of the plain quad each corner's texture coordinate comes from: tl, bl, tr, br.
        const V3F_C4B_T2F* source[4];
    };
    // A horizontal flip exchanges left with right, a vertical one top with bottom, and both
    // together exchange corners diagonally. The sources are listed in the same order as the
    // corners array below.
    const Case cases[] = {
        {true, false, {&p.tr, &p.br, &p.tl, &p.bl}},
        {false, true, {&p.bl, &p.tl, &p.br, &p.tr}},
        {true, true, {&p.br, &p.tr, &p.bl, &p.tl}},
    };
    for (const Case& c : cases) {
        Sprite* s = Sprite::createWithSpriteFrameName("wide");
        s->setFlippedX(c.x);
        s->setFlippedY(c.y);
        const V3F_C4B_T2F_Quad& q = s->getQuad();
        const V3F_C4B_T2F* corners[4] = {&q.tl, &q.bl, &q.tr, &q.br};
        const V3F_C4B_T2F* plainCorners[4] = {&p.tl, &p.bl, &p.tr, &p.br};
        for (int i = 0; i < 4; ++i) {
            // Compared exactly, with no float tolerance, because a flip must hand over the very
            // same coordinates.
            EXPECT_EQ(corners[i]->texCoords.u, c.source[i]->texCoords.u) << c.x << c.y << i;
            EXPECT_EQ(corners[i]->texCoords.v, c.source[i]->texCoords.v) << c.x << c.y << i;
            EXPECT_EQ(corners[i]->vertices.x, plainCorners[i]->vertices.x) << c.x << c.y << i;
            EXPECT_EQ(corners[i]->vertices.y, plainCorners[i]->vertices.y) << c.x << c.y << i;
        }
        s->setFlippedX(false);
        s->setFlippedY(false);
        // Comparing the bytes covers positions, colours and texture coordinates at once, so a flip
        // that drifted a little on the way back would be caught.
        EXPECT_EQ(std::memcmp(&p, &s->getQuad(), sizeof p), 0) << "unflipping restores the quad";
    }
}

TEST_F(SpriteFrames, SetTextureRectSetsTheContentSizeAndKeepsTheTexture) {
    Sprite* s = Sprite::createWithTexture(m_page);
    EXPECT_EQ(s->getTextureRect(), Rect(0, 0, 64, 32));
    EXPECT_EQ(s->getSpriteFrame(), nullptr);
    // The rectangle is in page pixels from the top left: it spans 8..28 across and 4..16 down,
    // hence the coordinates 28 / 64 and 16 / 32 at the lower right below.
    s->setTextureRect(Rect(8, 4, 20, 12));
    EXPECT_EQ(s->getContentSize(), Size(20, 12));
    EXPECT_EQ(s->getTexture(), m_page);
    const V3F_C4B_T2F_Quad& q = s->getQuad();
    EXPECT_FLOAT_EQ(q.tr.vertices.x, 20);
    EXPECT_FLOAT_EQ(q.tr.vertices.y, 12);
    expectTex(q.tl, 8 / 64.0f, 4 / 32.0f, "tl");
    expectTex(q.br, 28 / 64.0f, 16 / 32.0f, "br");

    Sprite* framed = Sprite::createWithSpriteFrameName("wide");
    // Initialising from a plain texture must also drop the frame the sprite was created with, or
    // getSpriteFrame would name a picture it no longer shows.
    ASSERT_TRUE(framed->initWithTexture(m_page, Rect(8, 4, 20, 12)));
    EXPECT_EQ(framed->getSpriteFrame(), nullptr);
    EXPECT_EQ(std::memcmp(&framed->getQuad(), &q, sizeof q), 0) << "initWithTexture(rect) gives the same quad";
}

TEST_F(SpriteFrames, ReinitialisingWithAFrameResetsTheLookAndKeepsTheLinks) {
    Node* parent = Node::create();
    Sprite* s = Sprite::createWithSpriteFrameName("wide");
    parent->addChild(s);
    Sprite* child = Sprite::create();
    s->addChild(child);
    s->setPosition(5, 6);
    s->setFlippedY(true);
    s->setColor(Color3B(1, 2, 3));
    s->setOpacity(9);

    // Initialising again on a live sprite resets flips, colour and opacity but leaves position,
    // parent and children alone, so a node in use can be given a new picture in place.
    ASSERT_TRUE(s->initWithSpriteFrameName("tall"));
    EXPECT_EQ(s->getParent(), parent);
    ASSERT_EQ(s->getChildrenCount(), 1u);
    EXPECT_EQ(s->getChildren()[0], child);
    EXPECT_EQ(s->getPosition(), Vec2(5, 6));
    EXPECT_FALSE(s->isFlippedY());
    EXPECT_EQ(s->getColor(), Color3B::WHITE);
    EXPECT_EQ(s->getOpacity(), 255);
    EXPECT_EQ(s->getContentSize(), Size(8, 16));
    EXPECT_EQ(s->getQuad().bl.colors, Color4B::WHITE);

    // The name has to be found before anything is reset, otherwise a failed call would leave the
    // sprite half changed.
    EXPECT_FALSE(s->initWithSpriteFrameName("no-such-frame.png"));
    EXPECT_EQ(s->getContentSize(), Size(8, 16)) << "a failed re-initialisation changes nothing";
}

TEST_F(SpriteFrames, AnEmptySpriteDrawsNothing) {
    Sprite* s = Sprite::create();
    EXPECT_EQ(s->getContentSize(), Size::ZERO);
    EXPECT_EQ(s->getTexture(), nullptr);
    // The sprite is visited as the root itself, so an empty draw list can only come from its
    // having no texture.
    drawFrame(s);
    EXPECT_TRUE(backend()->draws().empty());
}

TEST_F(SpriteFrames, TheQuadCarriesTheDisplayedColourThroughCascading) {
    Node* parent = Node::create();
    parent->setCascadeOpacityEnabled(true);
    parent->setCascadeColorEnabled(true);
    Sprite* s = Sprite::createWithSpriteFrameName("wide");
    parent->addChild(s);
    s->setColor(Color3B(255, 128, 0));
    parent->setColor(Color3B(128, 255, 255));
    parent->setOpacity(51);
    // Each channel is the child's times the parent's over 255: red 255 x 128 / 255 = 128, green
    // 128 x 255 / 255 = 128, blue 0, alpha 255 x 51 / 255 = 51. The parent's colour was set last
    // and nothing has been drawn yet, so reading the quad must already reflect it.
    EXPECT_EQ(s->getQuad().tr.colors, Color4B(128, 128, 0, 51));
    drawFrame(parent);
    // The plain parent node draws nothing itself, so the one draw is the sprite's.
    ASSERT_EQ(backend()->draws().size(), 1u);
    EXPECT_EQ(backend()->draws()[0]->quads[0].bl.colors, Color4B(128, 128, 0, 51));
}
