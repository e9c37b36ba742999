/*
 * Removes nodes from their parents while their actions are still running, mostly from a callback
 * inside one of those actions. The tests then run a few more frames and check three things: the
 * scene is empty, the step queued after the removal never ran, and CountedNode::alive is back to
 * 0, so nothing still holds the node. The last test covers removal without cleanup, where the
 * action has to survive.
 */
#include <functional>
#include <string>
#include <vector>

#include "ActionTestScene.h"
#include "engine/ActionsEase.h"
#include "engine/ActionsInstant.h"
#include "engine/ActionsInterval.h"

using namespace engine;

namespace actiontest {
namespace {

class Removal : public ActionTest {
protected:
    void SetUp() override {
        ActionTest::SetUp();
        // The counter is shared by all CountedNode objects, so it is reset to keep nodes left by
        // one test from affecting the next.
        CountedNode::alive = 0;
    }

    // The caller gets a plain pointer and takes no reference. The tests expect the node to be
    // destroyed after removal, so they check the counter then and don't touch the pointer.
    CountedNode* addCounted(Node* parent) {
        CountedNode* node = CountedNode::create();
        parent->addChild(node);
        return node;
    }
};

TEST_F(Removal, NodeRemovedWithCleanupFromItsOwnCallback) {
    bool after = false;
    CountedNode* node = addCounted(m_scene);
    node->runAction(Sequence::create(DelayTime::create(0.1f), CallFunc::create([node] { node->removeFromParent(); }),
                                     CallFunc::create([&] { after = true; })));
    // A second action, still unfinished when the callback fires on frame 6. It must be dropped
    // too, though it isn't the one that is running the removal.
    node->runAction(MoveBy::create(1, Vec2(100, 0)));
    frames(6);
    EXPECT_EQ(m_scene->getChildrenCount(), 0u);
    // Gives a sequence that wrongly survived the chance to reach its last callback.
    frames(2);
    EXPECT_FALSE(after);  // the sequence stopped with its node
    EXPECT_EQ(CountedNode::alive, 0);
}

TEST_F(Removal, AncestorRemovedFromADescendantsCallback) {
    // A judge node holding a gauge whose timer ends by removing the judge node.
    bool after = false;
    CountedNode* judge = addCounted(m_scene);
    CountedNode* gauge = addCounted(judge);
    // An endless action on the node being removed, while the call comes from an action on its
    // child; both nodes' actions have to stop.
    judge->runAction(RepeatForever::create(RotateBy::create(1, 90)));
    gauge->runAction(Sequence::create(RotateBy::create(0.2f, 180), CallFunc::create([judge] { judge->removeFromParent(); }),
                                      CallFunc::create([&] { after = true; })));
    gauge->runAction(FadeOut::create(1));
    frames(12);
    EXPECT_EQ(m_scene->getChildrenCount(), 0u);
    frames(2);
    EXPECT_FALSE(after);
    EXPECT_EQ(CountedNode::alive, 0);
}

TEST_F(Removal, RemovalFromInsideEveryKindOfComposite) {
    // The removing step sits inside each composite with more work after it, which must not run.
    struct Case {
        std::string name;
        // Builds the composite so that the removing step comes before the after step.
        std::function<Action*(FiniteTimeAction* removing, FiniteTimeAction* after)> wrap;
    };
    const std::vector<Case> cases = {
        {"Sequence", [](FiniteTimeAction* r, FiniteTimeAction* a) { return Sequence::create(DelayTime::create(0.1f), r, a); }},
        {"Spawn", [](FiniteTimeAction* r, FiniteTimeAction* a) { return Spawn::create(r, a, MoveBy::create(1, Vec2(5, 0))); }},
        {"Repeat", [](FiniteTimeAction* r, FiniteTimeAction* a) { return Repeat::create(Sequence::create(r, a), 3); }},
        {"RepeatForever", [](FiniteTimeAction* r, FiniteTimeAction* a) { return RepeatForever::create(Sequence::create(r, a)); }},
        {"EaseOut", [](FiniteTimeAction* r, FiniteTimeAction* a) {
             return EaseOut::create(Sequence::create(FadeOut::create(0.1f), r, a), 2);
         }},
    };
    // Each composite is tried with both ways of removal. Every pass must leave the scene empty and
    // the counter at 0, as the next pass relies on both.
    for (const Case& c : cases) {
        for (bool removeSelf : {false, true}) {
            SCOPED_TRACE(c.name + (removeSelf ? " with RemoveSelf" : " with a callback"));
            bool after = false;
            CountedNode* node = addCounted(m_scene);
            // The cast gives both branches of the conditional one common pointer type.
            FiniteTimeAction* removing =
                removeSelf ? static_cast<FiniteTimeAction*>(RemoveSelf::create())
                           : CallFunc::create([node] { node->removeFromParentAndCleanup(true); });
            node->runAction(c.wrap(removing, CallFunc::create([&] { after = true; })));
            // Enough for every case: the removal comes on frame 6 where 0.1 s passes first, and on
            // frame 1 in the others.
            frames(8);
            EXPECT_EQ(m_scene->getChildrenCount(), 0u);
            EXPECT_FALSE(after);
            EXPECT_EQ(CountedNode::alive, 0);
        }
    }
}

TEST_F(Removal, RemovedWithoutCleanupKeepsItsActionsPausedUntilReentry) {
    Node* node = addNode();
    // The scene's reference goes away with the removal, so the test holds its own until the node
    // has been added again.
    node->retain();
    node->runAction(MoveTo::create(1, Vec2(60, 0)));
    frames(30);
    node->removeFromParentAndCleanup(false);
    // Half a second outside the scene must not advance the move: x stays at 30, halfway to 60.
    frames(30);
    EXPECT_NEAR(node->getPositionX(), 30, 1e-3);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    m_scene->addChild(node);
    node->release();
    // Only the remaining half second is needed, which shows that the action resumed and did not
    // start over.
    frames(30);
    EXPECT_EQ(node->getPosition(), Vec2(60, 0));
}

}  // namespace
}  // namespace actiontest
