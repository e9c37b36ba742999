// Timers and per-frame updates: one-shot timing, rescheduling, removal inside callbacks, lifetime.
#include <gtest/gtest.h>

#include "CoreProbes.h"
#include "engine/Director.h"
#include "engine/HeadlessHost.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"

using namespace engine;

namespace {

// Runs timers and updates on the director's scheduler and steps a headless host frame by frame,
// comparing the frame numbers in which callbacks fire with those worked out from a 1/60 s step.
// Callbacks are keyed by a target address plus a string, so a plain local int is enough as a
// target. A frame counter, itself a scheduled update, supplies the numbers; it is declared after
// the host so that it unregisters while the host still exists.
Scheduler* scheduler() {
    return Director::getInstance()->getScheduler();
}

// Counts frames through a per-frame update of priority -100 (before everything else).
struct FrameCounter {
    // Already incremented when a timer callback of the same step reads it, so the first step
    // counts as frame 1.
    int frame = 0;
    FrameCounter() {
        scheduler()->scheduleUpdateCallback(this, -100, false, [this](float) { ++frame; });
    }
    // The update captured this, so it must be gone before the counter's storage is.
    ~FrameCounter() { scheduler()->unscheduleAllForTarget(this); }
};

Scene* runScene(HeadlessHost& host) {
    Scene* scene = Scene::create();
    Director::getInstance()->runWithScene(scene);
    host.step(1);
    return scene;
}

}  // namespace

TEST(Scheduler, OneShotFiresOnTheFirstStepThatReachesItsDelay) {
    struct Case {
        float delay;
        int framesAfterScheduling;
    };
    // A delay is rounded up to whole steps: 0.02 s is 1.2 frames and fires on the second, 2.2 s is
    // 132 frames. Even a zero delay waits for the next step, and the 1200-frame row would expose
    // rounding that builds up over many steps.
    const Case cases[] = {{0, 1}, {0.001f, 1}, {1.0f / 60, 1}, {0.02f, 2}, {0.5f, 30}, {1.0f, 60}, {2.2f, 132},
                          {20.0f, 1200}};
    for (const Case& c : cases) {
        HeadlessHost host;
        FrameCounter counter;
        int target = 0;
        int scheduledIn = -1;
        int firedIn = -1;
        // Scheduled from inside frame 1's step.
        scheduler()->scheduleOnce([&](float) {
            scheduledIn = counter.frame;
            scheduler()->scheduleOnce([&](float) { firedIn = counter.frame; }, &target, c.delay, false, "once");
        }, &target, 0, false, "arm");
        // One step to arm, the expected frames to fire, and one spare.
        host.step(c.framesAfterScheduling + 2);
        EXPECT_EQ(scheduledIn, 1) << c.delay;
        EXPECT_EQ(firedIn - scheduledIn, c.framesAfterScheduling) << "delay " << c.delay;
        EXPECT_FALSE(scheduler()->isScheduled("once", &target));
    }
}

// Each link reuses the key of the timer that is just firing, and that must neither lose the new
// timer nor run it in the same step. The eight steps leave room for an unwanted fifth call to
// show.
TEST(Scheduler, ChainedLoadingStepsRunOnConsecutiveFrames) {
    HeadlessHost host;
    FrameCounter counter;
    int target = 0;
    std::vector<int> frames;
    std::function<void(float)> proc = [&](float) {
        frames.push_back(counter.frame);
        if (frames.size() < 4) scheduler()->scheduleOnce(proc, &target, 0.001f, false, "proc");
    };
    scheduler()->scheduleOnce(proc, &target, 0.01f, false, "proc");
    host.step(8);
    EXPECT_EQ(frames, (std::vector<int>{1, 2, 3, 4}));
}

TEST(Scheduler, IntervalTimersRepeatTheGivenNumberOfTimes) {
    HeadlessHost host;
    FrameCounter counter;
    int target = 0;
    std::vector<int> frames;
    // Fires first after 0.05 s (frame 3), then every 0.1 s (6 frames) at 9 and 15. A repeat count
    // of 2 means two calls after the first, three in all.
    scheduler()->schedule([&](float) { frames.push_back(counter.frame); }, &target, 0.1f, 2, 0.05f, false, "k");
    host.step(40);
    EXPECT_EQ(frames, (std::vector<int>{3, 9, 15}));
    EXPECT_FALSE(scheduler()->isScheduled("k", &target));
}

