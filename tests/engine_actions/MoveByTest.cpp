/*
 * Runs moves side by side on one node, and moves the node by hand in mid-action, to pin down how
 * position changes combine. The expected sums need each MoveBy to add its own progress to the
 * position it finds, while MoveTo ends on its absolute target.
 */
#include "ActionTestScene.h"
#include "engine/ActionsInterval.h"

using namespace engine;

namespace actiontest {
namespace {

using MoveByStacking = ActionTest;

TEST_F(MoveByStacking, ConcurrentMoveBysAddUp) {
    Node* node = addNode();
    node->setPosition(100, 100);
    node->runAction(MoveBy::create(1, Vec2(60, 0)));
    node->runAction(MoveBy::create(0.5f, Vec2(0, -30)));
    frames(30);
    // Halfway through the long move x has gained 30, and the short move has just finished its -30
    // in y.
    EXPECT_NEAR(node->getPositionX(), 130, 1e-3);
    EXPECT_NEAR(node->getPositionY(), 70, 1e-3);
    frames(30);
    EXPECT_NEAR(node->getPositionX(), 160, 1e-3);
    EXPECT_NEAR(node->getPositionY(), 70, 1e-3);
}

TEST_F(MoveByStacking, EndlessShakeWhileMovingKeepsTheMove) {
    // A vehicle shaking (0, ±20) every 0.05 s for ever while it moves by (300, 0) over 1 s.
    Node* node = addNode();
    // One up-and-down pass takes 0.1 s, so the 60 frames below hold ten whole passes and y comes
    // back to 0.
    node->runAction(RepeatForever::create(
        Sequence::create(MoveBy::create(0.05f, Vec2(0, 20)), MoveBy::create(0.05f, Vec2(0, -20)))));
    node->runAction(MoveBy::create(1, Vec2(300, 0)));
    frames(60);
    EXPECT_NEAR(node->getPositionX(), 300, 1e-3);
    EXPECT_NEAR(node->getPositionY(), 0, 1e-3);
}

TEST_F(MoveByStacking, SetPositionDuringAMoveByIsKept) {
    Node* node = addNode();
    node->runAction(MoveBy::create(1, Vec2(100, 0)));
    frames(30);
    // The jump of 500 comes between two steps; a move that recomputed the position from its stored
    // start would wipe it out.
    node->setPosition(node->getPosition() + Vec2(0, 500));
    frames(30);
    EXPECT_NEAR(node->getPositionX(), 100, 1e-3);
    EXPECT_NEAR(node->getPositionY(), 500, 1e-3);
}

TEST_F(MoveByStacking, MoveToIsAbsoluteAndOverridesOtherMoves) {
    Node* node = addNode();
    node->runAction(MoveBy::create(1, Vec2(0, 100)));
    // Without this the MoveBy would leave y at 100; the exact end at y 0 shows that its
    // contribution is overridden.
    node->runAction(MoveTo::create(1, Vec2(50, 0)));
    frames(60);
    EXPECT_EQ(node->getPosition(), Vec2(50, 0));
}

}  // namespace
}  // namespace actiontest
