/*
 * Tests the short texts that cartons throw out: when one is made at all, its look, where it
 * starts, and how it moves, fades and leaves the scene. The tests go through emit(), which fills
 * the settings, creates the comment and adds it to the running scene; the motion test then steps
 * that scene frame by frame. Start positions and tilts are partly random, so the tests check
 * ranges and relations between values rather than fixed results. The fixture swaps the global
 * string table for a small one and puts the saved table back afterwards.
 */
#include <cmath>
#include <cstdlib>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "ccx/CCxStringResource.h"
#include "engine/FileUtils.h"
#include "engine/Random.h"
#include "physics/CxCartonComment.h"
#include "physics/data/CartonCharacters.h"
#include "tests/support/SceneTestHost.h"

namespace {

// The point the comments spring from. emit() passes it in the settings and offsetOf() subtracts it
// again, so both must use the same pair.
constexpr float kX = 300.0f;
constexpr float kY = 500.0f;
// Lower edges of the direction bands in degrees, 0 being straight up and positive to the right.
// With a width of 30 the first five cover -60 to 90 without overlap; the sixth, -15 to 15,
// straddles two of them.
const float kEmitDirections[] = {-60.0f, 0.0f, 60.0f, -30.0f, 30.0f, -15.0f};

class CxCartonCommentTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* dir = std::getenv("ZELLRUN_CONTENT_DIR");
        // Leaving here keeps the next line from building a std::string out of a null pointer.
        ASSERT_NE(dir, nullptr) << "content pack missing: set ZELLRUN_CONTENT_DIR";
        engine::FileUtils::getInstance()->setSearchPaths({std::string(dir) + "/"});
        // The table is global to the process, so it is saved before being replaced; tests that run
        // later would otherwise find these two messages in it.
        m_savedStrings = ccx::CCxStringResource::m_thisGlobal.m_strings;
        ccx::CCxStringResource::m_thisGlobal.m_strings = {{"msg_test", engine::Value("Boo!")},
                                                          {"msg_empty", engine::Value("")}};
        // Both the engine's generator and the C library's are seeded, so that a failure can be
        // repeated.
        engine::seedRandom(4242);
        srand48(4242);
    }
    void TearDown() override { ccx::CCxStringResource::m_thisGlobal.m_strings = m_savedStrings; }

    // A comment made with the game's settings, added to the running scene.
    CxCartonComment* emit(int style, unsigned index, unsigned random, const char* key = "msg_test",
                          const char* font = "font_01.fnt") {
        // Filled by position: after the random number come kerning, scale and the starting point.
        const CxCartonComment::meta meta = {key, font, style, index, random, -10.0f, 0.375f, kX, kY};
        CxCartonComment* comment = CxCartonComment::create(&meta);
        // create() returns null when it refuses the settings. That null is handed on to the caller
        // and must not reach addChild.
        if (comment) ui.scene->addChild(comment);
        return comment;
    }

    testsupport::SceneTestHost ui;
    engine::ValueMap m_savedStrings;
};

// The arguments of atan2 are swapped from the usual order, so that 0 is up and angles grow
// clockwise as sprite rotation does: (0, 10) gives 0, (10, 0) gives 90 and (-10, 10) gives -45.
// The result can then be compared with getRotation().
float directionOf(const engine::Vec2& offset) {
    return std::atan2(offset.x, offset.y) * 180.0f / 3.14159265f;
}

engine::Vec2 offsetOf(const engine::Node* node) {
    return engine::Vec2(node->getPositionX() - kX, node->getPositionY() - kY);
}

float lengthOf(const engine::Vec2& v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}

TEST_F(CxCartonCommentTest, ShowsTheTextOfItsKeyInTheCommentFont) {
    CxCartonComment* comment = emit(kCommentEmit, 0, 0);
    ASSERT_NE(comment, nullptr);
    EXPECT_EQ(comment->getString(), "Boo!");
    EXPECT_EQ(comment->getHorizontalAlignment(), engine::TextHAlignment::Left);
    EXPECT_EQ(comment->getMaxLineWidth(), 0.0f);
    EXPECT_EQ(comment->getAdditionalKerning(), -10.0f);
    // 0.375 is three eighths and has an exact float value, so no tolerance is needed.
    EXPECT_EQ(comment->getScaleX(), 0.375f);
    EXPECT_EQ(comment->getScaleY(), 0.375f);
}

