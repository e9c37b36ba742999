// A short recorded play of stage 4 (a column of six aliens under one normal carton): the bottom alien
// is grabbed and pulled out to the left. Played back through the game scene it comes to the same
// outcome every time.
#include "kit/CxReplayPlayer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/HeadlessHost.h"
#include "kit/CxReplay.h"
#include "support/TempDir.h"
#include "title/CxSceneTitle.h"

namespace {

// In a 640 x 1024 window the stage's layer stands at (320, 562): the bottom alien's centre, at
// (0, -2.1) m, shows at window pixel (320, 672).
CxReplay recordedThrow() {
    CxReplay r;
    r.stage = 4;
    r.gameKind = 1;
    r.seed = 7;
    r.frameWidth = 640;
    r.frameHeight = 1024;
    r.events.push_back({10, CxReplay::kDown, 320, 672});
    for (int i = 1; i <= 10; ++i) r.events.push_back({10 + i, CxReplay::kMove, 320.0f - 30 * i, 672.0f - 10 * i});
    r.events.push_back({21, CxReplay::kUp, 20, 572});
    return r;
}

CxReplayPlayer::Outcome playBack(const CxReplay& replay) {
    const char* content = std::getenv("ZELLRUN_CONTENT_DIR");
    EXPECT_NE(content, nullptr);
    engine::FileUtils::getInstance()->setSearchPaths({std::string(content ? content : "") + "/"});
    engine::HeadlessHost host(engine::Size(float(replay.frameWidth), float(replay.frameHeight)));
    CxReplayPlayer::Outcome outcome;
    std::string error;
    EXPECT_TRUE(CxReplayPlayer::play(replay, host, outcome, error)) << error;
    return outcome;
}

// A replay made in code, not read from a file, is held to the same longest attempt as a file.
TEST(CxReplayPlayerTest, AnEventPastTheLongestAttemptIsRefusedBeforePlay) {
    CxReplay replay = recordedThrow();
    replay.events.push_back({CxReplay::kMaxFrame + 1, CxReplay::kBack, 0, 0});
    engine::HeadlessHost host(engine::Size(float(replay.frameWidth), float(replay.frameHeight)));
    CxReplayPlayer::Outcome outcome;
    std::string error;
    EXPECT_FALSE(CxReplayPlayer::play(replay, host, outcome, error));
    EXPECT_EQ(error, "an event at frame " + std::to_string(CxReplay::kMaxFrame + 1) + ", past the longest attempt (" +
                         std::to_string(CxReplay::kMaxFrame) + " frames)");
}

TEST(CxReplayPlayerTest, ARecordedPlayReplaysToTheSameOutcome) {
    testsupport::TempDir dir;
    std::string error;
    ASSERT_TRUE(recordedThrow().writeFile(dir.file("throw.replay"), error)) << error;
    CxReplay replay;
    ASSERT_TRUE(CxReplay::readFile(dir.file("throw.replay"), replay, error)) << error;

    const CxReplayPlayer::Outcome first = playBack(replay);
    const CxReplayPlayer::Outcome second = playBack(replay);
    EXPECT_EQ(first.grabs, 1) << "the down on the bottom alien grabs it";
    EXPECT_NE(first.result, CxReplayPlayer::kUnfinished) << CxReplayPlayer::describe(first);
    EXPECT_GT(first.frames, 21) << "the outcome comes after the throw";
    EXPECT_EQ(CxReplayPlayer::describe(second), CxReplayPlayer::describe(first));
}

// Stage 2 (one normal carton standing on one alien, 1 grab for five stars, 14 points): the alien,
// at window pixel (320, 608), is pulled out sideways and the normal carton drops onto the ground.
TEST(CxReplayPlayerTest, AClearIsScoredAsTheProgressModelScoresIt) {
    CxReplay replay = recordedThrow();
    replay.stage = 2;
    replay.events.clear();
    replay.events.push_back({10, CxReplay::kDown, 320, 608});
    for (int i = 1; i <= 7; ++i) replay.events.push_back({10 + i, CxReplay::kMove, 320.0f + 60 * i, 608.0f - 5 * i});
    replay.events.push_back({18, CxReplay::kUp, 640, 573});
    const CxReplayPlayer::Outcome outcome = playBack(replay);
    EXPECT_EQ(outcome.result, CxReplayPlayer::kCleared) << CxReplayPlayer::describe(outcome);
    EXPECT_EQ(outcome.grabs, 1);
    EXPECT_EQ(outcome.score, 14u);
    EXPECT_EQ(outcome.stars, 5u);
    EXPECT_LT(outcome.frames, 18 + CxReplayPlayer::kFramesAfterLastEvent);
}

TEST(CxReplayPlayerTest, UntouchedThePlayerGivesUpAfterItsGrace) {
    CxReplay replay = recordedThrow();
    replay.events.clear();
    const CxReplayPlayer::Outcome outcome = playBack(replay);
    EXPECT_EQ(outcome.result, CxReplayPlayer::kUnfinished);
    EXPECT_EQ(outcome.grabs, 0);
    EXPECT_EQ(outcome.frames, CxReplayPlayer::kFramesAfterLastEvent + 1);
}

TEST(CxReplayPlayerTest, ReplaysTheGameRefusesAreReported) {
    engine::HeadlessHost host(engine::Size(640, 1024));
    CxReplayPlayer::Outcome outcome;
    std::string error;
    CxReplay replay = recordedThrow();
    replay.stage = 147;
    EXPECT_FALSE(CxReplayPlayer::play(replay, host, outcome, error));
    EXPECT_EQ(error, "stage 147 does not exist (0 to 146)");
    replay.stage = 4;
    replay.gameKind = 0;
    EXPECT_FALSE(CxReplayPlayer::play(replay, host, outcome, error));
    EXPECT_EQ(error, "game kind 0 is neither 1 (tour) nor 2 (Dura)");
    replay.gameKind = 1;
    replay.frameWidth = 540;
    EXPECT_FALSE(CxReplayPlayer::play(replay, host, outcome, error));
    EXPECT_EQ(error, "the host's frame is 640 x 1024, the replay's 540 x 1024");
}

// The back key pauses the stage, and once the pause layer has come in, leaves it for the stage
// select: play ends there, and the scene the game goes on to is the title, as in the game.
TEST(CxReplayPlayerTest, AReplayThatLeavesTheStageGoesOnToTheTitle) {
    CxReplay replay = recordedThrow();
    replay.events.clear();
    replay.events.push_back({10, CxReplay::kBack, 0, 0});
    replay.events.push_back({90, CxReplay::kBack, 0, 0});
    const char* content = std::getenv("ZELLRUN_CONTENT_DIR");
    ASSERT_NE(content, nullptr);
    engine::FileUtils::getInstance()->setSearchPaths({std::string(content) + "/"});
    engine::HeadlessHost host(engine::Size(float(replay.frameWidth), float(replay.frameHeight)));
    CxReplayPlayer::Outcome outcome;
    std::string error;
    ASSERT_TRUE(CxReplayPlayer::play(replay, host, outcome, error, 200)) << error;
    EXPECT_EQ(outcome.result, CxReplayPlayer::kUnfinished);
    EXPECT_LT(outcome.frames, 200) << "play ends where the stage is left";
    host.step(60);  // the fade through black
    EXPECT_NE(dynamic_cast<CxSceneTitle*>(engine::Director::getInstance()->getRunningScene()), nullptr);
}

}  // namespace
