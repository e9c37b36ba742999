/*
 * Runs interval actions one 1/60 s frame at a time and compares the node's state with computed
 * values. The first test crosses a table of actions with a table of durations, checking both the
 * frame on which each action goes away and the exact value it leaves. The other tests read values
 * part way through, where small tolerances allow for rounding in positions, angles and scales.
 * Start values are set before the first frame, because the expected results are worked out from
 * them.
 */
#include <functional>
#include <string>
#include <vector>

#include "ActionTestScene.h"
#include "engine/ActionsInterval.h"
#include "engine/LayerColor.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"

using namespace engine;

namespace actiontest {
namespace {

using Completion = ActionTest;

struct CompletionCase {
    std::string name;
    // Called once for each timing, so every run gets a new action built with that duration.
    std::function<FiniteTimeAction*(float duration)> make;
    std::function<void(const Node*)> expectEnd;  // exact end values
    // A plain node is enough unless expectEnd needs a derived type; the ProgressFromTo case passes
    // makeTimer because its check casts to ProgressTimer.
    std::function<Node*()> makeTarget = [] { return Node::create(); };
};

ProgressTimer* makeTimer() {
    return ProgressTimer::create(Sprite::create());
}

std::vector<CompletionCase> completionCases() {
    // Every node starts at position (10, 20), rotation 10, scale 1, opacity 255, white.
    return {
        {"MoveTo", [](float d) { return MoveTo::create(d, Vec2(123.4f, -56.7f)); },
         [](const Node* n) { EXPECT_EQ(n->getPosition(), Vec2(123.4f, -56.7f)); }},
        {"MoveBy", [](float d) { return MoveBy::create(d, Vec2(0.1f, 0.2f)); },
         [](const Node* n) { EXPECT_EQ(n->getPosition(), Vec2(10, 20) + Vec2(0.1f, 0.2f)); }},
        {"RotateTo", [](float d) { return RotateTo::create(d, -33.3f); },
         [](const Node* n) { EXPECT_EQ(n->getRotation(), -33.3f); }},
        {"RotateBy", [](float d) { return RotateBy::create(d, 720); },
         [](const Node* n) { EXPECT_EQ(n->getRotation(), 730); }},
        {"ScaleTo", [](float d) { return ScaleTo::create(d, 0.3f, 2.7f); },
         [](const Node* n) {
             EXPECT_EQ(n->getScaleX(), 0.3f);
             EXPECT_EQ(n->getScaleY(), 2.7f);
         }},
        {"FadeTo", [](float d) { return FadeTo::create(d, 77); },
         [](const Node* n) { EXPECT_EQ(n->getOpacity(), 77); }},
        {"TintTo", [](float d) { return TintTo::create(d, Color3B(200, 200, 0)); },
         [](const Node* n) { EXPECT_EQ(n->getColor(), Color3B(200, 200, 0)); }},
        {"ProgressFromTo", [](float d) { return ProgressFromTo::create(d, 12.5f, 87.3f); },
         [](const Node* n) { EXPECT_EQ(static_cast<const ProgressTimer*>(n)->getPercentage(), 87.3f); }, makeTimer},
    };
}

struct Timing {
    float duration;
    // For example 0.31 s is 18.6 frames, so the action ends on frame 19. A zero duration still
    // needs one frame, since nothing ends inside runAction.
    int lastFrame;  // the first frame whose elapsed time reaches the duration, at 1/60 s
};

TEST_F(Completion, FinishesOnTheFirstStepReachingItsDurationWithItsExactEndValue) {
    // 241 / 60 as a float lies above 241 steps of 1/60 as floats: the end still falls on step 241.
    const std::vector<Timing> timings = {{0.3f, 18}, {0.31f, 19}, {0.5f, 30}, {241 / 60.0f, 241}, {0, 1}};
    for (const CompletionCase& c : completionCases()) {
        for (const Timing& timing : timings) {
            SCOPED_TRACE(c.name + " over " + std::to_string(timing.duration));
            Node* node = c.makeTarget();
            m_scene->addChild(node);
            // These values feed the relative cases: RotateBy 720 must end at 10 + 720 = 730, not
            // wrapped to 10.
            node->setPosition(10, 20);
            node->setRotation(10);
            node->runAction(c.make(timing.duration));
            // Stops one frame short of the end: 17 frames for 0.3 s, none for a zero duration. The
            // assertion catches an action that finishes early.
            for (int i = 1; i < timing.lastFrame; ++i) {
                frame();
                ASSERT_EQ(node->getNumberOfRunningActions(), 1u) << "frame " << i;
            }
            frame();
            EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
            c.expectEnd(node);
        }
    }
}

TEST_F(Completion, IntermediateValuesAreLinearInTime) {
    Node* node = addNode();
    node->setOpacity(200);
    node->setColor(Color3B(0, 100, 255));
    // All five run over the same second, so one reading checks them together at the same fraction
    // of time.
    node->runAction(Spawn::create(MoveTo::create(1, Vec2(60, -120)), RotateBy::create(1, -90),
                                  ScaleTo::create(1, 3), FadeTo::create(1, 100), TintTo::create(1, Color3B(100, 0, 55))));
    frames(15);  // t = 1/4
    EXPECT_NEAR(node->getPositionX(), 15, 1e-3);
    EXPECT_NEAR(node->getPositionY(), -30, 1e-3);
    EXPECT_NEAR(node->getRotation(), -22.5, 1e-3);
    EXPECT_NEAR(node->getScaleX(), 1.5, 1e-5);
    EXPECT_NEAR(node->getScaleY(), 1.5, 1e-5);
    // A quarter of the way from 200 to 100: 200 - 100 / 4 = 175.
    EXPECT_EQ(node->getOpacity(), 175);
    // By channel: 0 + 100 / 4 = 25, 100 - 100 / 4 = 75 and 255 - 200 / 4 = 205, so rising and
    // falling channels are both covered.
    EXPECT_EQ(node->getColor(), Color3B(25, 75, 205));
}

TEST_F(Completion, RotateToTakesTheDirectDifference) {
    Node* node = addNode();
    node->setRotation(10);
    node->runAction(RotateTo::create(1, 350));
    // Half of the 340 degree difference is 170, added to the starting 10.
    frames(30);
    EXPECT_NEAR(node->getRotation(), 180, 1e-3);  // through 180, not the short way through 0
}

TEST_F(Completion, FadesGoFromTheCurrentOpacityAlsoOnAColourLayer) {
    LayerColor* node = LayerColor::create(Color4B(0, 0, 0, 0));
    m_scene->addChild(node);
    node->runAction(FadeTo::create(2, 128));
    frames(60);
    EXPECT_EQ(node->getOpacity(), 64);
    EXPECT_EQ(node->getQuad().bl.colors.a, 64);  // drawn as the layer's alpha
    frames(60);
    EXPECT_EQ(node->getOpacity(), 128);
    // The earlier fade ended on the frame before, so this one starts from 128 with no other action
    // writing the opacity.
    node->runAction(FadeOut::create(0.5f));
    frames(30);
    EXPECT_EQ(node->getOpacity(), 0);
    // Ends at full opacity, not at the 128 the layer had before it was faded out.
    node->runAction(FadeIn::create(0.5f));
    frames(30);
    EXPECT_EQ(node->getOpacity(), 255);
}

}  // namespace
}  // namespace actiontest
