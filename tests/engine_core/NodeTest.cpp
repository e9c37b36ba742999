// Scene-graph behaviour the game leans on: drawing order, removal inside callbacks, detaching without
// cleanup, colour and opacity cascades, space conversions.
#include <gtest/gtest.h>

#include "CoreProbes.h"
#include "engine/Director.h"
#include "engine/HeadlessHost.h"
#include "engine/Layer.h"

using namespace engine;
using coretest::CallInstant;
using coretest::Log;
using coretest::ProbeNode;
using coretest::ProbeScene;
using coretest::TickAction;

namespace {

// Steps one frame so that the scene is running before the caller adds children or counts nodes.
// The pointer is borrowed: create() has autoreleased the scene, so callers must not release it.
ProbeScene* runScene(HeadlessHost& host, Log* log) {
    ProbeScene* scene = ProbeScene::create("scene", log);
    Director::getInstance()->runWithScene(scene);
    host.step(1);
    return scene;
}

// Rotations go through float sines and cosines, so the points are compared within a thousandth of
// a unit and not exactly.
void expectNear(const Vec2& actual, const Vec2& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

}  // namespace

TEST(Node, DrawsByZWithEqualZInInsertionOrderAndNegativeZBeforeTheParent) {
    Log log;
    HeadlessHost host;
    ProbeScene* scene = runScene(host, &log);
    ProbeNode* a = ProbeNode::create("a", &log);
    scene->addChild(a, 1);
    scene->addChild(ProbeNode::create("b", &log), 1);  // same z, added later: drawn above a
    scene->addChild(ProbeNode::create("c", &log), -1);
    scene->addChild(ProbeNode::create("d", &log), 0);
    a->addChild(ProbeNode::create("a2", &log), 2);
    a->addChild(ProbeNode::create("a1", &log), -1);
    // At z 5 this node would be drawn last. Its child is not hidden itself, so an entry for it
    // would show that invisibility does not reach the subtree.
    ProbeNode* hidden = ProbeNode::create("hidden", &log);
    hidden->setVisible(false);
    hidden->addChild(ProbeNode::create("under hidden", &log));
    scene->addChild(hidden, 5);
    // Drops the entries made while the tree was built, so the log covers a single frame and each
    // visible node appears once.
    log.clear();

    host.step(1);

    EXPECT_EQ(coretest::entriesEndingWith(log, "draw"),
              (Log{"c draw", "scene draw", "d draw", "a1 draw", "a draw", "a2 draw", "b draw"}));
}

TEST(Node, RemovingWithCleanupInsideActionCallbacksIsSafeAndFreesTheNodes) {
    Log log;
    HeadlessHost host;
    Scene* scene = runScene(host, nullptr);
    // Taken after the scene is up. Scenes and nodes are counted apart, because each Probe
    // instantiation has its own static counter.
    const int before = ProbeNode::liveCount();

    // A node removing itself from its own action, with a second action queued after it.
    ProbeNode* self = ProbeNode::create("self", &log);
    scene->addChild(self);
    // The callback drops the parent's reference to the very node whose action is running, so the
    // engine has to keep node and action alive until the call returns.
    self->runAction(CallInstant::create([self] { self->removeFromParent(); }));
    // This action would log at its first update, so a count of zero shows that the cleanup also
    // dropped the work still queued on the node.
    self->runAction(TickAction::create(1, [&](float) { log.push_back("later action ran"); }));

    // The judge pattern: a descendant's action removes an ancestor.
    ProbeNode* judge = ProbeNode::create("judge", &log);
    ProbeNode* gauge = ProbeNode::create("gauge", &log);
    ProbeNode* timer = ProbeNode::create("timer", &log);
    scene->addChild(judge);
    judge->addChild(gauge);
    gauge->addChild(timer);
    timer->scheduleOnce([&](float) { log.push_back("timer fired"); }, 0.5f, "late");
    // The action ends after 0.1 s, well before the callback due at 0.5 s. Removing the judge takes
    // gauge and timer with it, so the pending callback must go as well.
    timer->runAction(TickAction::create(0.1f, [judge](float t) {
        if (t >= 1) judge->removeFromParent();
    }));

    // At 60 frames a second this is just over one second, past both the 0.5 s callback and the end
    // of the one-second action, so neither is missing merely because its time had not come.
    host.step(61);

    EXPECT_EQ(ProbeNode::liveCount(), before);
    EXPECT_EQ(std::count(log.begin(), log.end(), "later action ran"), 0);
    EXPECT_EQ(std::count(log.begin(), log.end(), "timer fired"), 0);
    // Exactly one exit each: the removal must reach the timer two levels down, and must not run a
    // second time when the nodes are destroyed.
    EXPECT_EQ(std::count(log.begin(), log.end(), "judge exit"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "timer exit"), 1);
}

TEST(Node, DetachingWithoutCleanupPausesWorkUntilTheNodeEntersAgain) {
    Log log;
    HeadlessHost host;
    Scene* scene = runScene(host, nullptr);
    Node* from = Node::create();
    Node* to = Node::create();
    scene->addChild(from);
    scene->addChild(to);
    ProbeNode* cat = ProbeNode::create("cat", &log);
    from->addChild(cat);
    float progress = 0;
    int ticks = 0;
    cat->runAction(TickAction::create(1, [&](float t) { progress = t; }));
    // An interval of 0 means once per frame, so the tick count equals the frames the cat has spent
    // running.
    cat->schedule([&](float) { ++ticks; }, 0, "tick");
    host.step(6);
    const float atDetach = progress;
    EXPECT_FLOAT_EQ(atDetach, 0.1f);

    // Removal gives up the parent's reference, which may be the last one. This one carries the cat
    // over the gap and is released only after the new parent has taken its own.
    cat->retain();
    cat->removeFromParentAndCleanup(false);
    // Had the action kept running, these 30 frames would have taken its progress from 0.1 to 0.6.
    // Action and schedule must stay registered, only paused.
    host.step(30);
    EXPECT_EQ(progress, atDetach);
    EXPECT_EQ(ticks, 6);
    EXPECT_EQ(cat->getNumberOfRunningActions(), 1u);
    EXPECT_TRUE(cat->isScheduled("tick"));

    to->addChild(cat);
    cat->release();
    // Work goes on where it stopped: 6 more frames add 0.1 to the progress and 6 to the ticks, and
    // the detached time is not caught up.
    host.step(6);
    EXPECT_FLOAT_EQ(progress, 0.2f);
    EXPECT_EQ(ticks, 12);
}

TEST(Node, CascadingParentsPassOpacityAndColourDown) {
    HeadlessHost host;
    Node* parent = Node::create();
    Node* child = Node::create();
    Node* grandchild = Node::create();
    parent->setCascadeOpacityEnabled(true);
    parent->setCascadeColorEnabled(true);
    parent->addChild(child);
    child->addChild(grandchild);  // child does not cascade
    child->setOpacity(128);
    child->setColor(Color3B(128, 255, 0));

    parent->setOpacity(128);
    parent->setColor(Color3B(255, 128, 64));
    // Displayed values are products over 255: 128 * 128 / 255 gives 64 for the opacity, and (128,
    // 255, 0) under (255, 128, 64) gives (128, 128, 0). The grandchild keeps its own values
    // because its parent does not cascade.
    EXPECT_EQ(child->getDisplayedOpacity(), 64);
    EXPECT_EQ(child->getDisplayedColor(), Color3B(128, 128, 0));
    EXPECT_EQ(grandchild->getDisplayedOpacity(), 255);
    EXPECT_EQ(grandchild->getDisplayedColor(), Color3B::WHITE);

    // Switching the cascade on must by itself push the child's displayed 64 down, without another
    // setOpacity() call.
    child->setCascadeOpacityEnabled(true);
    EXPECT_EQ(grandchild->getDisplayedOpacity(), 64);

    Node* late = Node::create();
    parent->addChild(late);  // a child added later takes the parent's values
    EXPECT_EQ(late->getDisplayedOpacity(), 128);
    EXPECT_EQ(late->getDisplayedColor(), Color3B(255, 128, 64));
    // No frame is stepped after the removal, so the autorelease pool still holds the node and it
    // can be read. Without a parent it shows its own opacity again.
    parent->removeChild(late);
    EXPECT_EQ(late->getDisplayedOpacity(), 255);
}

TEST(Node, SpaceConversionsGoThroughRotatedAndScaledParents) {
    HeadlessHost host;
    Node* panel = Node::create();
    panel->setContentSize(Size(100, 50));
    panel->setAnchorPoint(Vec2(0.5f, 0.5f));
    panel->setPosition(100, 200);
    panel->setRotation(90);  // clockwise
    panel->setScale(2);
    Node* mark = Node::create();
    mark->setPosition(10, 20);
    panel->addChild(mark);

    // (10, 20) - anchor (50, 25) = (-40, -5); × 2 = (-80, -10); 90° clockwise = (-10, 80).
    expectNear(panel->convertToWorldSpace(Vec2(10, 20)), Vec2(90, 280));
    // The mark's origin sits at (10, 20) in the panel, so it must land on the same world point as
    // the direct conversion above.
    expectNear(mark->convertToWorldSpace(Vec2(0, 0)), Vec2(90, 280));
    expectNear(panel->convertToNodeSpace(Vec2(90, 280)), Vec2(10, 20));
    // The anchored form measures from the anchor point, in the panel's own units before scale and
    // rotation: (10, 20) - (50, 25).
    expectNear(panel->convertToNodeSpaceAnchored(Vec2(90, 280)), Vec2(-40, -5));

    // Into another rotated node: layer->convertToNodeSpace(panel->convertToWorldSpace(p)).
    Node* other = Node::create();
    other->setPosition(50, 50);
    other->setRotation(-30);
    // The uneven scale makes the order of scaling and rotating matter, so the round trip below
    // fails if the inverse undoes them in the wrong order.
    other->setScale(0.5f, 2);
    const Vec2 inOther = other->convertToNodeSpace(panel->convertToWorldSpace(Vec2(10, 20)));
    expectNear(other->convertToWorldSpace(inOther), Vec2(90, 280));
}

TEST(Node, LayersKeepTheirOriginAtThePositionAndUseTheAnchorAsPivot) {
    HeadlessHost host;  // window 640 × 1024
    Layer* layer = Layer::create();
    EXPECT_EQ(layer->getContentSize(), Size(640, 1024));
    layer->setAnchorPoint(Vec2(1, 0));
    layer->setPosition(0, 0);
    // A plain node with this anchor would have its origin 640 to the left of its position. A
    // layer's origin stays at the position.
    expectNear(layer->convertToWorldSpace(Vec2(0, 0)), Vec2(0, 0));
    layer->setScale(0.5f);  // about the right edge
    expectNear(layer->convertToWorldSpace(Vec2(640, 0)), Vec2(640, 0));
    // The pivot is at x = 640, so the left edge moves to 640 + (0 - 640) * 0.5 = 320.
    expectNear(layer->convertToWorldSpace(Vec2(0, 0)), Vec2(320, 0));
}

// The transforms are kept between calls: each property that moves a node must bring its transforms
// up to date, or the node is drawn where it was.
TEST(Node, KeptTransformsFollowEveryPropertyThatMovesTheNode) {
    HeadlessHost host;
    const Mat4 turn = Mat4::rotationZ(0.25f);
    struct Case {
        const char* name;
        // A plain function pointer takes only lambdas without captures, which is why the matrix
        // comes in as a parameter. Only the last case uses it.
        void (*change)(Node*, const Mat4&);
    };
    const Case cases[] = {
        {"position", [](Node* n, const Mat4&) { n->setPosition(30, -40); }},
        {"anchor", [](Node* n, const Mat4&) { n->setAnchorPoint(Vec2(1, 0.25f)); }},
        {"content size", [](Node* n, const Mat4&) { n->setContentSize(Size(80, 10)); }},
        {"x scale", [](Node* n, const Mat4&) { n->setScaleX(3); }},
        {"y scale", [](Node* n, const Mat4&) { n->setScaleY(0.5f); }},
        {"rotation", [](Node* n, const Mat4&) { n->setRotation(33); }},
        {"anchor ignored", [](Node* n, const Mat4&) { n->setIgnoreAnchorPointForPosition(true); }},
        {"additional transform", [](Node* n, const Mat4& m) { n->setAdditionalTransform(&m); }},
    };
    // Size, anchor and position are all non-zero on purpose: with an empty size, for example, a
    // new anchor would move nothing and its case would prove nothing.
    auto start = [] {
        Node* n = Node::create();
        n->setContentSize(Size(20, 40));
        n->setAnchorPoint(Vec2(0.5f, 0.5f));
        n->setPosition(5, 6);
        return n;
    };
    for (const Case& c : cases) {
        Node* parent = start();
        Node* kept = start();
        parent->addChild(kept);
        // These two reads make the node compute and keep its transforms before the change. Without
        // them nothing could be out of date later.
        const Mat4 before = kept->getNodeToParentTransform();
        const Mat4 drawnBefore = kept->getVisitTransform(parent->getNodeToParentTransform());
        c.change(kept, turn);
        // This node is changed before its transform is first read, so it gives the reference value
        // without depending on anything kept.
        Node* fresh = start();
        c.change(fresh, turn);
        const Mat4 expected = fresh->getNodeToParentTransform();
        EXPECT_FALSE(expected == before) << c.name << ": the change moves the node";
        EXPECT_TRUE(kept->getNodeToParentTransform() == expected) << c.name;
        // The parent's transform is the same as in the first read, so only the node's own change
        // can cause the new result.
        EXPECT_TRUE(kept->getVisitTransform(parent->getNodeToParentTransform()) ==
                    parent->getNodeToParentTransform() * expected)
            << c.name;
        EXPECT_FALSE(kept->getVisitTransform(parent->getNodeToParentTransform()) == drawnBefore) << c.name;
    }
}

TEST(Node, TheVisitTransformFollowsTheParentsTransform) {
    HeadlessHost host;
    Node* child = Node::create();
    child->setPosition(10, 0);
    const Mat4 first = Mat4::translation(100, 0);
    const Mat4 second = Mat4::translation(0, 100);
    EXPECT_TRUE(child->getVisitTransform(first) == first * child->getNodeToParentTransform());
    EXPECT_TRUE(child->getVisitTransform(second) == second * child->getNodeToParentTransform());
    // Going back to the first matrix shows that the kept result is tied to the parent transform of
    // the latest call. The child itself never changes here.
    EXPECT_TRUE(child->getVisitTransform(first) == first * child->getNodeToParentTransform());
}
