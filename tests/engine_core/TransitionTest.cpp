// Scene transitions: durations, the running scene meanwhile, enter and exit order, drawing, input
// blocking, a replace during a transition, and a flat heap over many swaps.
#include <gtest/gtest.h>

#include <algorithm>

#include "CoreProbes.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListener.h"
#include "engine/HeadlessHost.h"
#include "engine/NullBackend.h"
#include "engine/Renderer.h"
#include "engine/Transition.h"

using namespace engine;
using coretest::Log;
using coretest::ProbeNode;
using coretest::ProbeScene;
using coretest::TickAction;

namespace {

Director* director() {
    return Director::getInstance();
}

ProbeScene* runScene(HeadlessHost& host, const std::string& name, Log* log) {
    ProbeScene* scene = ProbeScene::create(name, log);
    director()->runWithScene(scene);
    host.step(1);
    return scene;
}

// The cast is unchecked: it relies on the renderer drawing to a NullBackend, so call this only
// while the test's HeadlessHost exists.
NullBackend* backend() {
    return static_cast<NullBackend*>(director()->getRenderer()->getBackend());
}

// The alpha of the last quad drawn in the frame (the fade's cover), or -1. The backend must record quads.
int lastQuadAlpha() {
    // Later calls overwrite earlier ones, so the last quad of the last non-empty call wins. The
    // probes only log in draw() and add no quads of their own.
    int alpha = -1;
    for (const NullBackend::Call* call : backend()->draws()) {
        if (call->kind == NullBackend::CallKind::Quads && !call->quads.empty()) alpha = call->quads.back().tl.colors.a;
    }
    return alpha;
}

using Factory = TransitionScene* (*)(Scene*);
TransitionScene* fade(Scene* s) {
    return TransitionFade::create(0.5f, s);
}
TransitionScene* slide(Scene* s) {
    return TransitionSlideInFromRight::create(0.7f, s);
}

}  // namespace

TEST(Transition, RunsForItsDurationWithBothScenesRunningAndTheTransitionAsRunningScene) {
    struct Case {
        const char* name;
        Factory make;
        int frames;
    };
    // At 60 frames a second 0.5 s is 30 frames and 0.7 s is 42. The counts must follow the
    // durations in fade() and slide().
    const Case cases[] = {{"fade", fade, 30}, {"slide", slide, 42}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Log log;
        HeadlessHost host;
        ProbeScene* a = runScene(host, "a", &log);
        a->scheduleUpdate();
        ProbeScene* b = ProbeScene::create("b", &log);
        b->scheduleUpdate();
        float hudProgress = -1;
        b->runAction(TickAction::create(1, [&](float t) { hudProgress = t; }));  // the HUD's slide-in
        TransitionScene* transition = c.make(b);
        ASSERT_NE(transition, nullptr);
        director()->replaceScene(transition);
        log.clear();

        host.step(1);  // the switch: the transition starts
        EXPECT_EQ(director()->getRunningScene(), transition);
        // The old scene still gets its update before the switch in the same frame. The new one
        // enters, but its "enterDone" has to wait until the transition is over.
        EXPECT_EQ(coretest::withoutDraws(log), (Log{"a update", "a exitStart", "b enter"}));
        EXPECT_TRUE(a->isRunning());
        EXPECT_TRUE(b->isRunning());

        log.clear();
        // Stops one frame short of the end, so that the step after it can be checked on its own.
        host.step(c.frames - 1);
        EXPECT_EQ(director()->getRunningScene(), transition);
        EXPECT_EQ(coretest::entriesEndingWith(log, "a update").size(), static_cast<size_t>(c.frames - 1));
        EXPECT_EQ(coretest::entriesEndingWith(log, "b update").size(), static_cast<size_t>(c.frames - 1));
        // The frame of the switch counts as time 0, so the fade gives 29 / 60 and the slide 41 /
        // 60.
        EXPECT_FLOAT_EQ(hudProgress, (c.frames - 1) / 60.0f);  // started with the transition

        const int aliveBefore = ProbeScene::liveCount();
        log.clear();
        host.step(1);
        EXPECT_EQ(director()->getRunningScene(), b);
        // Both scenes are updated once more before the transition ends. The old scene leaves
        // before the new one is told that its entry is complete.
        EXPECT_EQ(coretest::withoutDraws(log), (Log{"a update", "b update", "a exit", "b enterDone"}));
        // The transition is no ProbeScene and is not counted, so the drop of one is scene a alone.
        EXPECT_EQ(ProbeScene::liveCount(), aliveBefore - 1);  // the old scene is freed
        EXPECT_EQ(b->getPosition(), Vec2(0, 0));
    }
}