// A white rim in the halo font lies under the text, with the same text and kerning, and fades with it.
TEST_F(CxCartonCommentTest, LaysALightRimOfItsTextUnderIt) {
    CxCartonComment* comment = emit(kCommentEmit, 0, 1);
    ASSERT_NE(comment, nullptr);
    ASSERT_EQ(comment->getChildren().size(), 1u);
    auto* halo = dynamic_cast<engine::Label*>(comment->getChildren()[0]);
    ASSERT_NE(halo, nullptr);
    EXPECT_LT(halo->getLocalZOrder(), 0);
    EXPECT_EQ(halo->getString(), "Boo!");
    EXPECT_EQ(halo->getAdditionalKerning(), -10.0f);
    // Random number 1 gives the comment itself a dark red, so a white rim shows that the parent's
    // colour is not handed down to it.
    EXPECT_EQ(halo->getDisplayedColor(), engine::Color3B(255, 255, 255));
    EXPECT_EQ(halo->getContentSize().width, comment->getContentSize().width);
    // The fade runs on the comment; cascading is what carries it to the rim.
    EXPECT_TRUE(comment->isCascadeOpacityEnabled());
    // The way it passes over, which keeps comments apart and inside the window, holds the rim too.
    const engine::Rect& rim = halo->getTextBounds();
    // If the rim stayed inside the label's rectangle, the path check below would prove nothing
    // about it.
    ASSERT_LT(rim.getMinX(), 0.0f) << "the rim reaches out of the label's rectangle on the left";
    for (const engine::Vec2& corner : {rim.origin, engine::Vec2(rim.getMaxX(), rim.getMaxY())}) {
        // The comment is turned by -60 to -30 degrees here (index 0), so the corners have to go
        // through the node transform before they are compared with the path.
        EXPECT_TRUE(comment->getPath().containsPoint(halo->convertToWorldSpace(corner)));
    }
}

TEST_F(CxCartonCommentTest, MakesNothingWithoutTextFontOrKnownStyle) {
    struct Case {
        const char* what;
        int style;
        const char* key;
        const char* font;
    };
    // A row spoils one setting and leaves the others valid, so the refusal can be put down to that
    // setting.
    const Case cases[] = {
        {"key not in the table", kCommentEmit, "msg_missing", "font_01.fnt"},
        {"empty text", kCommentRise, "msg_empty", "font_01.fnt"},
        {"font missing", kCommentShot, "msg_test", "font_none.fnt"},
        {"style 3", 3, "msg_test", "font_01.fnt"},
        {"style -1", -1, "msg_test", "font_01.fnt"},
    };
    for (const Case& c : cases) {
        const size_t children = ui.scene->getChildren().size();
        EXPECT_EQ(emit(c.style, 0, 0, c.key, c.font), nullptr) << c.what;
        // emit() adds nothing when it gets null, so a higher count would mean that create() had
        // attached something itself.
        EXPECT_EQ(ui.scene->getChildren().size(), children) << c.what;
    }
}

TEST_F(CxCartonCommentTest, TakesItsColourFromTheRandomNumberModuloSeven) {
    struct Case {
        unsigned random;
        engine::Color3B color;
    };
    // 7 wraps round to the first colour, and 13 and 1000 both leave 6. The largest unsigned value
    // leaves 3; read as a signed number it would be -1 and give a negative remainder.
    const Case cases[] = {
        {0, {0, 0, 0}},      {1, {160, 0, 0}},      {2, {0, 100, 0}},      {3, {0, 40, 160}},
        {4, {200, 60, 0}},   {5, {100, 0, 160}},    {6, {160, 0, 100}},    {7, {0, 0, 0}},
        {13, {160, 0, 100}}, {1000, {160, 0, 100}}, {4294967295u, {0, 40, 160}},
    };
    for (const Case& c : cases) {
        for (int style : {int(kCommentEmit), int(kCommentShot), int(kCommentRise)}) {
            CxCartonComment* comment = emit(style, 0, c.random);
            ASSERT_NE(comment, nullptr);
            EXPECT_EQ(comment->getColor(), c.color) << "random " << c.random << ", style " << style;
            // Random numbers seven apart give the same colour.
            CxCartonComment* twin = emit(style, 3, c.random >= 7 ? c.random - 7 : c.random + 7);
            // The twin's number goes up by 7 where going down would pass below zero: 0 - 7 wraps
            // to 4294967289, which leaves 4 and so another colour. Its index differs too, which
            // shows that the index has no say in the colour.
            ASSERT_NE(twin, nullptr);
            EXPECT_EQ(twin->getColor(), comment->getColor()) << "random " << c.random;
        }
    }
}

// An emitted comment starts 20 to 50 units out, in the direction band of its index (six bands in
// turn, each 30 degrees wide from its direction), turned to face that way.
TEST_F(CxCartonCommentTest, EmitSpreadsCommentsByIndexInSixDirections) {
    // Fourteen indices make two full rounds of the six bands and begin a third, so the wrap at 6
    // and 12 is covered.
    for (unsigned index = 0; index < 14; ++index) {
        const float band = kEmitDirections[index % 6];
        EXPECT_EQ(CxCartonComment::emitDirection(index), band);
        CxCartonComment* comment = emit(kCommentEmit, index, 5);
        ASSERT_NE(comment, nullptr);
        const float angle = comment->getRotation();
        EXPECT_GE(angle, band) << "index " << index;
        EXPECT_LT(angle, band + 30.0f) << "index " << index;
        const engine::Vec2 offset = offsetOf(comment);
        EXPECT_NEAR(directionOf(offset), angle, 1e-3f) << "index " << index;
        // The length comes from subtracting coordinates in the hundreds, so a true 20 can come out
        // slightly short; hence the small allowance.
        EXPECT_GE(lengthOf(offset), 20.0f - 1e-3f);
        EXPECT_LT(lengthOf(offset), 50.0f);
    }
}

