/*
 * Checks the rules of the progress model: scores and ranks, unlocking, the two game kinds, totals,
 * leaderboard records and the prompts that depend on counters. The tests drive it in the order it
 * expects: setStartVantoGame, setStartStage, then a completion or a failure, then setEndStage and
 * at last setEndVantoGame. Tour play writes the stage records, from which world and overall totals
 * are built, while a Dura run keeps its own counters. Many tests write fields directly to reach a
 * state that would take long to play to, so they depend on which values the model derives and
 * when.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <set>

#include "progress/CxGameEntity.h"
#include "stages/CxStageFactorySet.h"

namespace {

constexpr int kTour = CxGameEntity::kGameKindTour;
constexpr int kDura = CxGameEntity::kGameKindDura;

// Gives a stage the record of one tour clear with the given rank.
void markCleared(CxGameEntity& e, unsigned index, unsigned rank, unsigned score) {
    // Only the stage's own record is written. World and overall totals stay as they were until
    // updateTotal or a completed stage brings them up to date.
    CxGameEntity::StagePlay& play = e.m_stagePlays[index];
    play.unlock = 1;
    play.playCount = 1;
    play.clearCount = 1;
    play.highRank = rank;
    play.highScore = score;
}

// Stages 0 to 113 form the first world. Rank and score are the lowest that still count as a clear
// here, so later checks do not rest on good results.
void clearWorld0(CxGameEntity& e) {
    for (unsigned i = 0; i <= 113; ++i) markCleared(e, i, 1, 1);
}

// Returns a copy, so a set taken before a clear can be compared with one taken after it.
std::set<unsigned> unlockedStages(const CxGameEntity& e) {
    std::set<unsigned> out;
    for (unsigned i = 0; i < e.m_stagePlays.size(); ++i) {
        if (e.m_stagePlays[i].unlock == 1) out.insert(i);
    }
    return out;
}

// Plays one tour attempt at an unlocked stage to a clear with `touches` grabs.
void clearOnTour(CxGameEntity& e, unsigned index, unsigned touches) {
    // A tour must already be running, or the start is refused. The ASSERT leaves only this helper,
    // and the calling test goes on.
    ASSERT_TRUE(e.setStartStage(index)) << "stage " << index;
    e.resetFailedCount();
    e.setCompletedStage(touches);
    e.setEndStage();
}

TEST(GameEntityRules, ResetStateGivesStageIdsAndOpensTheFirstStageAndWorld) {
    CxGameEntity e;
    ASSERT_EQ(e.m_stagePlays.size(), 147u);
    ASSERT_EQ(e.m_worldPlays.size(), 2u);
    EXPECT_EQ(e.m_stagePlays[0].stageId, 990000u);
    // Stage ids are not indexes and can be 0, so an id of 0 does not mean an empty record.
    EXPECT_EQ(e.m_stagePlays[72].stageId, 0u);
    EXPECT_EQ(e.m_stagePlays[146].stageId, 14004u);
    EXPECT_EQ(unlockedStages(e), std::set<unsigned>{0});
    EXPECT_TRUE(e.isUnlockWorld(0));
    EXPECT_FALSE(e.isUnlockWorld(1));
    // There are two worlds, so index 2 is out of range and is answered with false.
    EXPECT_FALSE(e.isUnlockWorld(2));
    EXPECT_EQ(e.m_stageIndex, CxGameEntity::kNone);
    // This score stands for having no result; setEndStage puts it back after each stage.
    EXPECT_EQ(e.m_result.score, 0xFFFFFFFFu);
    EXPECT_EQ(e.m_enabledSound, 1u);
    EXPECT_EQ(e.m_enabledMusic, 1u);
    EXPECT_EQ(e.m_selectedStage, 0);
    EXPECT_TRUE(e.m_dirty);
    EXPECT_FALSE(e.m_loaded);
    EXPECT_FALSE(e.m_protected);
    EXPECT_TRUE(e.isFirstStart());
}

// The score is par + five-star score - touches, cut off at 0. Rank 5 needs the five-star score;
// ranks 4, 3 and 2 need at least three quarters, half and a quarter of it. On stage 72, 22 touches
// give 38, above 37.5 and so rank 4, while 23 give 37 and rank 3. On stage 4 a score of 12 is
// exactly three quarters of 16 and still gets rank 4.
struct ScoreCase {
    unsigned stage;
    unsigned touches;
    unsigned score;
    unsigned rank;
};

// Stage 72 has par 10 and five-star score 50; stage 4 has par 3 and five-star score 16.
const ScoreCase kScoreCases[] = {
    {72, 0, 60, 5},  {72, 10, 50, 5}, {72, 11, 49, 4}, {72, 22, 38, 4}, {72, 23, 37, 3},
    {72, 30, 30, 3}, {72, 35, 25, 3}, {72, 36, 24, 2}, {72, 47, 13, 2}, {72, 48, 12, 1},
    {72, 60, 0, 1},  {72, 61, 0, 1},  {72, 1000, 0, 1},
    {4, 3, 16, 5},   {4, 4, 15, 4},   {4, 7, 12, 4},   {4, 8, 11, 3},   {4, 11, 8, 3},
    {4, 12, 7, 2},   {4, 15, 4, 2},   {4, 16, 3, 1},   {4, 19, 0, 1},   {4, 20, 0, 1},
};

TEST(GameEntityRules, ScoreAndRankFollowParAndFiveStarScore) {
    CxGameEntity e;
    for (const ScoreCase& c : kScoreCases) {
        e.m_stageIndex = c.stage;
        // No stage gives 99, so a call that leaves the rank unset is noticed.
        unsigned rank = 99;
        const unsigned score = e.getScoreRank(rank, c.touches);
        EXPECT_EQ(score, c.score) << "stage " << c.stage << ", " << c.touches << " touches";
        EXPECT_EQ(rank, c.rank) << "stage " << c.stage << ", " << c.touches << " touches";
    }
}

TEST(GameEntityRules, ScoreRankWithoutStageIsZeroAndKeepsRank) {
    CxGameEntity e;
    unsigned rank = 7;
    EXPECT_EQ(e.getScoreRank(rank, 0), 0u);
    EXPECT_EQ(rank, 7u);
    // 147 is one past the last stage and is treated like having no stage: the score is 0 and the
    // caller's rank is left alone.
    e.m_stageIndex = 147;
    EXPECT_EQ(e.getScoreRank(rank, 0), 0u);
    EXPECT_EQ(rank, 7u);
}

TEST(GameEntityRules, TourCompletionKeepsBestAndCountsStartsAndClears) {
    CxGameEntity e;
    ASSERT_TRUE(e.setStartVantoGame(kTour));
    // A new model has only stage 0 open, so stage 72 is opened by hand.
    e.m_stagePlays[72].unlock = 1;

    ASSERT_TRUE(e.setStartStage(72));
    EXPECT_EQ(e.m_worldIndex, 0);
    // The par of 10 and the 50 points for five stars give 10 + 50 - 30 = 30. That is at least half
    // of 50 but below three quarters, hence rank 3.
    e.setCompletedStage(30);
    EXPECT_EQ(e.m_result.touchCount, 30u);
    EXPECT_EQ(e.m_result.score, 30u);
    EXPECT_EQ(e.m_result.rank, 3u);
    EXPECT_EQ(e.m_result.prevHighScore, 0u);
    EXPECT_EQ(e.m_result.prevHighRank, 0u);
    EXPECT_EQ(e.m_result.clearStage, 0u);
    e.setEndStage();

    // A retry that ends in a failure costs nothing but counts a start.
    ASSERT_TRUE(e.setStartStage(72));
    e.incFailedCount();
    e.setFailedStage();
    e.setEndStage();

    ASSERT_TRUE(e.setStartStage(72));
    e.setCompletedStage(5);
    EXPECT_EQ(e.m_result.score, 55u);
    EXPECT_EQ(e.m_result.rank, 5u);
    EXPECT_EQ(e.m_result.prevHighScore, 30u);
    EXPECT_EQ(e.m_result.prevHighRank, 3u);
    e.setEndStage();

    ASSERT_TRUE(e.setStartStage(72));
    // This scores 10 + 50 - 59 = 1. The previous high it reports is the best so far, 55, and the
    // worse result does not replace it.
    e.setCompletedStage(59);
    EXPECT_EQ(e.m_result.prevHighScore, 55u);
    e.setEndStage();

    const CxGameEntity::StagePlay& play = e.m_stagePlays[72];
    // Four starts stand against three clears because the failed attempt counts as a start too.
    EXPECT_EQ(play.playCount, 4u);
    EXPECT_EQ(play.clearCount, 3u);
    EXPECT_EQ(play.highScore, 55u);
    EXPECT_EQ(play.highRank, 5u);
    // A world adds up the best score of each stage, so three clears of one stage give 55 and not
    // 30 + 55 + 1.
    EXPECT_EQ(e.m_worldPlays[0].score, 55u);
    EXPECT_EQ(e.m_worldPlays[0].star5, 1u);
    EXPECT_EQ(e.m_worldPlays[0].tryCount, 4u);
    EXPECT_EQ(e.m_total.clearedCount, 1u);
    EXPECT_EQ(e.m_result.score, 0xFFFFFFFFu);
}

TEST(GameEntityRules, RefusedStartsChangeNothing) {
    CxGameEntity e;
    EXPECT_FALSE(e.setStartStage(0)) << "no game running";
    EXPECT_FALSE(e.setStartVantoGame(0));
    EXPECT_FALSE(e.setStartVantoGame(3));
    EXPECT_EQ(e.m_gameKind, 0);
    ASSERT_TRUE(e.setStartVantoGame(kTour));
    // A refused kind leaves the running tour as it was.
    EXPECT_FALSE(e.setStartVantoGame(7));
    EXPECT_EQ(e.m_gameKind, kTour);
    // Cleared here so that a refused start which marks the data as changed would show up below.
    e.m_dirty = false;
    EXPECT_FALSE(e.setStartStage(1)) << "locked stage";
    EXPECT_FALSE(e.setStartStage(147));
    EXPECT_EQ(e.m_stagePlays[1].playCount, 0u);
    EXPECT_EQ(e.m_stageIndex, CxGameEntity::kNone);
    EXPECT_FALSE(e.m_dirty);
    // A completion of a locked stage records nothing.
    e.m_stageIndex = 5;
    // Stage and world are set by hand because setStartStage would refuse a locked stage.
    e.m_worldIndex = 0;
    e.setCompletedStage(0);
    EXPECT_EQ(e.m_stagePlays[5].clearCount, 0u);
    EXPECT_EQ(unlockedStages(e), std::set<unsigned>{0});
}

struct UnlockCase {
    unsigned stage;
    bool world0Cleared;
    // Holds only the stages opened by this clear, not those that were open before.
    std::set<unsigned> newlyUnlocked;
};

// In the first world a clear can open up to three stages ahead, as stage 3 does, but some early
// stages open just the next one. Stage 112 reaches 114, the first stage of the second world, and
// no further. In the second world a clear opens one stage ahead, or two once the first world is
// cleared; stage 146 has nothing after it.
TEST(GameEntityRules, TourClearUnlocksAheadAndStopsAtTutorials) {
    const UnlockCase cases[] = {
        {0, false, {1}},         {2, false, {3}},          {3, false, {4, 5, 6}},
        {112, false, {113, 114}}, {113, false, {114}},     {120, false, {121}},
        {120, true, {121, 122}}, {145, true, {146}},       {146, true, {}},
    };
    for (const UnlockCase& c : cases) {
        CxGameEntity e;
        if (c.world0Cleared) clearWorld0(e);
        e.m_stagePlays[c.stage].unlock = 1;
        // Taken after the set-up, so the stages opened by clearWorld0 do not count as gained.
        const std::set<unsigned> before = unlockedStages(e);
        ASSERT_TRUE(e.setStartVantoGame(kTour));
        clearOnTour(e, c.stage, 0);
        std::set<unsigned> gained;
        for (unsigned i : unlockedStages(e)) {
            if (!before.count(i)) gained.insert(i);
        }
        EXPECT_EQ(gained, c.newlyUnlocked) << "stage " << c.stage << (c.world0Cleared ? " (world 0 cleared)" : "");
    }
}

TEST(GameEntityRules, SecondWorldOpensAtFiftyClearsOfTheFirst) {
    CxGameEntity e;
    ASSERT_TRUE(e.setStartVantoGame(kTour));
    // Each clear opens the next stage, so the loop can play 0 to 48 without opening anything by
    // hand.
    for (unsigned i = 0; i < 49; ++i) clearOnTour(e, i, 0);
    EXPECT_EQ(e.m_worldPlays[0].clearedCount, 49u);
    EXPECT_FALSE(e.isUnlockWorld(1));
    EXPECT_FALSE(e.isUnlockStage(114));
    // The return value tells whether a world was opened; 49 clears are one too few.
    EXPECT_FALSE(e.unlockWorld());

    // The 50th clear opens the second world together with its first stage, 114, but not 115. The
    // completion does this itself, which is why unlockWorld then finds nothing to do.
    clearOnTour(e, 49, 0);
    EXPECT_TRUE(e.isUnlockWorld(1));
    EXPECT_TRUE(e.isUnlockStage(114));
    EXPECT_FALSE(e.isUnlockStage(115));
    EXPECT_FALSE(e.unlockWorld()) << "nothing left to open";
    EXPECT_FALSE(e.isClearedWorld(0));
    EXPECT_FALSE(e.isClearedWorld(2));
    EXPECT_FALSE(e.isFirstStart());
}

TEST(GameEntityRules, TourEndingNeedsTheWholeFirstWorld) {
    CxGameEntity e;
    ASSERT_TRUE(e.setStartVantoGame(kTour));
    clearWorld0(e);
    // Stage 100 loses its clear but stays unlocked, so it can be started and becomes the last one
    // missing.
    e.m_stagePlays[100].clearCount = 0;
    e.m_stagePlays[100].highRank = 0;
    ASSERT_TRUE(e.setStartStage(100));
    EXPECT_FALSE(e.isEnableEnding());
    e.setCompletedStage(0);
    // The ending is already available before setEndStage, while the completed stage is still the
    // current one.
    EXPECT_TRUE(e.isClearedWorld(0));
    EXPECT_TRUE(e.isEnableEnding());
    // Returns the index of the world whose ending was marked as shown, or -1 when there is none to
    // mark. Once marked, the ending is not offered again.
    EXPECT_EQ(e.setShownTourEnding(), 0);
    EXPECT_FALSE(e.isEnableEnding());
    EXPECT_EQ(e.m_worldPlays[0].shownEnding, 1u);

    e.setEndStage();
    e.m_stagePlays[120].unlock = 1;
    ASSERT_TRUE(e.setStartStage(120));
    EXPECT_EQ(e.setShownTourEnding(), -1) << "world 1 has no tour ending";
    EXPECT_EQ(e.m_worldPlays[1].shownEnding, 0u);
}

// The next stage follows from the current index alone. Locks are not looked at: 113 gives 114
// although this new model has only stage 0 open.
TEST(GameEntityRules, NextStageRunsOnAcrossWorldsAndEndsAtTheLast) {
    CxGameEntity e;
    EXPECT_EQ(e.getNextStage(), -1);
    e.m_stageIndex = 113;
    EXPECT_EQ(e.getNextStage(), 114);
    e.m_stageIndex = 145;
    EXPECT_EQ(e.getNextStage(), 146);
    e.m_stageIndex = 146;
    EXPECT_EQ(e.getNextStage(), -1);
}

TEST(GameEntityRules, DuraRunFromStartToGameOver) {
    CxGameEntity e;
    // Old records are put in by hand so that the test can see them copied when the run starts and
    // then matched or beaten.
    e.m_duraPlay.highClearStage = 1;
    e.m_duraPlay.highTotalScore = 9;
    e.m_duraPlay.highTotalRank = 5;
    ASSERT_TRUE(e.setStartVantoGame(kDura));
    e.resetDuraGame();

    // Stage 0 (par 1, five-star score 10) cleared with five stars: one own game more.
    ASSERT_TRUE(e.setStartStage(0));
    // This is a reference, so the checks below see each later change of the run.
    const CxGameEntity::DuraPlay& d = e.m_duraPlay;
    // playCount counts runs, while curTryCount counts stage starts within the run.
    EXPECT_EQ(d.playCount, 1u);
    EXPECT_EQ(d.curTryCount, 1u);
    EXPECT_EQ(d.curLeftOwnGame, 1u);
    EXPECT_EQ(d.preHighClearStage, 1u);
    EXPECT_EQ(d.preHighTotalScore, 9u);
    EXPECT_EQ(d.preHighTotalRank, 5u);
    // One grab scores 1 + 10 - 1 = 10 and gives rank 5, which raises the own games from 1 to 2.
    e.setCompletedStage(1);
    EXPECT_EQ(d.curLeftOwnGame, 2u);
    EXPECT_EQ(d.curClearStage, 1u);
    EXPECT_EQ(d.curTotalScore, 10u);
    EXPECT_EQ(e.m_result.clearStage, 1u);
    EXPECT_EQ(e.m_result.score, 10u);
    EXPECT_EQ(e.m_result.stageScore, 10u);
    EXPECT_EQ(e.m_result.rank, 5u);
    EXPECT_EQ(e.m_result.prevHighClearStage, 1u);
    EXPECT_EQ(e.m_result.prevHighScore, 9u);
    EXPECT_EQ(e.m_result.gainedOwnGame, 1u);
    EXPECT_EQ(d.highTotalScore, 10u);
    EXPECT_EQ(e.getRecordForRanking(6), 1);
    EXPECT_EQ(e.getRecordForRanking(7), 10);
    e.setEndStage();

    // Stage 1 failed once: the retry costs an own game.
    ASSERT_TRUE(e.setStartStage(1));
    EXPECT_EQ(d.curLeftOwnGame, 2u) << "going on after a clear is free";
    e.setFailedStage();
    e.setEndStage();
    EXPECT_TRUE(e.isRetryOnDuraGame());
    // Starting the same stage again after a failure takes one own game, 2 to 1. The try count is
    // now 3: stage 0 once and stage 1 twice.
    ASSERT_TRUE(e.setStartStage(1));
    EXPECT_EQ(d.curLeftOwnGame, 1u);
    EXPECT_EQ(d.curTryCount, 3u);
    // Stage 1 (par 4, five-star score 12) cleared with 16 grabs: score 0, rank 1, no own game.
    e.setCompletedStage(16);
    EXPECT_EQ(e.m_result.gainedOwnGame, 0u);
    EXPECT_EQ(e.m_result.rank, 1u);
    EXPECT_EQ(d.curClearStage, 2u);
    // The run adds up its ranks, 5 for stage 0 and 1 for stage 1. That also beats the old record
    // of 5.
    EXPECT_EQ(d.curTotalRank, 6u);
    EXPECT_EQ(d.highTotalRank, 6u);
    EXPECT_EQ(d.highClearStage, 2u);
    e.setEndStage();
    EXPECT_TRUE(e.isContinueDuraGame());

    // Stage 2 failed twice: the second retry is refused and the run is over.
    ASSERT_TRUE(e.setStartStage(2));
    e.setFailedStage();
    e.setEndStage();
    ASSERT_TRUE(e.setStartStage(2));
    // The last own game pays for this retry. A stage may still be played with none left; only
    // another retry is impossible.
    EXPECT_EQ(d.curLeftOwnGame, 0u);
    e.setFailedStage();
    e.setEndStage();
    // A copy this time, to show that the refused start leaves the try count alone.
    const CxGameEntity::DuraPlay before = d;
    EXPECT_FALSE(e.setStartStage(2));
    EXPECT_EQ(d.curTryCount, before.curTryCount);
    EXPECT_EQ(e.m_stageIndex, CxGameEntity::kNone);
    EXPECT_TRUE(e.isGameOverDuraGame());
    EXPECT_FALSE(e.isContinueDuraGame());

    // Leaving a finished run clears its current counters but keeps the number of runs and the
    // records.
    e.setEndVantoGame();
    EXPECT_EQ(e.m_gameKind, 0);
    EXPECT_EQ(d.curTryCount, 0u);
    EXPECT_EQ(d.curClearStage, 0u);
    EXPECT_EQ(d.curTotalScore, 0u);
    EXPECT_EQ(d.playCount, 1u);
    EXPECT_EQ(d.highClearStage, 2u);
    EXPECT_EQ(d.highTotalScore, 10u);
    // A Dura run leaves the tour records alone.
    EXPECT_EQ(e.m_stagePlays[0].playCount, 0u);
    EXPECT_EQ(e.m_stagePlays[0].clearCount, 0u);
    EXPECT_EQ(e.m_total.clearedCount, 0u);
}

TEST(GameEntityRules, DuraRunKeptWhenLeftWithOwnGamesAndEndsOnTheLastStage) {
    CxGameEntity e;
    ASSERT_TRUE(e.setStartVantoGame(kDura));
    ASSERT_TRUE(e.setStartStage(0));
    e.setCompletedStage(1);
    e.setEndStage();
    e.setEndVantoGame();
    EXPECT_EQ(e.m_duraPlay.curClearStage, 1u) << "a run with own games and a clear is kept";
    EXPECT_EQ(e.m_duraPlay.curLeftOwnGame, 2u);

    ASSERT_TRUE(e.setStartVantoGame(kDura));
    // Sets the run just before the last stage, so that 146 stages need not be played.
    e.m_duraPlay.curClearStage = 146;
    ASSERT_TRUE(e.setStartStage(146));
    EXPECT_EQ(e.m_worldIndex, 1);
    EXPECT_FALSE(e.isVisibleAdOnFailed());
    // In a Dura run the ending is available as soon as the last stage is being played, even before
    // it is completed.
    EXPECT_TRUE(e.isEnableEnding());
    EXPECT_TRUE(e.isContinueDuraGame());
    e.setCompletedStage(0);
    EXPECT_EQ(e.m_duraPlay.curClearStage, 147u);
    EXPECT_GT(e.m_duraPlay.curLeftOwnGame, 0u);
    // Own games are left, but 147 cleared stages leave no stage to go on with. For the same reason
    // setEndVantoGame wipes this run below, while it kept the one left after stage 0.
    EXPECT_FALSE(e.isContinueDuraGame()) << "a run past the last stage is finished";
    e.setEndStage();
    e.setEndVantoGame();
    EXPECT_EQ(e.m_duraPlay.curClearStage, 0u);
    EXPECT_EQ(e.m_duraPlay.curLeftOwnGame, 0u);
    EXPECT_EQ(e.m_duraPlay.highClearStage, 147u);
}

// Saving relies on the dirty mark, so each step that alters the run has to set it. Every case
// checks both sides: that the run really changed and that the mark was set.
TEST(GameEntityRules, EveryChangeOfTheRunMarksTheDataDirty) {
    struct Case {
        const char* what;
        // Brings the run to the point just before the tested change; whatever it marks as dirty is
        // cleared afterwards.
        void (*prepare)(CxGameEntity&);
        void (*change)(CxGameEntity&);
    };
    // Each prepared run is at stage 1 after clearing stage 0 with five stars (two own games).
    const Case cases[] = {
        {"the start of the next stage", [](CxGameEntity&) {}, [](CxGameEntity& e) { e.setStartStage(1); }},
        {"a failure", [](CxGameEntity& e) { e.setStartStage(1); }, [](CxGameEntity& e) { e.setFailedStage(); }},
        {"a retry spending an own game",
         [](CxGameEntity& e) { e.setStartStage(1); e.setFailedStage(); e.setEndStage(); },
         [](CxGameEntity& e) { e.setStartStage(1); }},
        {"leaving a run that is over",
         [](CxGameEntity& e) {
             // Going on after a clear is free, so stage 1 can be started with no own games left.
             // The failure then ends the run.
             e.m_duraPlay.curLeftOwnGame = 0;
             e.setStartStage(1);
             e.setFailedStage();
             e.setEndStage();
         },
         [](CxGameEntity& e) { e.setEndVantoGame(); }},
        {"starting anew", [](CxGameEntity&) {}, [](CxGameEntity& e) { e.resetDuraGame(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CxGameEntity e;
        ASSERT_TRUE(e.setStartVantoGame(kDura));
        ASSERT_TRUE(e.setStartStage(0));
        e.setCompletedStage(1);
        e.setEndStage();
        c.prepare(e);
        const CxGameEntity::DuraPlay before = e.m_duraPlay;
        // Cleared after the preparation, so only the tested change can set it again.
        e.m_dirty = false;
        c.change(e);
        // Compares the whole struct, so a difference in any of its fields counts as a change.
        EXPECT_NE(std::memcmp(&before, &e.m_duraPlay, sizeof before), 0) << "the run changed";
        EXPECT_TRUE(e.m_dirty);
    }
}

TEST(GameEntityRules, TheSelectedStageStaysInAnOpenWorld) {
    struct Case {
        // Counts the clear of stage 113 that the test plays itself, so one fewer is prepared by
        // hand.
        unsigned world0Clears;  // with stage 113, the last of world 0, cleared last
        bool world1Opens;
        int selected;
    };
    const Case cases[] = {{40, false, 113}, {49, false, 113}, {50, true, 114}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.world0Clears << " clears in world 0");
        CxGameEntity e;
        // For 50 clears this marks stages 0 to 48, which are 49, and the played stage 113 makes
        // the 50th.
        for (unsigned i = 0; i + 1 < c.world0Clears; ++i) markCleared(e, i, 3, 10);
        e.m_stagePlays[113].unlock = 1;
        // Brings the totals in line with the records written by hand before the tour starts.
        e.updateTotal(false);
        ASSERT_TRUE(e.setStartVantoGame(kTour));
        ASSERT_TRUE(e.setStartStage(113));
        e.setSelectedStage(113);
        e.setCompletedStage(1);
        ASSERT_EQ(e.getNextStage(), 114);
        // Stage 114 is unlocked in each case, but selecting it works only if its world is open
        // too. With 49 clears the selection stays on 113; with 50 it moves to 114.
        e.setSelectedStage(114);
        EXPECT_TRUE(e.isUnlockStage(114));
        EXPECT_EQ(e.isUnlockWorld(1), c.world1Opens);
        EXPECT_EQ(e.m_selectedStage, c.selected);
    }
}

// A record is handed out until it is marked as synced; after that the answer is 0 until a better
// value comes.
TEST(GameEntityRules, LeaderboardRecordsAreHandedOverOncePerChange) {
    CxGameEntity e;
    ASSERT_TRUE(e.setStartVantoGame(kTour));
    clearOnTour(e, 0, 5);  // stage 0: par 1, five-star score 10 → score 6
    EXPECT_EQ(e.getRecordForRanking(0), 6);
    EXPECT_EQ(e.getRecordForRanking(1), 0);
    EXPECT_EQ(e.getRecordForRanking(2), 6);
    EXPECT_EQ(e.getRecordForRanking(4), 0);
    EXPECT_EQ(e.getRecordForRanking2nd(0), 6);

    e.m_dirty = false;
    // The value passed in is not kept: the record is marked as synced and its stored value becomes
    // 0.
    EXPECT_TRUE(e.setSyncedRecordForRanking(0, 12345));
    EXPECT_TRUE(e.m_dirty);
    EXPECT_EQ(e.m_rankRecords[0].synced, 1u);
    EXPECT_EQ(e.m_rankRecords[0].value, 0u);
    EXPECT_EQ(e.getRecordForRanking(0), 0);
    // The rankings are numbered 0 to 7. Index 8 is refused, and reading it gives 0.
    EXPECT_FALSE(e.setSyncedRecordForRanking(8, 0));
    EXPECT_EQ(e.getRecordForRanking(8), 0);

    clearOnTour(e, 0, 5);  // no better score: nothing new to hand over
    EXPECT_EQ(e.getRecordForRanking(0), 0);
    clearOnTour(e, 0, 1);  // five stars, score 10
    EXPECT_EQ(e.getRecordForRanking(0), 10);
    EXPECT_EQ(e.getRecordForRanking(1), 1);
    EXPECT_EQ(e.getRecordForRanking(3), 1);
    EXPECT_EQ(e.getRecordForRanking2nd(1), 1);
    EXPECT_EQ(e.getRecordForRanking2nd(2), 0);

    for (unsigned b = 0; b < 8; ++b) e.setSyncedRecordForRanking(b, 0);
    // Offers the present bests again even though they were marked as synced. Zero values are left
    // out, so there is nothing to hand over for them.
    e.updateRankRecord();
    EXPECT_EQ(e.getRecordForRanking(0), 10);
    EXPECT_EQ(e.getRecordForRanking(3), 1);
    EXPECT_EQ(e.getRecordForRanking(4), 0) << "a zero value stays handed over";
    EXPECT_EQ(e.m_rankRecords[4].synced, 1u);
    e.resetRankRecordData();
    for (const CxGameEntity::CxRankRecord& r : e.m_rankRecords) {
        EXPECT_EQ(r.synced, 0u);
        EXPECT_EQ(r.value, 0u);
    }
}

TEST(GameEntityRules, TotalsNeverFall) {
    CxGameEntity e;
    markCleared(e, 4, 5, 16);
    markCleared(e, 5, 3, 7);
    markCleared(e, 120, 4, 30);
    // The first world gets 16 + 7 = 23 points and 5 + 3 = 8 stars; with the 30 points of stage 120
    // the overall score is 53. The result is true because totals rose.
    EXPECT_TRUE(e.updateTotal(false));
    EXPECT_EQ(e.m_worldPlays[0].score, 23u);
    EXPECT_EQ(e.m_worldPlays[0].stars, 8u);
    EXPECT_EQ(e.m_worldPlays[0].star5, 1u);
    EXPECT_EQ(e.m_worldPlays[1].clearedCount, 1u);
    EXPECT_EQ(e.m_worldPlays[1].unlocked, 1u) << "a cleared stage opens its world";
    EXPECT_EQ(e.m_total.score, 53u);
    EXPECT_EQ(e.m_total.clearedCount, 3u);
    EXPECT_EQ(e.getRecordForRanking(0), 0) << "no records without updateRecords";

    const CxGameEntity::WorldPlay world0 = e.m_worldPlays[0];
    const CxGameEntity::WorldPlay total = e.m_total;
    // Stage records are lowered by hand, so a plain new sum for the first world would be 1 instead
    // of 23.
    e.m_stagePlays[4].highScore = 1;
    e.m_stagePlays[4].highRank = 1;
    e.m_stagePlays[5] = CxGameEntity::StagePlay{e.m_stagePlays[5].stageId, 0, 0, 0, 0, 0};
    // Totals only move upwards, so nothing changes, the result is false, and no record is offered
    // although records were asked for.
    EXPECT_FALSE(e.updateTotal(true));
    EXPECT_EQ(e.m_worldPlays[0].score, world0.score);
    EXPECT_EQ(e.m_worldPlays[0].star5, world0.star5);
    EXPECT_EQ(e.m_worldPlays[0].stars, world0.stars);
    EXPECT_EQ(e.m_worldPlays[0].clearedCount, world0.clearedCount);
    EXPECT_EQ(e.m_worldPlays[0].tryCount, world0.tryCount);
    EXPECT_EQ(e.m_total.score, total.score);
    EXPECT_EQ(e.m_total.clearedCount, total.clearedCount);
    EXPECT_EQ(e.getRecordForRanking(0), 0);
}

TEST(GameEntityRules, ReviewPromptStates) {
    CxGameEntity e;
    EXPECT_FALSE(e.isNeedRequestReview());
    e.m_total.clearedCount = 8;
    // Starts are added up over the stages: 39 on stage 3 and 1 on stage 9 reach the 40 that are
    // needed.
    e.m_stagePlays[3].playCount = 39;
    EXPECT_FALSE(e.isNeedRequestReview()) << "39 starts";
    e.m_stagePlays[9].playCount = 1;
    EXPECT_TRUE(e.isNeedRequestReview());
    e.setRequestedReview();
    EXPECT_FALSE(e.isNeedRequestReview()) << "once per boot";
    // Another boot lifts the block that setRequestedReview put on the current one.
    e.incBootCount();
    EXPECT_TRUE(e.isNeedRequestReview());

    // The counter stops at 11 however often it is raised, and from there the prompt no longer
    // appears.
    for (int i = 0; i < 20; ++i) e.incRequestReview();
    EXPECT_EQ(e.m_requestReview, 11u);
    EXPECT_FALSE(e.isNeedRequestReview());

    e.setDeniedReview();
    // A denial moves the counter to 10010, far above the counting range. That value does not count
    // as shown, while the one set by setShownReview does and outlasts a later denial.
    EXPECT_EQ(e.m_requestReview, 10010u);
    EXPECT_FALSE(e.isShownReview());
    e.setShownReview();
    EXPECT_TRUE(e.isShownReview());
    e.setDeniedReview();
    EXPECT_EQ(e.m_requestReview, 10000u) << "denying after the store page keeps it";
    e.incRequestReview();
    EXPECT_EQ(e.m_requestReview, 10000u);
}

TEST(GameEntityRules, AdvertisementOnFailureEveryFifthFailureOnTour) {
    CxGameEntity e;
    ASSERT_TRUE(e.setStartVantoGame(kTour));
    // The index is the number of failures. Only 5 and 10 are true; 0 is a multiple of five as well
    // but shows nothing.
    const bool expected[] = {false, false, false, false, false, true, false, false, false, false, true, false};
    for (unsigned n = 0; n < sizeof(expected) / sizeof(expected[0]); ++n) {
        e.m_failedCount = n;
        EXPECT_EQ(e.isVisibleAdOnFailed(), expected[n]) << n << " failures";
    }
    ASSERT_TRUE(e.setStartVantoGame(kDura));
    e.m_failedCount = 5;
    EXPECT_FALSE(e.isVisibleAdOnFailed());
    e.resetFailedCount();
    EXPECT_EQ(e.m_failedCount, 0u);
}

TEST(GameEntityRules, AdvertisementOnResultSevenTimesInTen) {
    CxGameEntity e;
    ASSERT_TRUE(e.setStartVantoGame(kTour));
    e.m_total.clearedCount = 5;
    // A fixed seed makes the random draws the same in each run, so the test cannot fail by chance.
    srand48(7);
    // With 5 clears no draw may succeed; the chance begins at 6.
    for (int i = 0; i < 50; ++i) EXPECT_FALSE(e.isVisibleAdOnResult());
    e.m_total.clearedCount = 6;
    int shown = 0;
    for (int i = 0; i < 2000; ++i) shown += e.isVisibleAdOnResult() ? 1 : 0;
    // Seven in ten of 2000 is 1400. The limits lie 200 to either side, nearly ten standard
    // deviations of about 20, so they catch a wrong chance without being tight.
    EXPECT_GT(shown, 1200);
    EXPECT_LT(shown, 1600);
    ASSERT_TRUE(e.setStartVantoGame(kDura));
    for (int i = 0; i < 50; ++i) EXPECT_FALSE(e.isVisibleAdOnResult());
}

TEST(GameEntityRules, PassNeedsFourFailuresAndAnUnlockedNextStage) {
    CxGameEntity e;
    ASSERT_TRUE(e.setStartVantoGame(kTour));
    e.m_stagePlays[10].unlock = 1;
    ASSERT_TRUE(e.setStartStage(10));
    for (int i = 0; i < 4; ++i) e.incFailedCount();
    // Four failures are enough, but the next stage also has to be unlocked, as the pass leads
    // there.
    EXPECT_FALSE(e.isVisiblePass()) << "next stage locked";
    e.m_stagePlays[11].unlock = 1;
    EXPECT_TRUE(e.isVisiblePass());
    e.m_failedCount = 3;
    EXPECT_FALSE(e.isVisiblePass());
    e.m_failedCount = 40;
    // Even 40 failures do not help on the last stage, because there is no stage to pass on to.
    e.m_stageIndex = 146;
    EXPECT_FALSE(e.isVisiblePass()) << "no stage after the last";
}

TEST(GameEntityRules, SettingsMarkTheDataDirty) {
    CxGameEntity e;
    e.m_dirty = false;
    e.setEnabledSound(false);
    EXPECT_EQ(e.m_enabledSound, 0u);
    EXPECT_TRUE(e.m_dirty);
    e.m_dirty = false;
    e.setEnabledMusic(false);
    EXPECT_EQ(e.m_enabledMusic, 0u);
    EXPECT_TRUE(e.m_dirty);

    e.m_dirty = false;
    // No game is running, so the selection is ignored and the data stays unmarked.
    e.setSelectedStage(12);
    EXPECT_EQ(e.m_selectedStage, 0) << "only in tour";
    EXPECT_FALSE(e.m_dirty);
    ASSERT_TRUE(e.setStartVantoGame(kTour));
    e.setSelectedStage(12);
    EXPECT_EQ(e.m_selectedStage, 12);
    EXPECT_TRUE(e.m_dirty);
    e.m_dirty = false;
    // Selecting the same stage again changes nothing and so does not mark the data.
    e.setSelectedStage(12);
    EXPECT_FALSE(e.m_dirty);

    // The checks sit on both sides of each limit: 19 and 20 clears for the value mode, 7 and 8 for
    // the Dura game.
    e.m_total.clearedCount = 19;
    EXPECT_FALSE(e.isVisibleValueMode());
    e.m_total.clearedCount = 20;
    EXPECT_TRUE(e.isVisibleValueMode());
    e.m_total.clearedCount = 7;
    EXPECT_FALSE(e.isUnlockDuraGame());
    e.m_total.clearedCount = 8;
    EXPECT_TRUE(e.isUnlockDuraGame());

    e.m_protected = true;
    e.resetAllDataAndUnProtect();
    EXPECT_FALSE(e.m_protected);
    EXPECT_EQ(e.m_selectedStage, 0);
    EXPECT_EQ(e.m_gameKind, 0);
}

}  // namespace
