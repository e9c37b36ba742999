// Touch delivery: scene-graph priority, claiming and swallowing, eligibility, removal mid-dispatch.
#include <gtest/gtest.h>

#include "CoreProbes.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListener.h"
#include "engine/HeadlessHost.h"
#include "engine/Layer.h"
#include "engine/Touch.h"

using namespace engine;
using coretest::Log;

namespace {

// Injects touches into a headless host and compares the order in which listeners hear them with a
// hand-worked log. Listeners are tied to nodes, so the node tree and each node's running state
// decide who is asked, and the answer to began decides who gets the rest of the touch. The tests
// first run a scene with one step, then queue input and step again before reading the log. The
// listeners write through references, so each test declares its log ahead of the host and the log
// is destroyed last.
EventDispatcher* dispatcher() {
    return Director::getInstance()->getEventDispatcher();
}

Scene* runScene(HeadlessHost& host) {
    Scene* scene = Scene::create();
    Director::getInstance()->runWithScene(scene);
    host.step(1);
    return scene;
}

// A listener on `node` that logs "<name> began|moved|ended|cancelled" and answers began with `claim`.
EventListenerTouchOneByOne* listen(Node* node, const std::string& name, Log& log, bool claim, bool swallow) {
    auto* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(swallow);
    // The name and the answer are captured by value because the callback outlives this call; the
    // log is captured by reference and must outlive the listener.
    listener->onTouchBegan = [&log, name, claim](Touch*, Event*) {
        log.push_back(name + " began");
        return claim;
    };
    listener->onTouchMoved = [&log, name](Touch*, Event*) { log.push_back(name + " moved"); };
    listener->onTouchEnded = [&log, name](Touch*, Event*) { log.push_back(name + " ended"); };
    listener->onTouchCancelled = [&log, name](Touch*, Event*) { log.push_back(name + " cancelled"); };
    dispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
    // Returned so that a test can disable the listener or replace one of its callbacks afterwards.
    return listener;
}

// Queues a whole touch before the single step, so began, moved and ended are all delivered within
// one frame.
void tap(HeadlessHost& host, int id = 0) {
    host.touchDown(id, 100, 100);
    host.touchMove(id, 110, 100);
    host.touchUp(id, 120, 100);
    host.step(1);
}

}  // namespace

// Children with a negative order are drawn before their parent, the others after it. The drawing
// order here is c, scene, d, a1, a, a2, b, hidden, and touches are offered in exactly the reverse.
// Nodes a and b share order 1, so the later added b is drawn later and asked first. Every listener
// refuses, which lets the touch travel through the whole graph.
TEST(TouchDispatch, ListenersGoInReverseDrawingOrderAndInvisibleNodesAreNotSkipped) {
    Log log;
    HeadlessHost host;
    Scene* scene = runScene(host);
    listen(scene, "scene", log, false, false);
    Node* a = Node::create();
    scene->addChild(a, 1);
    Node* b = Node::create();
    scene->addChild(b, 1);
    Node* c = Node::create();
    scene->addChild(c, -1);
    Node* d = Node::create();
    scene->addChild(d, 0);
    Node* a1 = Node::create();
    a->addChild(a1, -1);
    Node* a2 = Node::create();
    a->addChild(a2, 2);
    Node* hidden = Node::create();
    hidden->setVisible(false);
    scene->addChild(hidden, 5);
    // Registered in an order unrelated to the graph.
    for (auto [node, name] : {std::pair<Node*, const char*>{c, "c"}, {a1, "a1"}, {hidden, "hidden"}, {b, "b"},
                              {d, "d"}, {a2, "a2"}, {a, "a"}}) {
        listen(node, name, log, false, false);
    }

    host.touchDown(0, 5, 5);
    host.step(1);

    EXPECT_EQ(log, (Log{"hidden began", "b began", "a2 began", "a began", "a1 began", "d began", "scene began",
                        "c began"}));
}

