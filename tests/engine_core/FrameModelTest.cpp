// The order of work inside one frame, held work, stopped animation and the autorelease pool.
#include <gtest/gtest.h>

#include "CoreProbes.h"
#include "engine/ActionManager.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListener.h"
#include "engine/HeadlessHost.h"
#include "engine/Layer.h"
#include "engine/Scheduler.h"

using namespace engine;
using coretest::CallInstant;
using coretest::Log;
using coretest::ProbeNode;
using coretest::ProbeScene;
using coretest::TickAction;

namespace {

Director* director() {
    return Director::getInstance();
}

// A running scene with one child node, after the frame that switched to it.
ProbeScene* runScene(HeadlessHost& host, Log* log = nullptr) {
    ProbeScene* scene = ProbeScene::create("scene", log);
    director()->runWithScene(scene);
    // The step carries out the switch, so callers get a scene that has entered, and their own
    // first step is an ordinary frame.
    host.step(1);
    return scene;
}

}  // namespace

// The callbacks are registered out of the expected order, 5, 0, -1, 0, with one timer before them
// and one after. Only sorting by priority can then give -1, 0, 0, 5, and only a separate timer
// pass can put "timer a" behind the updates.
TEST(FrameModel, ActionsThenUpdatesByPriorityThenTimersInRegistrationOrder) {
    Log log;
    HeadlessHost host;
    Scene* scene = runScene(host);
    Scheduler* s = director()->getScheduler();
    // Only the addresses matter: they give the scheduler six distinct targets, so the values stay
    // unset.
    int targets[6];
    // 0.001 s is shorter than a step of 1/60 s, so both timers are due in the single step below.
    s->schedule([&](float) { log.push_back("timer a"); }, &targets[0], 0, 0, 0.001f, false, "a");
    s->scheduleUpdateCallback(&targets[1], 5, false, [&](float) { log.push_back("update 5"); });
    s->scheduleUpdateCallback(&targets[2], 0, false, [&](float) { log.push_back("update 0 first"); });
    s->scheduleUpdateCallback(&targets[3], -1, false, [&](float) { log.push_back("update -1"); });
    s->scheduleUpdateCallback(&targets[4], 0, false, [&](float) { log.push_back("update 0 second"); });
    s->schedule([&](float) { log.push_back("timer b"); }, &targets[5], 0, 0, 0.001f, false, "b");
    scene->runAction(TickAction::create(1, [&](float) { log.push_back("action"); }));

    host.step(1);

    EXPECT_EQ(log, (Log{"action", "update -1", "update 0 first", "update 0 second", "update 5", "timer a", "timer b"}));
    // The callbacks write to this test's log, while the scheduler belongs to the shared director,
    // so the targets are cleared before the locals go out of scope.
    for (int& t : targets) s->unscheduleAllForTarget(&t);
}

// One update callback adds an update, a timer and an action in the middle of a step. Timers come
// after updates within a step, so the late timer could still have fired in the same one; the first
// check rules that out.
TEST(FrameModel, WorkAddedDuringAStepFirstAdvancesInTheNext) {
    Log log;
    HeadlessHost host;
    Scene* scene = runScene(host);
    Scheduler* s = director()->getScheduler();
    int registrar = 0;
    int late = 0;
    s->scheduleUpdateCallback(&registrar, 0, false, [&](float) {
        // The registrar runs in the second step too. The log is no longer empty by then, so the
        // work is added once.
        if (!log.empty()) return;
        log.push_back("registering");
        // The comparison logs "1" when the first late update gets a real step time and "0" when it
        // gets zero. Priority -10 also sorts it ahead of the registrar from the second step on.
        s->scheduleUpdateCallback(&late, -10, false, [&](float dt) { log.push_back("late update " + std::to_string(dt > 0)); });
        s->scheduleOnce([&](float) { log.push_back("late timer"); }, &late, 0, false, "t");
        scene->runAction(CallInstant::create([&] { log.push_back("late action"); }));
    });

    host.step(1);
    EXPECT_EQ(log, (Log{"registering"}));
    host.step(1);
    EXPECT_EQ(log, (Log{"registering", "late action", "late update 1", "late timer"}));
    s->unscheduleAllForTarget(&registrar);
    s->unscheduleAllForTarget(&late);
}

