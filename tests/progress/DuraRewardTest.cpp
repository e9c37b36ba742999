// What a clear in an endurance run gives for each rank: the stage score, the rank, and an own game
// for five stars only.
#include <gtest/gtest.h>

#include "progress/CxGameEntity.h"
#include "stages/CxStageFactorySet.h"

namespace {

struct RewardCase {
    unsigned grabs;  // on stage 0: par 1, five-star score 10
    unsigned rank;
    unsigned stageScore;
    bool gainsOwnGame;
};

// The score is 1 + 10 - grabs, cut off at 0, so 4 grabs give 7 and 12 give 0. Rank 5 needs 10 or
// more; the next limits lie at three quarters, half and a quarter of that, so 8 is rank 4, 7 rank
// 3, 4 rank 2 and 2 rank 1.
const RewardCase kRewards[] = {
    {0, 5, 11, true},  {1, 5, 10, true},  {2, 4, 9, false}, {3, 4, 8, false},  {4, 3, 7, false},
    {6, 3, 5, false},  {7, 2, 4, false},  {8, 2, 3, false}, {9, 1, 2, false},  {11, 1, 0, false},
    {12, 1, 0, false},
};

TEST(DuraReward, EveryRankGivesItsScoreAndOnlyFiveStarsAnOwnGame) {
    const CxStageMeta* meta = CxStageFactorySet::getStageMeta(0);
    ASSERT_NE(meta, nullptr);
    // The table is worked out from these two values and would be wrong for a stage with others.
    ASSERT_EQ(meta->touchPar, 1u);
    ASSERT_EQ(meta->scoreOnStar5, 10u);
    bool ranksSeen[6] = {};
    for (const RewardCase& c : kRewards) {
        SCOPED_TRACE(::testing::Message() << c.grabs << " grabs, rank " << c.rank);
        // Each row needs a new model, so that the run starts with one own game and empty totals.
        CxGameEntity e;
        ASSERT_TRUE(e.setStartVantoGame(CxGameEntity::kGameKindDura));
        ASSERT_TRUE(e.setStartStage(0));
        ASSERT_EQ(e.m_duraPlay.curLeftOwnGame, 1u);
        e.setCompletedStage(c.grabs);
        EXPECT_EQ(e.m_result.rank, c.rank);
        EXPECT_EQ(e.m_result.stageScore, c.stageScore);
        EXPECT_EQ(e.m_duraPlay.curTotalRank, c.rank);
        EXPECT_EQ(e.m_duraPlay.curTotalScore, c.stageScore);
        EXPECT_EQ(e.m_result.gainedOwnGame, c.gainsOwnGame ? 1u : 0u);
        EXPECT_EQ(e.m_duraPlay.curLeftOwnGame, c.gainsOwnGame ? 2u : 1u);
        ranksSeen[c.rank] = true;
    }
    // Keeps a later edit of the table from dropping a rank unnoticed.
    for (unsigned rank = 1; rank <= 5; ++rank) EXPECT_TRUE(ranksSeen[rank]) << "rank " << rank << " has a case";
}

}  // namespace