// The menu is drawn after its layer and the layer after the node below, so they are asked in the
// order menu, layer, below. Whichever claims first also swallows, which is why "below" appears in
// neither expected log.
TEST(TouchDispatch, AMenuOnAChildGetsTheTouchBeforeItsLayersSwallowAllListener) {
    struct Case {
        bool menuClaims;
        Log expected;
    };
    const Case cases[] = {
        {true, {"menu began", "menu moved", "menu ended"}},
        {false, {"menu began", "layer began", "layer moved", "layer ended"}},  // a refused began passes down
    };
    for (const Case& c : cases) {
        Log log;
        HeadlessHost host;
        Scene* scene = runScene(host);
        Node* below = Node::create();
        scene->addChild(below);
        listen(below, "below", log, true, true);
        Layer* layer = Layer::create();
        listen(layer, "layer", log, true, true);  // registered while the layer is not running yet
        Node* menu = Node::create();
        layer->addChild(menu, 100);
        scene->addChild(layer, 1);
        listen(menu, "menu", log, c.menuClaims, true);

        tap(host);
        EXPECT_EQ(log, c.expected) << "menu claims: " << c.menuClaims;
    }
}

// Swallowing counts only together with a claim: top is set to swallow but refuses, so middle is
// still asked. Middle claims without swallowing, which lets bottom claim too, and bottom's swallow
// keeps the touch from under. Moves and the cancel then go to both claimers in the same order.
TEST(TouchDispatch, AClaimWithoutSwallowingLetsLowerListenersSeeBeganAndOnlyClaimersGetTheRest) {
    Log log;
    HeadlessHost host;
    Scene* scene = runScene(host);
    Node* bottom = Node::create();
    Node* under = Node::create();
    Node* middle = Node::create();
    Node* top = Node::create();
    scene->addChild(under, 0);
    scene->addChild(bottom, 1);
    scene->addChild(middle, 2);
    scene->addChild(top, 3);
    listen(top, "top", log, false, true);
    listen(middle, "middle", log, true, false);
    listen(bottom, "bottom", log, true, true);
    listen(under, "under", log, true, true);

    host.touchDown(0, 1, 1);
    host.touchMove(0, 2, 2);
    host.touchCancel(0, 2, 2);
    host.touchMove(0, 3, 3);  // the touch is over: a stray move reaches nobody
    host.step(1);

    EXPECT_EQ(log, (Log{"top began", "middle began", "bottom began", "middle moved", "bottom moved",
                        "middle cancelled", "bottom cancelled"}));
}

// Both nodes have the same order and right was added last, so right is asked first about each
// touch. It refuses touch 1 at x = 100, which then reaches left, and claims touch 2 at x = 500.
TEST(TouchDispatch, EachTouchGoesToItsOwnClaimerWithItsOwnLocation) {
    HeadlessHost host(Size(640, 1024));
    Scene* scene = runScene(host);
    Node* left = Node::create();
    Node* right = Node::create();
    scene->addChild(left);
    scene->addChild(right);
    std::vector<std::pair<std::string, Vec2>> seen;
    for (auto [node, name, claimsLeftHalf] : {std::tuple<Node*, const char*, bool>{left, "left", true},
                                              {right, "right", false}}) {
        auto* listener = EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(true);
        // Structured bindings cannot be captured by a lambda before C++20, so plain copies are
        // made for the callbacks.
        const std::string who = name;
        const bool leftHalf = claimsLeftHalf;
        listener->onTouchBegan = [leftHalf](Touch* t, Event*) { return (t->getLocation().x < 320) == leftHalf; };
        listener->onTouchMoved = [&seen, who](Touch* t, Event*) {
            // The difference to the previous location is stored, so a mix-up of the two touches'
            // histories would show as a wrong vector.
            seen.emplace_back(who + " " + std::to_string(t->getID()), t->getLocation() - t->getPreviousLocation());
        };
        dispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
    }

    host.touchDown(1, 100, 24);  // design (100, 1000)
    host.touchDown(2, 500, 24);
    // Window y grows downwards and design y upwards, so a window move of (10, 10) arrives as (10,
    // -10). Touch 2 is moved before touch 1, and the results keep that order.
    host.touchMove(2, 510, 34);
    host.touchMove(1, 90, 44);
    host.step(1);

    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].first, "right 2");
    EXPECT_EQ(seen[0].second, Vec2(10, -10));
    EXPECT_EQ(seen[1].first, "left 1");
    EXPECT_EQ(seen[1].second, Vec2(-10, -20));
}