TEST(FrameModel, InputIsDeliveredBeforeTheSchedulerStepOfTheSameFrame) {
    Log log;
    HeadlessHost host;
    Scene* scene = runScene(host);
    Layer* layer = Layer::create();
    scene->addChild(layer);
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](Touch*, Event*) {
        log.push_back("touch");
        return true;
    };
    director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, layer);
    auto* keys = EventListenerKeyboard::create();
    keys->onKeyPressed = [&](EventKeyboard::KeyCode, Event*) { log.push_back("key"); };
    director()->getEventDispatcher()->addEventListenerWithFixedPriority(keys, 1);
    int target = 0;
    director()->getScheduler()->scheduleUpdateCallback(&target, 0, false, [&](float) { log.push_back("update"); });
    // A step without input runs the update once; clearing the log afterwards leaves it to hold
    // just the frame with the queued key and touch.
    host.step(1);
    log.clear();

    host.pressBack();
    host.touchDown(0, 10, 10);
    host.step(1);

    // Touches first (even when queued after the key), then keys, then the scheduler step.
    EXPECT_EQ(log, (Log{"touch", "key", "update"}));
    director()->getScheduler()->unscheduleAllForTarget(&target);
    // The key listener is bound to no node that could take it along, and its callback writes to
    // this test's log, so it is removed by hand. The touch listener is bound to the layer.
    director()->getEventDispatcher()->removeEventListener(keys);
}

// The running scene is sampled twice after the switch is requested, once in the update and once in
// a timer later in the same step. Both must still see the old scene; its exit, the entry of b and
// the drawing follow.
TEST(FrameModel, ReplaceSceneTakesEffectAfterTheSchedulerStep) {
    Log log;
    HeadlessHost host;
    Scene* a = runScene(host, &log);
    ProbeScene* b = ProbeScene::create("b", &log);
    int target = 0;
    Scheduler* s = director()->getScheduler();
    s->scheduleUpdateCallback(&target, 0, false, [&](float) {
        director()->replaceScene(b);
        log.push_back(std::string("running is a: ") + (director()->getRunningScene() == a ? "yes" : "no"));
    });
    s->scheduleOnce([&](float) {
        log.push_back(std::string("timer sees a: ") + (director()->getRunningScene() == a ? "yes" : "no"));
    }, &target, 0, false, "t");
    b->scheduleUpdate();  // held until b enters
    log.clear();

    host.step(1);
    // Left in place, the update would request the switch again in the second step.
    s->unscheduleAllForTarget(&target);

    EXPECT_EQ(director()->getRunningScene(), b);
    EXPECT_EQ(coretest::withoutDraws(log), (Log{"running is a: yes", "timer sees a: yes", "scene exitStart",
                                                "scene exit", "b enter", "b enterDone"}));
    EXPECT_EQ(log.back(), "b draw");  // the new scene is drawn in the frame of the switch
    host.step(1);
    // The log covers both steps here. b enters after the scheduler step of the first, too late for
    // an update, so the one entry comes from the second.
    EXPECT_EQ(coretest::entriesEndingWith(log, "update"), (Log{"b update"}));
}

TEST(FrameModel, StoppedAnimationAdvancesNothingAndTheFirstDtAfterRestartIsZero) {
    Log log;
    HeadlessHost host;
    Scene* scene = runScene(host);
    ProbeNode* node = ProbeNode::create("node", &log);
    scene->addChild(node);
    node->scheduleUpdate();
    // An action reports values from 0 to 1, so a remaining -1 proves that its update has not run.
    float progress = -1;
    node->runAction(TickAction::create(1, [&](float t) { progress = t; }));
    int fired = 0;
    node->scheduleOnce([&](float) { ++fired; }, 0.05f, "once");
    auto* keys = EventListenerKeyboard::create();
    int keyCount = 0;
    keys->onKeyPressed = [&](EventKeyboard::KeyCode, Event*) { ++keyCount; };
    director()->getEventDispatcher()->addEventListenerWithFixedPriority(keys, 1);
    log.clear();

    director()->stopAnimation();
    host.pressBack();
    // 120 steps of 1/60 s make 2 s, longer than both the 1 s action and the 0.05 s timer, so work
    // that still advanced would show.
    host.step(120);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(progress, -1);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(keyCount, 0);

    director()->startAnimation();
    host.step(1);
    EXPECT_EQ(log, (Log{"node update", "node draw"}));
    // The stopped time must not arrive as one large step. With a first dt of 0 the action reports
    // 0 and the timer has gained nothing; the steps after it count 1/60 s each.
    EXPECT_EQ(node->lastDt, 0);
    EXPECT_EQ(progress, 0);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(keyCount, 1);  // input queued while stopped arrives with the first frame

    host.step(1);
    EXPECT_FLOAT_EQ(node->lastDt, 1.0f / 60);
    EXPECT_FLOAT_EQ(progress, 1.0f / 60);
    host.step(1);
    EXPECT_EQ(fired, 0);
    host.step(1);  // three steps of 1/60 s reach 0.05 s
    EXPECT_EQ(fired, 1);
    director()->getEventDispatcher()->removeEventListener(keys);
}

