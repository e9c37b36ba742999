/*
 * Builds the billboard from a fixed C library seed, then reads its Box2D bodies directly to check
 * layout, tints, recycling of fallen cartons, time stepping and touch. The tests share the member
 * list m_spriteBodies, whose first entry is the panel and whose others are cartons. Body positions
 * are in physics units relative to the board, and one unit is 100 scene units, which is why the
 * tests multiply or divide by 100.
 */
#include "physics/CxNodeBillBoard.h"

#include <cmath>
#include <cstdlib>
#include <vector>

#include "ccx/CCxUtilScreen.h"
#include "engine/Layer.h"
#include "physics/CxBarrierTitleBox.h"
#include "physics/CxCartonTitle.h"
#include "tests/title/TitleTestHost.h"

namespace {

class CxNodeBillBoardTest : public titletest::TitleTest {
protected:
    // A billboard on the test scene, built after seeding the C library generator with `seed`.
    CxNodeBillBoard* build(long seed) {
        // The seed has to be set before create(), because the board's random draws, including the
        // tint range, are made while it is being built.
        srand48(seed);
        CxNodeBillBoard* board = CxNodeBillBoard::create();
        // ASSERT_NE cannot be used in a function that returns a value, so a failed build is only
        // recorded here and each caller asserts the pointer again.
        EXPECT_NE(board, nullptr);
        if (board) ui.scene->addChild(board);
        return board;
    }
    static std::vector<CxCartonTitle*> cartons(CxNodeBillBoard* board) {
        std::vector<CxCartonTitle*> found;
        // The order of m_spriteBodies is kept and the panel is dropped by the cast, so carton
        // index 6 is entry 7 of the body list.
        for (CxSpriteBody* body : board->m_spriteBodies) {
            if (auto* carton = dynamic_cast<CxCartonTitle*>(body)) found.push_back(carton);
        }
        return found;
    }
    // A seed whose first draw picks the tint range `range`.
    static long seedForRange(long range) {
        // The loop has no upper bound and ends only for a range from 0 to 3, the possible
        // remainders of the non-negative lrand48(). The draw made here doesn't matter later, since
        // build() seeds again.
        for (long seed = 1;; ++seed) {
            srand48(seed);
            if (lrand48() % 4 == range) return seed;
        }
    }
};

TEST_F(CxNodeBillBoardTest, HoldsThePanelAndThirteenGrabbableCartonsAroundTheActiveCentre) {
    CxNodeBillBoard* board = build(3);
    ASSERT_NE(board, nullptr);
    const ccx::CCxUtilScreen& screen = ccx::CCxUtilScreen::m_thisGlobal;
    EXPECT_FLOAT_EQ(board->getPositionX(), screen.m_activeCX);
    EXPECT_FLOAT_EQ(board->getPositionY(), screen.m_activeCY);
    ASSERT_EQ(board->m_spriteBodies.size(), 14u);
    auto* panel = dynamic_cast<CxBarrierTitleBox*>(board->m_spriteBodies[0]);
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->m_isGrabbable);
    EXPECT_EQ(panel->getLocalZOrder(), 1);
    EXPECT_EQ(panel->m_body->GetJointList() != nullptr, true);  // hung on its pivot
    EXPECT_FLOAT_EQ(panel->m_body->GetAngularDamping(), 10.0f);
    const std::vector<CxCartonTitle*> all = cartons(board);
    ASSERT_EQ(all.size(), 13u);
    for (CxCartonTitle* carton : all) {
        EXPECT_TRUE(carton->m_isGrabbable);
        EXPECT_EQ(carton->getLocalZOrder(), 2);
        EXPECT_EQ(carton->m_body->GetType(), b2_dynamicBody);
    }
}

TEST_F(CxNodeBillBoardTest, EveryCartonOfABillboardIsTintedWithinTheRangeDrawnForIt) {
    const float ranges[4][2] = {{0.2f, 1.0f}, {0.8f, 1.0f}, {0.2f, 0.8f}, {0.0f, 0.5f}};
    for (long range = 0; range < 4; ++range) {
        CxNodeBillBoard* board = build(seedForRange(range));
        ASSERT_NE(board, nullptr);
        // One colour step of slack on both sides absorbs rounding to a byte. Range 2, for
        // instance, allows 0.2 * 255 - 1 = 50 up to 0.8 * 255 + 1 = 205.
        const float low = ranges[range][0] * 255 - 1;
        const float high = ranges[range][1] * 255 + 1;
        for (CxCartonTitle* carton : cartons(board)) {
            const engine::Color3B c = carton->getColor();
            for (float channel : {float(c.r), float(c.g), float(c.b)}) {
                EXPECT_GE(channel, low) << "range " << range;
                EXPECT_LE(channel, high) << "range " << range;
            }
        }
        board->removeFromParent();
    }
}

