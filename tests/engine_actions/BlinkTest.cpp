/*
 * Checks the visibility that a Blink action gives a node while it runs, after it ends and when it
 * is stopped early. The tests step the scene at 1/60 s and look at the node between frames. What
 * they expect is relative to the visibility at the start, which the action has to remember in
 * order to restore it.
 */
#include <vector>

#include "ActionTestScene.h"
#include "engine/ActionsInterval.h"

using namespace engine;

namespace actiontest {
namespace {

using Blinking = ActionTest;

TEST_F(Blinking, EachBlinkIsTheOppositeVisibilityThenBack) {
    // Blink(1, 2): slices of 0.5 s, each the opposite of the visibility at start for its first half.
    for (bool visibleAtStart : {true, false}) {
        SCOPED_TRACE(visibleAtStart ? "visible at start" : "hidden at start");
        Node* node = addNode();
        node->setVisible(visibleAtStart);
        node->runAction(Blink::create(1, 2));
        // Each sample lies near the middle of a 15-frame half, so rounding at the edges can't
        // change it. Frame 37 is 7 frames into the second slice, hence hidden for a node that
        // started visible.
        const std::vector<std::pair<int, bool>> samples = {{7, false}, {22, true}, {37, false}, {52, true}};
        int done = 0;
        for (const auto& [at, sameAsStart] : samples) {
            // Steps only the frames missing since the last sample, since the sample numbers count
            // from the start.
            frames(at - done);
            done = at;
            EXPECT_EQ(node->isVisible(), sameAsStart ? visibleAtStart : !visibleAtStart) << "frame " << at;
        }
        frames(60 - done);
        EXPECT_EQ(node->isVisible(), visibleAtStart);
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    }
}

TEST_F(Blinking, StoppingEarlyRestoresTheVisibility) {
    Node* node = addNode();
    Action* blink = node->runAction(RepeatForever::create(Blink::create(1, 2)));
    frames(67);  // 7 frames into the second pass: hidden
    EXPECT_FALSE(node->isVisible());
    node->stopAction(blink);
    // The node was hidden when the action stopped, so being visible again can only come from the
    // restore.
    EXPECT_TRUE(node->isVisible());
}

TEST_F(Blinking, ZeroBlinksChangeNothing) {
    Node* node = addNode();
    node->runAction(Blink::create(0.5f, 0));
    // Looks after every one of the 30 frames, because a short flicker would be missed by a check
    // at the end.
    for (int i = 0; i < 30; ++i) {
        frame();
        ASSERT_TRUE(node->isVisible()) << "frame " << i + 1;
    }
}

}  // namespace
}  // namespace actiontest