TEST(TouchDispatch, OnlyEnabledListenersOfRunningNodesHearTouches) {
    Log log;
    HeadlessHost host;
    Scene* scene = runScene(host);
    Node* node = Node::create();
    // Without a parent nothing else keeps the node alive across the steps, so the test holds its
    // own reference until the end.
    node->retain();
    listen(node, "node", log, true, true);
    Scene* other = Scene::create();  // never run
    Node* elsewhere = Node::create();
    other->addChild(elsewhere);
    listen(elsewhere, "elsewhere", log, true, true);
    Node* disabledNode = Node::create();
    scene->addChild(disabledNode);
    listen(disabledNode, "disabled", log, true, true)->setEnabled(false);

    tap(host);
    EXPECT_TRUE(log.empty());

    scene->addChild(node);
    tap(host);
    // An exact match, so it also proves that the disabled listener and the one in the scene that
    // never ran stay silent.
    EXPECT_EQ(log, (Log{"node began", "node moved", "node ended"}));

    log.clear();
    node->pause();  // the public pause silences the node's listeners too
    tap(host);
    EXPECT_TRUE(log.empty());
    node->resume();
    tap(host);
    // One began, one moved and one ended again: resuming neither loses the listener nor registers
    // it twice.
    EXPECT_EQ(log.size(), 3u);

    log.clear();
    // The node survives this thanks to the retain above, so the silence comes from having left the
    // running scene and not from its destruction.
    node->removeFromParentAndCleanup(false);
    tap(host);
    EXPECT_TRUE(log.empty());
    node->release();
}

TEST(TouchDispatch, ListenersRemovedDuringDispatchHearNothingMore) {
    Log log;
    HeadlessHost host;
    Scene* scene = runScene(host);

    // Removes itself while claiming: no moved or ended, and it still swallows this touch.
    Node* selfRemoving = Node::create();
    scene->addChild(selfRemoving, 3);
    auto* self = EventListenerTouchOneByOne::create();
    self->setSwallowTouches(true);
    // The listener is taken out while its own began is still running and then returns true. That
    // claim still swallows the touch, so "below" hears nothing of the first tap; from the second
    // tap on it gets everything.
    self->onTouchBegan = [&](Touch*, Event*) {
        log.push_back("self began");
        dispatcher()->removeEventListener(self);
        return true;
    };
    self->onTouchEnded = [&](Touch*, Event*) { log.push_back("self ended"); };
    dispatcher()->addEventListenerWithSceneGraphPriority(self, selfRemoving);

    Node* below = Node::create();
    scene->addChild(below, 1);
    listen(below, "below", log, true, true);

    tap(host);
    EXPECT_EQ(log, (Log{"self began"}));
    log.clear();
    tap(host);
    EXPECT_EQ(log, (Log{"below began", "below moved", "below ended"}));
}

// In the first tap page claims without swallowing, card removes its own node in began, and floor
// claims last. Card answered true but gets no moved or ended, and its second listener is never
// asked. Page still hears moved and leaves in ended, while floor gets its own ended after that.
// The second tap therefore finds only floor.
TEST(TouchDispatch, RemovingTheListenersNodeFromItsCallbackIsSafe) {
    Log log;
    HeadlessHost host;
    Scene* scene = runScene(host);
    // Taken as a baseline, so that the final check needs no assumption about probes alive before
    // this test.
    const int before = coretest::ProbeNode::liveCount();

    // Removed in ended: the how-to page removes itself when tapped.
    coretest::ProbeNode* page = coretest::ProbeNode::create("page", nullptr);
    scene->addChild(page, 2);
    auto* pageListener = listen(page, "page", log, true, false);
    pageListener->onTouchEnded = [&, page](Touch*, Event*) {
        log.push_back("page ended");
        page->removeFromParent();
    };
    // Removed in began, with a second listener on the same node that must not be called.
    coretest::ProbeNode* card = coretest::ProbeNode::create("card", nullptr);
    scene->addChild(card, 1);
    auto* cardListener = listen(card, "card", log, false, false);
    cardListener->onTouchBegan = [&, card](Touch*, Event*) {
        log.push_back("card began");
        card->removeFromParent();
        return true;
    };
    listen(card, "card second", log, true, true);
    Node* floor = Node::create();
    scene->addChild(floor, 0);
    listen(floor, "floor", log, true, true);

    tap(host);
    tap(host);

    // Back at the baseline: both nodes that removed themselves from inside a callback have really
    // been freed.
    EXPECT_EQ(coretest::ProbeNode::liveCount(), before);
    EXPECT_EQ(log, (Log{"page began", "card began", "floor began", "page moved", "floor moved", "page ended",
                        "floor ended", "floor began", "floor moved", "floor ended"}));
}