TEST(Transition, FadeDrawsTheOldSceneThenTheNewOneUnderABlackCover) {
    Log log;
    HeadlessHost host;
    backend()->recordQuads();
    runScene(host, "a", &log);
    director()->replaceScene(TransitionFade::create(0.5f, ProbeScene::create("b", &log)));
    struct Sample {
        int frame;  // frames of the transition's own time
        const char* drawn;
        int alpha;
    };
    // The cover closes over the first 15 frames and opens over the next 15. Frame 6 gives 255 * 6
    // / 15 = 102, frame 14 gives 238, frame 24 gives 255 * (30 - 24) / 15 = 102 and frame 29 gives
    // 17. The scenes change places at frame 15, under full black.
    const Sample samples[] = {{0, "a draw", 0}, {6, "a draw", 102}, {14, "a draw", 238}, {15, "b draw", 255},
                              {24, "b draw", 102}, {29, "b draw", 17}};
    int at = -1;  // frame 0 is the switch itself
    for (const Sample& s : samples) {
        // Runs up to the frame before the sample, so that the cleared log holds the sampled frame
        // alone. From frame 0 to frame 6 that is 6 - 0 - 1 = 5 frames; for frame 0 it is none.
        host.step(s.frame - at - 1);
        at = s.frame;
        log.clear();
        host.step(1);
        EXPECT_EQ(coretest::entriesEndingWith(log, "draw"), (Log{s.drawn})) << "frame " << s.frame;
        EXPECT_EQ(lastQuadAlpha(), s.alpha) << "frame " << s.frame;
    }
    host.step(1);
    EXPECT_EQ(lastQuadAlpha(), -1);  // the cover has gone with the transition
}

TEST(Transition, SlideMovesTheNewSceneInFromTheRight) {
    HeadlessHost host;  // window width 640
    runScene(host, "a", nullptr);
    ProbeScene* b = ProbeScene::create("b", nullptr);
    director()->replaceScene(TransitionSlideInFromRight::create(0.7f, b));
    host.step(1);
    // The new scene starts one window width to the right, just out of view.
    EXPECT_FLOAT_EQ(b->getPositionX(), 640);
    host.step(21);  // half of 0.7 s
    EXPECT_NEAR(b->getPositionX(), 320, 1e-3f);
    host.step(21);
    // Compared exactly, unlike the halfway point: a scene left a fraction off its place would stay
    // there after the transition.
    EXPECT_EQ(b->getPositionX(), 0);
    EXPECT_EQ(director()->getRunningScene(), b);
}

TEST(Transition, InputIsBlockedWhileATransitionRuns) {
    Log log;
    HeadlessHost host;
    Scene* a = runScene(host, "a", nullptr);
    auto listen = [&](Scene* scene, const std::string& name) {
        auto* touch = EventListenerTouchOneByOne::create();
        // The name is captured by value because the handlers outlive this call, while the log is
        // captured by reference and has to outlive the listeners. Returning true claims the touch,
        // which is what would bring an "ended" entry later.
        touch->onTouchBegan = [&log, name](Touch*, Event*) {
            log.push_back(name + " began");
            return true;
        };
        touch->onTouchEnded = [&log, name](Touch*, Event*) { log.push_back(name + " ended"); };
        director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(touch, scene);
    };
    listen(a, "a");
    auto* keys = EventListenerKeyboard::create();
    keys->onKeyPressed = [&](EventKeyboard::KeyCode, Event*) { log.push_back("key"); };
    // A fixed priority ties the listener to no scene, so nothing but the transition itself can
    // keep the key presses from it.
    director()->getEventDispatcher()->addEventListenerWithFixedPriority(keys, 1);
    ProbeScene* b = ProbeScene::create("b", nullptr);
    listen(b, "b");
    TransitionScene* transition = TransitionFade::create(0.5f, b);

    host.touchDown(0, 10, 10);  // claimed by a before the transition
    director()->replaceScene(transition);
    host.step(1);
    // Scene a claimed touch 0, yet its end falls into the transition, so a gets no "ended" either.
    host.touchUp(0, 10, 10);
    host.touchDown(1, 10, 10);
    host.pressBack();
    // Together with the switch frame this leaves the transition one frame to run, so the input
    // that follows falls into its last frame.
    host.step(29);
    host.touchMove(1, 12, 10);
    host.pressBack();
    host.step(1);  // input comes before the switch: still blocked in the frame the transition ends
    EXPECT_EQ(director()->getRunningScene(), b);
    EXPECT_EQ(log, (Log{"a began"}));

    host.touchUp(1, 10, 10);  // began during the transition: nobody claimed it
    host.touchDown(2, 10, 10);
    host.pressBack();
    host.step(1);
    EXPECT_EQ(log, (Log{"a began", "b began", "key"}));
    // The handler refers to this test's log, so it must leave the dispatcher before the log goes
    // out of scope.
    director()->getEventDispatcher()->removeEventListener(keys);
}

