#include <cmath>
#include <vector>

#include "ActionTestScene.h"
#include "engine/ActionsEase.h"
#include "engine/ActionsInstant.h"
#include "engine/ActionsInterval.h"

using namespace engine;

namespace actiontest {
namespace {

using Easing = ActionTest;

struct RateCase {
    bool in;
    float rate;
};

TEST_F(Easing, EaseInAndOutWithFractionalRates) {
    // A 1 s move from 0 to 100, read at t = 0.25, 0.5 and 0.75 and at the end.
    const std::vector<RateCase> cases = {{true, 3}, {true, 1.75f}, {true, 0.5f}, {false, 5}, {false, 2.5f}, {false, 0.75f}};
    for (const RateCase& c : cases) {
        SCOPED_TRACE((c.in ? "EaseIn " : "EaseOut ") + std::to_string(c.rate));
        Node* node = addNode();
        ActionInterval* move = MoveTo::create(1, Vec2(100, 0));
        node->runAction(c.in ? static_cast<Action*>(EaseIn::create(move, c.rate))
                             : static_cast<Action*>(EaseOut::create(move, c.rate)));
        for (int quarter = 1; quarter <= 3; ++quarter) {
            frames(15);
            const double t = quarter / 4.0;
            const double expected = 100 * std::pow(t, c.in ? c.rate : 1 / c.rate);
            EXPECT_NEAR(node->getPositionX(), expected, 1e-3) << "t = " << t;
        }
        frames(15);
        EXPECT_EQ(node->getPositionX(), 100);
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    }
}

TEST_F(Easing, EaseOverASequenceRemapsTheSequencesTime) {
    // EaseIn(rate 2) over [move x to 100 in 1 s, move y to 100 in 1 s]: at real time 1 s the eased
    // time is 0.25 of 2 s, so the first move is half done and the second has not begun.
    bool done = false;
    Node* node = addNode();
    node->runAction(EaseIn::create(Sequence::create(MoveTo::create(1, Vec2(100, 0)), MoveTo::create(1, Vec2(100, 100)),
                                                    CallFunc::create([&] { done = true; })),
                                   2));
    frames(60);
    EXPECT_NEAR(node->getPositionX(), 50, 1e-3);
    EXPECT_EQ(node->getPositionY(), 0);
    frames(25);  // real 85/60 s: eased 0.5017, just into the second move
    EXPECT_EQ(node->getPositionX(), 100);
    EXPECT_GT(node->getPositionY(), 0);
    EXPECT_FALSE(done);
    frames(35);
    EXPECT_EQ(node->getPosition(), Vec2(100, 100));
    EXPECT_TRUE(done);
}

TEST_F(Easing, BounceOutCurveReachesOneOnlyAtTheEnd) {
    struct Point {
        float t;
        float value;
    };
    const std::vector<Point> points = {{0, 0}, {0.2f, 0.3025f}, {0.5f, 0.765625f}, {0.8f, 0.94f}, {0.95f, 0.98453125f}, {1, 1}};
    for (const Point& p : points) EXPECT_NEAR(EaseBounceOut::curve(p.t), p.value, 1e-5) << "t = " << p.t;
    // The joins where the parabolas touch 1 are held just below it.
    for (float join : {1 / 2.75f, 2 / 2.75f, 2.5f / 2.75f, std::nextafter(1.0f, 0.0f)}) {
        EXPECT_LT(EaseBounceOut::curve(join), 1.0f) << "t = " << join;
        EXPECT_GE(EaseBounceOut::curve(join), EaseBounceOut::kPeakCeiling) << "t = " << join;
    }
    EXPECT_EQ(EaseBounceOut::curve(1), 1.0f);
}

TEST_F(Easing, BounceOutSequenceFiresItsTrailingCallbackOnceAtTheEnd) {
    // A falling panel: over 1 s a move together with a rotation, a 1.2 s delay, then a sound. The
    // bounce first reaches the end of the 2.2 s sequence at 0.8 s (frame 48); the sound must wait for
    // 2.2 s (frame 132).
    std::vector<int> calls;
    Node* node = addNode();
    node->setPosition(320, 1400);
    node->setRotation(40);
    node->runAction(EaseBounceOut::create(Sequence::create(
        Spawn::create(MoveTo::create(1, Vec2(350, 912)), RotateTo::create(1, 4)), DelayTime::create(1.2f),
        CallFunc::create([&] { calls.push_back(m_frame); }))));
    frames(48);
    EXPECT_EQ(node->getPosition(), Vec2(350, 912));
    EXPECT_TRUE(calls.empty());
    frames(83);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    frames(10);
    EXPECT_EQ(calls, std::vector<int>{132});
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(Easing, BounceOutMovesTimeBackAndForthInsideASubAction) {
    // A second panel: a 0.3 s delay, then over 1.5 s a move and a rotation, then a callback. Its
    // bounces fall inside the move, which must follow time backwards and forwards and still end exactly.
    std::vector<int> calls;
    std::vector<float> ys;
    Node* node = addNode();
    node->setPosition(320, 1400);
    node->runAction(EaseBounceOut::create(Sequence::create(
        DelayTime::create(0.3f), Spawn::create(MoveTo::create(1.5f, Vec2(330, 612)), RotateTo::create(1.5f, -8)),
        CallFunc::create([&] { calls.push_back(m_frame); }))));
    for (int i = 0; i < 108; ++i) {
        frame();
        ys.push_back(node->getPositionY());
    }
    int reversals = 0;
    for (size_t i = 2; i < ys.size(); ++i) {
        if ((ys[i] - ys[i - 1]) * (ys[i - 1] - ys[i - 2]) < 0) ++reversals;
    }
    EXPECT_GE(reversals, 4);  // up and down again at each of the bounces
    EXPECT_EQ(calls, std::vector<int>{108});
    EXPECT_EQ(node->getPosition(), Vec2(330, 612));
    EXPECT_EQ(node->getRotation(), -8);
}

TEST_F(Easing, NullInnerActionGivesNull) {
    EXPECT_EQ(EaseIn::create(nullptr, 2), nullptr);
    EXPECT_EQ(EaseOut::create(nullptr, 2), nullptr);
    EXPECT_EQ(EaseBounceOut::create(nullptr), nullptr);
}

}  // namespace
}  // namespace actiontest
