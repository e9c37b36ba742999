#include <vector>

#include "ActionTestScene.h"
#include "engine/ActionsInstant.h"
#include "engine/ActionsInterval.h"

using namespace engine;

namespace actiontest {
namespace {

using RepeatActions = ActionTest;

// One pass: wait 0.5 s, then note the frame. At dt = 0.3 the passes end at 0.5, 1.0, 1.5, 2.0, ...,
// that is in frames 2, 4, 5, 7, 9, 10; restarting each pass afresh would give 2, 4, 6, 8, ...
const std::vector<int> kCarriedFrames = {2, 4, 5, 7, 9, 10};

TEST_F(RepeatActions, RepeatCarriesSurplusAcrossPassesAndEndsWithTheLast) {
    setDt(0.3);
    std::vector<int> calls;
    Node* node = addNode();
    Repeat* repeat =
        Repeat::create(Sequence::create(DelayTime::create(0.5f), CallFunc::create([&] { calls.push_back(m_frame); })), 4);
    EXPECT_FLOAT_EQ(repeat->getDuration(), 2.0f);
    node->runAction(repeat);
    frames(6);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    frame();
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    frames(3);
    EXPECT_EQ(calls, std::vector<int>(kCarriedFrames.begin(), kCarriedFrames.begin() + 4));
}

TEST_F(RepeatActions, RepeatForeverCarriesSurplusAcrossPasses) {
    setDt(0.3);
    std::vector<int> calls;
    Node* node = addNode();
    node->runAction(
        RepeatForever::create(Sequence::create(DelayTime::create(0.5f), CallFunc::create([&] { calls.push_back(m_frame); }))));
    frames(10);
    EXPECT_EQ(calls, kCarriedFrames);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}

TEST_F(RepeatActions, EveryPassRestartsFromTheNodesCurrentState) {
    // Each pass captures the rotation left by the previous one; replaying the values captured when
    // the repeat began would end at 95.
    Node* node = addNode();
    node->setRotation(5);
    node->runAction(Repeat::create(RotateBy::create(0.25f, 90), 3));
    frames(15);
    EXPECT_NEAR(node->getRotation(), 95, 1e-3);
    frames(30);
    EXPECT_EQ(node->getRotation(), 275);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(RepeatActions, ZeroTimesDoesNothingAndEndsAtOnce) {
    int calls = 0;
    Node* node = addNode();
    node->runAction(Repeat::create(CallFunc::create([&] { ++calls; }), 0));
    frame();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(RepeatActions, ZeroLengthInnerActionsDoNotHang) {
    // Zero-length passes: RepeatForever runs one per step; Repeat runs all of them in its only step.
    int forever = 0, emptyForever = 0, counted = 0;
    Node* node = addNode();
    node->runAction(RepeatForever::create(CallFunc::create([&] { ++forever; })));
    node->runAction(RepeatForever::create(Sequence::create(DelayTime::create(0), CallFunc::create([&] { ++emptyForever; }))));
    node->runAction(RepeatForever::create(Sequence::create()));
    node->runAction(Repeat::create(CallFunc::create([&] { ++counted; }), 5));
    frames(3);
    EXPECT_EQ(forever, 3);
    EXPECT_EQ(emptyForever, 3);
    EXPECT_EQ(counted, 5);
    EXPECT_EQ(node->getNumberOfRunningActions(), 3u);
}

TEST_F(RepeatActions, VeryShortPassesAreBoundedPerStep) {
    int calls = 0;
    Node* node = addNode();
    node->runAction(RepeatForever::create(Sequence::create(DelayTime::create(1e-6f), CallFunc::create([&] { ++calls; }))));
    frame();
    EXPECT_EQ(calls, static_cast<int>(RepeatForever::kMaxPassesPerStep));
}

TEST_F(RepeatActions, RepeatInsideASequenceKeepsTheSequencesClock) {
    std::vector<int> calls;
    Node* node = addNode();
    auto note = [&] { calls.push_back(m_frame); };
    node->runAction(Sequence::create(DelayTime::create(0.1f),
                                     Repeat::create(Sequence::create(DelayTime::create(0.2f), CallFunc::create(note)), 2),
                                     CallFunc::create(note)));
    frames(40);
    EXPECT_EQ(calls, (std::vector<int>{18, 30, 30}));
}

TEST_F(RepeatActions, LongRepeatsKeepStepAccurateTiming) {
    // A million one-second passes (an ending's idle animation "for 999999 s"), 300000 s in: the half
    // second mark of the next pass still falls on step 30 at 1/60 s. A float time fraction would only
    // resolve 0.03 s there and slip a step.
    int calls = 0, lastCall = 0;
    Node* node = addNode();
    node->runAction(Repeat::create(Sequence::create(DelayTime::create(0.5f), CallFunc::create([&] {
                                                        ++calls;
                                                        lastCall = m_frame;
                                                    }),
                                                    DelayTime::create(0.5f)),
                                   1000000));
    setDt(300000);
    frame();
    EXPECT_EQ(calls, 300000);
    setDt(1.0 / 60);
    frames(29);
    EXPECT_EQ(calls, 300000);
    frame();
    EXPECT_EQ(calls, 300001);
    EXPECT_EQ(lastCall, 31);
}

}  // namespace
}  // namespace actiontest
