/*
 * Checks that cloned actions behave like their originals without sharing state with them. A table
 * of factories supplies the actions, and each is run on fresh nodes as an original, an early clone
 * and a late clone. The visible properties of the nodes are captured and compared after equal
 * numbers of steps. A last test does the same for function calls by counting them.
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

using Cloning = ActionTest;

// The node properties that the actions in the table can change; an action that affects something
// else would need a new field here, in lookOf() and in expectSameLook().
struct Look {
    Vec2 position;
    float rotation;
    float scaleX;
    float scaleY;
    uint8_t opacity;
    Color3B color;
    bool visible;
};

Look lookOf(const Node* n) {
    return {n->getPosition(), n->getRotation(), n->getScaleX(), n->getScaleY(), n->getOpacity(), n->getColor(), n->isVisible()};
}

void expectSameLook(const Look& a, const Look& b) {
    // Compares for exact equality, floats included: equal actions that take the same steps from
    // the same start must compute the same values. One check per field makes a failure name the
    // property.
    EXPECT_EQ(a.position, b.position);
    EXPECT_EQ(a.rotation, b.rotation);
    EXPECT_EQ(a.scaleX, b.scaleX);
    EXPECT_EQ(a.scaleY, b.scaleY);
    EXPECT_EQ(a.opacity, b.opacity);
    EXPECT_EQ(a.color, b.color);
    EXPECT_EQ(a.visible, b.visible);
}

struct CloneCase {
    std::string name;
    // A factory rather than an action, so the action is created only when its case runs, and not
    // kept across the frames of earlier cases.
    std::function<Action*()> make;
};

TEST_F(Cloning, ACloneRunsLikeTheOriginalOnItsOwnNode) {
    // The original runs on one node, a clone made before it started on a second and a clone made
    // halfway on a third, 15 steps later. After 30 steps of its own each looks like the original
    // after its 30, so a clone neither shares nor copies running state.
    const std::vector<CloneCase> cases = {
        {"MoveTo", [] { return MoveTo::create(0.5f, Vec2(40, 50)); }},
        {"MoveBy", [] { return MoveBy::create(0.5f, Vec2(-40, 50)); }},
        {"RotateTo", [] { return RotateTo::create(0.5f, 75); }},
        {"RotateBy", [] { return RotateBy::create(0.5f, -75); }},
        {"ScaleTo", [] { return ScaleTo::create(0.5f, 2, 0.5f); }},
        {"FadeTo", [] { return FadeTo::create(0.5f, 90); }},
        {"FadeOutIn", [] { return Sequence::create(FadeOut::create(0.2f), FadeIn::create(0.2f)); }},
        {"TintTo", [] { return TintTo::create(0.5f, Color3B(10, 20, 30)); }},
        {"Blink", [] { return Sequence::create(Hide::create(), Blink::create(0.5f, 3)); }},
        {"HideShow", [] { return Sequence::create(Hide::create(), DelayTime::create(0.2f), Show::create()); }},
        {"Spawn", [] { return Spawn::create(MoveTo::create(0.3f, Vec2(5, 5)), ScaleTo::create(0.5f, 3)); }},
        {"Repeat", [] { return Repeat::create(RotateBy::create(0.1f, 30), 4); }},
        {"RepeatForever", [] { return RepeatForever::create(MoveBy::create(0.1f, Vec2(3, 0))); }},
        {"EaseIn", [] { return EaseIn::create(MoveTo::create(0.5f, Vec2(90, 0)), 2.5f); }},
        {"EaseOut", [] { return EaseOut::create(RotateTo::create(0.5f, 45), 3); }},
        {"EaseBounceOut",
         [] { return EaseBounceOut::create(Sequence::create(ScaleTo::create(0.3f, 2), DelayTime::create(0.2f))); }},
    };
    for (const CloneCase& c : cases) {
        SCOPED_TRACE(c.name);
        Node* original = addNode();
        Node* early = addNode();
        Node* late = addNode();
        Action* action = c.make();
        // The 0.5 s actions finish at step 30, when the node lets go of them; the extra reference
        // keeps the pointer valid until the release below.
        action->retain();  // cloned again after it may have finished
        Action* earlyClone = action->clone();
        EXPECT_NE(earlyClone, action);
        // A clone belongs to no node until it is run, even though it came from an action about to
        // get one.
        EXPECT_EQ(earlyClone->getTarget(), nullptr);
        original->runAction(action);
        early->runAction(earlyClone);
        frames(15);
        // The original is halfway through here, so a clone that copied its elapsed time or start
        // values would end up somewhere else.
        late->runAction(action->clone());
        frames(15);
        // Captured now because the original may go on. RepeatForever moves 3 units in 6 frames, so
        // it is at about x = 15 after 30 frames but at 22.5 when the late clone is compared.
        const Look reference = lookOf(original);
        expectSameLook(lookOf(early), reference);
        frames(15);
        expectSameLook(lookOf(late), reference);
        action->release();
        // RepeatForever never ends by itself, so without this its nodes would keep moving through
        // the remaining cases.
        original->stopAllActions();
        early->stopAllActions();
        late->stopAllActions();
    }
}

TEST_F(Cloning, CallFuncClonesCallTheSameFunctionIndependently) {
    int calls = 0;
    CallFunc* call = CallFunc::create([&] { ++calls; });
    Node* node = addNode();
    // The original runs inside a sequence and the clones directly on the node, all started before
    // the same frame. That single frame must give three calls, one from each.
    node->runAction(Sequence::create(call, DelayTime::create(0.1f)));
    node->runAction(call->clone());
    node->runAction(call->clone());
    frame();
    EXPECT_EQ(calls, 3);
}

}  // namespace
}  // namespace actiontest