TEST_F(CxNodeBillBoardTest, ACartonFarBelowTheScreenDropsInAgainFromAboveWithoutSpeed) {
    CxNodeBillBoard* board = build(5);
    ASSERT_NE(board, nullptr);
    const ccx::CCxUtilScreen& screen = ccx::CCxUtilScreen::m_thisGlobal;
    // Screen edges are turned into the board's physics units by subtracting its origin and
    // dividing by 100. The limits lie 3 units above the top edge and 5 units below the bottom
    // edge.
    const float top = (screen.m_screenTop - board->getPositionY()) / 100 + 3.0f;
    const float bottom = (screen.m_screenBottom - board->getPositionY()) / 100 - 5.0f;
    CxCartonTitle* fallen = cartons(board)[0];
    CxCartonTitle* falling = cartons(board)[1];
    // Half a unit past the lower limit, with a tilt and a speed, so that the reset of all three
    // can be seen.
    fallen->m_body->SetTransform(b2Vec2(-5, bottom - 0.5f), 1.0f);
    fallen->m_body->SetLinearVelocity(b2Vec2(3, -20));
    falling->m_body->SetTransform(b2Vec2(5, bottom + 0.5f), 0.0f);

    // Zero frame time adds no simulation time, so the checks see the reset position itself and not
    // a carton that has already begun to fall.
    board->update(0.0f);
    const b2Vec2 p = fallen->m_body->GetPosition();
    EXPECT_GE(p.x, -2.0f);
    EXPECT_LT(p.x, 2.0f);
    EXPECT_GE(p.y, top);
    EXPECT_LT(p.y, top + 1.0f);
    EXPECT_FLOAT_EQ(fallen->m_body->GetAngle(), 0.0f);
    EXPECT_FLOAT_EQ(fallen->m_body->GetLinearVelocity().Length(), 0.0f);
    EXPECT_FLOAT_EQ(falling->m_body->GetPosition().x, 5.0f);  // not far enough down yet
    // The picture follows the body in the same frame.
    EXPECT_NEAR(fallen->getPositionX(), p.x * 100, 0.01f);
    EXPECT_NEAR(fallen->getPositionY(), p.y * 100, 0.01f);
}

TEST_F(CxNodeBillBoardTest, ALongFrameAddsAnEighthOfASecondOfPhysics) {
    CxNodeBillBoard* board = build(5);
    ASSERT_NE(board, nullptr);
    const float step = 0.016666668f;
    board->m_stepTime = 0;
    // The frame time is cut to 0.125 s, which holds 7 whole steps of 1/60 s and leaves about
    // 0.0083 s for the next frame.
    board->update(1.0f);  // 7 steps
    EXPECT_NEAR(board->m_stepTime, 0.125f - 7 * step, 1e-5f);
    board->m_stepTime = 0.01f;
    // The carried 0.01 s makes 0.135 s, just enough for an eighth step, with about 0.0017 s left
    // over.
    board->update(1.0f);  // 8 steps
    EXPECT_NEAR(board->m_stepTime, 0.135f - 8 * step, 1e-5f);
}

TEST_F(CxNodeBillBoardTest, AFingerGrabsACartonOnlyWhileTheToyIsOnScreen) {
    // The board hangs under a page so that a parent can be hidden while the board's own visible
    // flag stays set.
    engine::Layer* page = engine::Layer::create();
    ui.scene->addChild(page);
    srand48(5);
    CxNodeBillBoard* board = CxNodeBillBoard::create();
    ASSERT_NE(board, nullptr);
    page->addChild(board);
    ui.step();
    CxCartonTitle* carton = cartons(board)[6];  // the middle of the U's bottom
    const b2Vec2 p = carton->m_body->GetPosition();
    const engine::Vec2 onCarton = board->convertToWorldSpace(engine::Vec2(p.x * 100, p.y * 100));

    page->setVisible(false);
    ui.down(onCarton);
    EXPECT_EQ(board->m_touchJoint, nullptr);
    ui.up(onCarton);

    page->setVisible(true);
    ui.down(onCarton);
    ASSERT_NE(board->m_touchJoint, nullptr);
    EXPECT_EQ(board->m_touchJoint->GetBodyB(), carton->m_body);
    ui.up(onCarton);
    EXPECT_EQ(board->m_touchJoint, nullptr);
}

}  // namespace