// A shot comment starts 20 to 30 units out, at (random mod 120) - 60 degrees plus up to 4.
TEST_F(CxCartonCommentTest, ShotThrowsCommentsAtTheAngleOfTheirRandomNumber) {
    // Covers both ends of the range and the wrap: 0 gives -60, 59 gives -1, 60 gives 0, 119 gives
    // 59, 120 gives -60 again, 181 gives 1 and the largest value, which leaves 15, gives -45.
    for (unsigned random : {0u, 59u, 60u, 119u, 120u, 181u, 4294967295u}) {
        // The 60 is taken off after the conversion to float; in unsigned arithmetic a remainder
        // below 60 would wrap to a huge number.
        const float base = static_cast<float>(random % 120) - 60.0f;
        CxCartonComment* comment = emit(kCommentShot, 2, random);
        ASSERT_NE(comment, nullptr);
        const float angle = comment->getRotation();
        EXPECT_GE(angle, base) << "random " << random;
        EXPECT_LT(angle, base + 4.0f) << "random " << random;
        const engine::Vec2 offset = offsetOf(comment);
        EXPECT_NEAR(directionOf(offset), angle, 1e-3f) << "random " << random;
        EXPECT_GE(lengthOf(offset), 20.0f - 1e-3f);
        EXPECT_LT(lengthOf(offset), 30.0f);
    }
}

TEST_F(CxCartonCommentTest, RiseStartsBesideTheCartonOnEitherSideUnturned) {
    // Holds true for left and false for right, so a size of 2 means that both sides came up in the
    // forty tries.
    std::set<bool> sides;
    for (int i = 0; i < 40; ++i) {
        CxCartonComment* comment = emit(kCommentRise, static_cast<unsigned>(i), static_cast<unsigned>(i));
        ASSERT_NE(comment, nullptr);
        const engine::Vec2 offset = offsetOf(comment);
        EXPECT_EQ(comment->getRotation(), 0.0f);
        EXPECT_FLOAT_EQ(offset.y, -5.0f);
        EXPECT_GE(std::fabs(offset.x), 40.0f);
        EXPECT_LT(std::fabs(offset.x), 70.0f);
        sides.insert(offset.x < 0);
    }
    EXPECT_EQ(sides.size(), 2u) << "comments rise on both sides";
}

// Two one-second phases at 60 frames a second: moving along the direction with a small tilt, then
// the same again while fading out; then the comment is gone.
TEST_F(CxCartonCommentTest, MovesTwiceAlongItsDirectionFadesAndRemovesItself) {
    struct Case {
        int style;
        float move;  // units per phase
    };
    for (const Case& c : {Case{kCommentEmit, 20.0f}, Case{kCommentShot, 25.0f}, Case{kCommentRise, 25.0f}}) {
        SCOPED_TRACE("style " + std::to_string(c.style));
        CxCartonComment* comment = emit(c.style, 1, 77);
        ASSERT_NE(comment, nullptr);
        // The comment takes itself out of the scene at the end, which could free it while it is
        // still being read. The checks up to the matching release() do not return early, so the
        // reference is given back.
        comment->retain();
        const engine::Vec2 start = comment->getPosition();
        const float angle = comment->getRotation();
        const float rad = angle * 3.14159265f / 180.0f;
        // Sine goes with x and cosine with y because angles count clockwise from straight up. At
        // 30 degrees a move of 20 is (10, 17.3); a rising comment has angle 0 and moves (0, 25).
        const engine::Vec2 step(c.move * std::sin(rad), c.move * std::cos(rad));

        ui.step(60);
        EXPECT_NEAR(comment->getPositionX(), start.x + step.x, 1e-3f);
        EXPECT_NEAR(comment->getPositionY(), start.y + step.y, 1e-3f);
        // The tilt is random, so it is measured after the first phase; the second phase must then
        // add the same amount again.
        const float tilt = comment->getRotation() - angle;
        if (c.style == kCommentRise) {
            EXPECT_EQ(tilt, 0.0f);
        } else {
            EXPECT_GE(tilt, -5.0f);
            EXPECT_LT(tilt, 5.0f);
        }
        EXPECT_EQ(comment->getOpacity(), 255);

        // Half of the second phase, where the text must be partly faded: neither full nor gone.
        ui.step(30);
        EXPECT_LT(comment->getOpacity(), 255);
        EXPECT_GT(comment->getOpacity(), 0);
        ui.step(30);
        EXPECT_NEAR(comment->getPositionX(), start.x + 2 * step.x, 1e-3f);
        EXPECT_NEAR(comment->getPositionY(), start.y + 2 * step.y, 1e-3f);
        EXPECT_NEAR(comment->getRotation() - angle, 2 * tilt, 1e-3f);
        EXPECT_EQ(comment->getParent(), nullptr);
        comment->release();
    }
}

}  // namespace