TEST(FrameModel, UnretainedObjectsLiveUntilTheEndOfTheFrame) {
    HeadlessHost host;
    runScene(host);
    const int before = ProbeNode::liveCount();
    bool aliveInLaterTimer = false;
    int target = 0;
    Scheduler* s = director()->getScheduler();
    // Both timers share a target and differ by key. "make" is registered first and so fires first,
    // which lets "check" look at the dropped node later in the same step.
    s->scheduleOnce([&](float) { ProbeNode::create("dropped", nullptr); }, &target, 0, false, "make");
    s->scheduleOnce([&](float) { aliveInLaterTimer = ProbeNode::liveCount() == before + 1; }, &target, 0, false, "check");

    host.step(1);

    EXPECT_TRUE(aliveInLaterTimer);
    // The pool is emptied at the end of the step, and nobody retained the node, so the count is
    // back where it began.
    EXPECT_EQ(ProbeNode::liveCount(), before);
}

TEST(FrameModel, WorkOnANodeThatIsNotRunningIsHeldUntilItEnters) {
    Log log;
    HeadlessHost host;
    Scene* scene = runScene(host);
    ProbeNode* node = ProbeNode::create("node", &log);
    // The node has no parent yet. Without this reference the autorelease pool would free it at the
    // end of the first of the ten steps.
    node->retain();
    float progress = -1;
    int fired = 0;
    node->runAction(TickAction::create(0.1f, [&](float t) { progress = t; }));
    node->scheduleUpdate();
    node->scheduleOnce([&](float) { ++fired; }, 0, "once");
    host.step(10);
    EXPECT_EQ(progress, -1);
    EXPECT_EQ(fired, 0);
    EXPECT_TRUE(coretest::entriesEndingWith(log, "update").empty());

    scene->addChild(node);
    host.step(1);
    EXPECT_FLOAT_EQ(progress, 1.0f / 6);  // time starts at the entry: one step of 1/60 s out of 0.1 s
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(coretest::entriesEndingWith(log, "update").size(), 1u);
    node->release();
}

// The probe logs calls to its virtual pause and resume, so the engine has to hold and release a
// node's work on entry and exit by another way. An override in a game then runs only for the
// game's own calls.
TEST(FrameModel, EnteringNeverCallsTheVirtualPauseOrResume) {
    Log log;
    HeadlessHost host;
    ProbeScene* scene = ProbeScene::create("scene", &log);
    ProbeNode* layer = ProbeNode::create("layer", &log);
    scene->addChild(layer);
    layer->pause();  // the game pauses its field before the scene enters
    // The explicit call above has just logged "layer pause"; it is dropped so that the loop below
    // sees only calls made by the engine.
    log.clear();

    director()->runWithScene(scene);
    host.step(3);
    // Switching to a plain scene makes the probes exit as well, so the check covers both
    // directions.
    director()->replaceScene(Scene::create());
    host.step(1);

    for (const std::string& entry : log) {
        EXPECT_EQ(entry.find("pause"), std::string::npos) << entry;
        EXPECT_EQ(entry.find("resume"), std::string::npos) << entry;
    }
    // The loop above would also pass on an empty log, so these two checks prove that the layer did
    // enter and exit.
    EXPECT_NE(std::find(log.begin(), log.end(), "layer enter"), log.end());
    EXPECT_NE(std::find(log.begin(), log.end(), "layer exit"), log.end());
}