TEST(Scheduler, ReschedulingAKeyReplacesItsTiming) {
    HeadlessHost host;
    FrameCounter counter;
    int target = 0;
    std::vector<int> frames;
    auto record = [&](float) { frames.push_back(counter.frame); };
    scheduler()->scheduleOnce(record, &target, 0.5f, false, "k");
    host.step(10);
    // At frame 10 the half second starts over, so the timer is due at 10 + 30 = 40. Keeping the
    // old timing would record 30, and keeping both timers would record 30 and 40.
    scheduler()->scheduleOnce(record, &target, 0.5f, false, "k");
    EXPECT_TRUE(scheduler()->isScheduled("k", &target));
    host.step(60);
    EXPECT_EQ(frames, (std::vector<int>{40}));
}

TEST(Scheduler, CallbacksMayUnscheduleThemselvesAndOthers) {
    HeadlessHost host;
    int a = 0;
    int b = 0;
    int selfCount = 0;
    int otherCount = 0;
    int updateCount = 0;
    scheduler()->schedule([&](float) {
        ++selfCount;
        scheduler()->unschedule("self", &a);
        scheduler()->unschedule("other", &b);  // due in this very step, later in the list
    }, &a, 0, Scheduler::kRepeatForever, 0, false, "self");
    scheduler()->schedule([&](float) { ++otherCount; }, &b, 0, Scheduler::kRepeatForever, 0, false, "other");
    scheduler()->scheduleUpdateCallback(&b, 0, false, [&](float) {
        ++updateCount;
        scheduler()->unscheduleUpdate(&b);
    });
    host.step(5);
    EXPECT_EQ(selfCount, 1);
    EXPECT_EQ(otherCount, 0);
    EXPECT_EQ(updateCount, 1);
}

TEST(Scheduler, EntriesDieWithTheirNode) {
    HeadlessHost host;
    Scene* scene = runScene(host);
    int fired = 0;
    Node* cleaned = Node::create();
    Node* destroyed = Node::create();
    for (Node* node : {cleaned, destroyed}) {
        scene->addChild(node);
        node->scheduleOnce([&](float) { ++fired; }, 0.1f, "once");
        node->schedule([&](float) { ++fired; }, 0.05f, "every");
    }
    // One step is 1/60 s, shorter than both delays, so the timers are live but have not fired when
    // the nodes are removed.
    host.step(1);
    // Kept as a bare address, since the node is gone after the removal and only its key may still
    // be looked up.
    const void* destroyedAddress = destroyed;
    destroyed->removeFromParentAndCleanup(false);  // no cleanup, but nothing holds it any more
    EXPECT_FALSE(scheduler()->isScheduled("once", destroyedAddress));
    EXPECT_FALSE(scheduler()->isScheduled("every", destroyedAddress));

    // This reference keeps the node alive while it has no parent; it is given back once the scene
    // holds the node again.
    cleaned->retain();
    cleaned->removeFromParent();  // with cleanup
    EXPECT_FALSE(cleaned->isScheduled("once"));
    scene->addChild(cleaned);  // entering again revives nothing
    cleaned->release();
    host.step(60);
    EXPECT_EQ(fired, 0);
}

TEST(Scheduler, AStaticNonNodeObjectCanBeScheduled) {
    // Like the audio manager: a Ref with static storage, never retained by the scheduler.
    struct Ticker : Ref {
        int ticks = 0;
        void update(float) { ++ticks; }
    };
    static Ticker ticker;
    // Static storage outlives a single run of the test, so the count is reset for repeated runs.
    ticker.ticks = 0;
    HeadlessHost host;
    scheduler()->scheduleUpdate(&ticker, 0, false);
    host.step(3);
    scheduler()->unscheduleUpdate(&ticker);
    host.step(2);
    EXPECT_EQ(ticker.ticks, 3);
    // Still the initial reference: neither scheduling nor unscheduling changed the count.
    EXPECT_EQ(ticker.getReferenceCount(), 1u);
}