TEST(Transition, ReplacingDuringATransitionFinishesItCleanly) {
    struct Case {
        const char* name;
        bool withTransition;
        Log expected;
    };
    // In both cases the running fade is completed first: a exits and b finishes entering. A plain
    // replace then takes b out at once, while a second fade keeps b running beneath it, so "b
    // exit" is absent from that frame.
    const Case cases[] = {
        {"plain", false, {"a exit", "b enterDone", "b exitStart", "b exit", "c enter", "c enterDone"}},
        {"transition", true, {"a exit", "b enterDone", "b exitStart", "c enter"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Log log;
        HeadlessHost host;
        const int before = ProbeScene::liveCount();
        runScene(host, "a", &log);
        director()->replaceScene(TransitionFade::create(0.5f, ProbeScene::create("b", &log)));
        host.step(5);
        ProbeScene* next = ProbeScene::create("c", &log);
        // The two branches have different pointer types, and the cast gives them Scene* in common.
        director()->replaceScene(c.withTransition ? static_cast<Scene*>(fade(next)) : next);
        log.clear();
        host.step(1);
        EXPECT_EQ(coretest::withoutDraws(log), c.expected);
        // Long enough for the second fade, which needs 30 frames after its switch.
        host.step(40);
        EXPECT_EQ(director()->getRunningScene(), next);
        EXPECT_EQ(ProbeScene::liveCount(), before + 1);  // only c is left
    }
}

TEST(Transition, TheHeapStaysFlatOverRepeatedSwaps) {
    HeadlessHost host;
    runScene(host, "first", nullptr);
    std::vector<int> liveAfterSwap;
    for (int i = 0; i < 12; ++i) {
        ProbeScene* scene = ProbeScene::create("s", nullptr);
        for (int j = 0; j < 5; ++j) {
            ProbeNode* child = ProbeNode::create("n", nullptr);
            child->scheduleUpdate();
            // Ten seconds is far longer than a swap, so each scene is replaced while its children
            // still have a running action and a scheduled update. Those must not keep the nodes
            // alive.
            child->runAction(TickAction::create(10, [](float) {}));
            scene->addChild(child);
        }
        director()->replaceScene(i % 2 ? slide(scene) : fade(scene));
        // Covers the longer of the two, the slide with 42 frames after its switch, so each swap is
        // over before the counts are taken.
        host.step(45);
        EXPECT_EQ(director()->getRunningScene(), scene);
        EXPECT_EQ(AutoreleasePool::getInstance()->size(), 0u);
        // Packs both counts into one number: one scene with five children gives 105. This stays
        // readable as long as fewer than 100 nodes are alive.
        liveAfterSwap.push_back(ProbeScene::liveCount() * 100 + ProbeNode::liveCount());
    }
    EXPECT_TRUE(std::all_of(liveAfterSwap.begin(), liveAfterSwap.end(), [&](int n) { return n == liveAfterSwap[0]; }));
    EXPECT_EQ(ProbeNode::liveCount() % 100, 5);
}

TEST(Transition, CreatingWithoutASceneGivesNull) {
    HeadlessHost host;
    EXPECT_EQ(TransitionFade::create(0.5f, nullptr), nullptr);
    EXPECT_EQ(TransitionSlideInFromRight::create(0.7f, nullptr), nullptr);
}
