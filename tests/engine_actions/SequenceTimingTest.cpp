/*
 * Checks on which frame each part of a Sequence or Spawn takes effect, and what the node looks
 * like at that moment. Callbacks record m_frame or an order number, and the tests compare the
 * records after running a known number of frames. The frame length is changed with setDt where a
 * boundary has to fall inside a step, or where days of running time must pass in one call. Time
 * left over when one part ends has to flow into the next, so most expected frames follow from the
 * summed durations.
 */
#include <vector>

#include "ActionTestScene.h"
#include "engine/ActionsInstant.h"
#include "engine/ActionsInterval.h"

using namespace engine;

namespace actiontest {
namespace {

using SequenceTiming = ActionTest;

TEST_F(SequenceTiming, DelayThenShowShowsOnFrame30AtSixtyFps) {
    Node* node = addNode();
    node->setVisible(false);
    node->runAction(Sequence::create(DelayTime::create(0.5f), Show::create()));
    // 0.5 s is 30 frames of 1/60 s, so one frame earlier nothing may have changed.
    frames(29);
    EXPECT_FALSE(node->isVisible());
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    frame();
    EXPECT_TRUE(node->isVisible());
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(SequenceTiming, InstantTakesEffectOnTheFirstStepNotInRunAction) {
    Node* node = addNode();
    node->runAction(Hide::create());
    // runAction only registers the action; its effect waits for the next frame.
    EXPECT_TRUE(node->isVisible());
    frame();
    EXPECT_FALSE(node->isVisible());
}

TEST_F(SequenceTiming, SurplusCarriesIntoTheNextSubAction) {
    // At dt = 0.3 the calls fall at 0.25 (frame 1), 0.5 (frame 2) and 1.0 (frame 4); with the
    // surplus dropped at each boundary the last two would slip to frames 3 and 5.
    setDt(0.3);
    std::vector<int> calls;
    // All three CallFuncs share this lambda, which refers to the local calls vector, so the frames
    // must run inside this test.
    auto note = [&] { calls.push_back(m_frame); };
    Node* node = addNode();
    node->runAction(Sequence::create(DelayTime::create(0.25f), CallFunc::create(note), DelayTime::create(0.25f),
                                     CallFunc::create(note), DelayTime::create(0.5f), CallFunc::create(note)));
    // The frames end at 0.3, 0.6, 0.9, 1.2 and 1.5 s. The fifth comes after the whole sequence and
    // would expose a repeated call.
    frames(5);
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 4}));
}

