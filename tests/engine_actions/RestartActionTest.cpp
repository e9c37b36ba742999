#include <functional>

#include "ActionTestScene.h"
#include "engine/ActionsInstant.h"
#include "engine/ActionsInterval.h"
#include "engine/RestartAction.h"

using namespace engine;

namespace actiontest {
namespace {

using Restarting = ActionTest;

TEST_F(Restarting, LeavesExactlyOneTaggedActionStartingFromCurrentValues) {
    Node* node = addNode();
    node->runAction(RotateBy::create(10, 360));  // an untagged action is left alone
    Action* first = restartAction(node, Spawn::create(MoveTo::create(1, Vec2(100, 0)), RotateTo::create(1, 90)));
    EXPECT_EQ(first->getTag(), kRestartActionTag);
    frames(30);
    const Vec2 halfway = node->getPosition();
    EXPECT_NEAR(halfway.x, 50, 1e-3);

    Action* second = restartAction(node, MoveTo::create(1, Vec2(0, 100)));
    EXPECT_EQ(node->getActionByTag(kRestartActionTag), second);
    EXPECT_EQ(node->getNumberOfRunningActions(), 2u);
    frames(30);
    // From where the first move left the node, not from its original start, and without stacking.
    EXPECT_NEAR(node->getPositionX(), halfway.x / 2, 1e-3);
    EXPECT_NEAR(node->getPositionY(), 50, 1e-3);
    frames(30);
    EXPECT_EQ(node->getPosition(), Vec2(0, 100));
    EXPECT_EQ(node->getActionByTag(kRestartActionTag), nullptr);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}

TEST_F(Restarting, RestartingFromTheActionsOwnCallbackIsSafe) {
    // Each pass restarts the next one from inside its end, as panels that chain their animations do.
    int passes = 0;
    Node* node = addNode();
    std::function<void()> again = [&] {
        if (++passes < 3) restartAction(node, Sequence::create(MoveBy::create(0.1f, Vec2(10, 0)), CallFunc::create(again)));
    };
    restartAction(node, Sequence::create(MoveBy::create(0.1f, Vec2(10, 0)), CallFunc::create(again)));
    frames(30);
    EXPECT_EQ(passes, 3);
    EXPECT_NEAR(node->getPositionX(), 30, 1e-3);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(Restarting, WithoutARunningTaggedActionItJustRuns) {
    Node* node = addNode();
    restartAction(node, MoveTo::create(0, Vec2(7, 8)));
    frame();
    EXPECT_EQ(node->getPosition(), Vec2(7, 8));
    EXPECT_EQ(restartAction(nullptr, MoveTo::create(0, Vec2())), nullptr);
}

}  // namespace
}  // namespace actiontest