TEST_F(SequenceTiming, SequenceShorterThanDtRunsEverySubActionInOneStep) {
    std::vector<int> order;
    Node* node = addNode();
    // The durations add up to 0.009 s, less than one 1/60 s frame. The move is never seen part
    // way, yet must still leave its exact target before the later steps run.
    node->runAction(Sequence::create(CallFunc::create([&] { order.push_back(1); }), DelayTime::create(0.004f),
                                     MoveTo::create(0.005f, Vec2(30, 40)), CallFunc::create([&] { order.push_back(2); }),
                                     Hide::create(), CallFunc::create([&] { order.push_back(3); })));
    frame();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(node->getPosition(), Vec2(30, 40));
    EXPECT_FALSE(node->isVisible());
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(SequenceTiming, EachInstantRunsOncePerPass) {
    int first = 0, middle = 0, last = 0;
    Node* node = addNode();
    // A pass takes 0.2 s and three take 0.6 s, or 36 frames. The last call of one pass and the
    // first of the next fall at the same moment, where a call could be lost or doubled.
    node->runAction(Repeat::create(Sequence::create(CallFunc::create([&] { ++first; }), DelayTime::create(0.1f),
                                                    CallFunc::create([&] { ++middle; }), DelayTime::create(0.1f),
                                                    CallFunc::create([&] { ++last; })),
                                   3));
    frames(60);
    EXPECT_EQ(first, 3);
    EXPECT_EQ(middle, 3);
    EXPECT_EQ(last, 3);
}

TEST_F(SequenceTiming, SubActionsStartFromTheValuesFoundWhenReached) {
    Node* node = addNode();
    // The second move keeps x at 100 only if it reads its start when it is reached. Had it stored
    // x = 0 at runAction, x would be 50 halfway through.
    node->runAction(Sequence::create(MoveTo::create(0.5f, Vec2(100, 0)), MoveTo::create(0.5f, Vec2(100, 100))));
    frames(30);  // the first move ends; the second takes the step's surplus
    EXPECT_EQ(node->getPositionX(), 100);
    EXPECT_NEAR(node->getPositionY(), 0, 1e-3);
    frames(15);  // half of the second move, which starts at (100, 0)
    EXPECT_FLOAT_EQ(node->getPositionX(), 100);
    EXPECT_NEAR(node->getPositionY(), 50, 1e-3);
    frames(15);
    EXPECT_EQ(node->getPosition(), Vec2(100, 100));
}

TEST_F(SequenceTiming, SpawnRunsTogetherAndShorterOnesHoldTheirEnd) {
    Node* node = addNode();
    // The trailing null is skipped, and the duration is that of the longest member.
    Spawn* spawn = Spawn::create(MoveTo::create(0.5f, Vec2(50, 0)), RotateTo::create(1.0f, 90), nullptr);
    EXPECT_FLOAT_EQ(spawn->getDuration(), 1.0f);
    node->runAction(spawn);
    frames(30);
    EXPECT_EQ(node->getPosition(), Vec2(50, 0));
    EXPECT_NEAR(node->getRotation(), 45, 1e-3);
    // Frame 45 lies between the two ends: the move is over and must hold its target while the
    // rotation goes on.
    frames(15);
    EXPECT_EQ(node->getPosition(), Vec2(50, 0));
    frames(15);
    EXPECT_EQ(node->getRotation(), 90);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(SequenceTiming, NullStepsAreSkippedAndDurationIsTheSum) {
    // A null in the middle does not end the list: the delay after it still counts, giving 0.25 +
    // 0.5 = 0.75.
    Sequence* s = Sequence::create(DelayTime::create(0.25f), nullptr, DelayTime::create(0.5f));
    EXPECT_FLOAT_EQ(s->getDuration(), 0.75f);
    bool ran = false;
    Node* node = addNode();
    node->runAction(Sequence::create(nullptr, CallFunc::create([&] { ran = true; })));
    frame();
    EXPECT_TRUE(ran);
}

TEST_F(SequenceTiming, StoppingASequenceStopsItsRunningSubAction) {
    // The blink in progress restores the visibility when the sequence is stopped.
    Node* node = addNode();
    // Keeps the returned action so that it can be stopped below. The delay takes 6 of the 10
    // frames, which leaves the blink 4 frames in.
    Action* seq = node->runAction(Sequence::create(DelayTime::create(0.1f), Blink::create(1, 1)));
    frames(10);  // the delay is over and the blink has hidden the node
    EXPECT_FALSE(node->isVisible());
    // Only the outer sequence is stopped here, so it has to pass the stop on to the blink for the
    // node to reappear.
    node->stopAction(seq);
    EXPECT_TRUE(node->isVisible());
}

TEST_F(SequenceTiming, LongSequencesKeepStepAccurateTiming) {
    // A text that stays for days: 300000 s in, a boundary half a second later still falls on step 30.
    int calledOn = 0;
    Node* node = addNode();
    // Near 300000 a float resolves only 1/32 s, coarser than a 1/60 s frame, so elapsed time kept
    // that way could not place this boundary. The long last delay keeps the sequence running after
    // the callback.
    node->runAction(Sequence::create(DelayTime::create(300000), DelayTime::create(0.5f),
                                     CallFunc::create([&] { calledOn = m_frame; }), DelayTime::create(700000)));
    // One huge frame lands exactly on the end of the first delay; the 30 normal frames that follow
    // make up the 0.5 s, so the call comes on frame 1 + 30 = 31.
    setDt(300000);
    frame();
    setDt(1.0 / 60);
    frames(30);
    EXPECT_EQ(calledOn, 31);
}

}  // namespace
}  // namespace actiontest
