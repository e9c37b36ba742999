/*
 * Checks the catalogue that turns a stage's place in the play order into its id and back, then the
 * tutorial flags and score sums that use the same index. An id is the set number times 1000 plus a
 * sub-index, so 6009 is sub-index 9 of set 6. Indices 0 to 113 belong to world 0 and 114 to 146 to
 * world 1. The lookups are static and need no setup, so the tests can run in any order.
 */
#include "stages/CxStageFactorySet.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "stages/CxStageWorld.h"

namespace {

TEST(CxStageFactorySet, CountsAllStages) {
    EXPECT_EQ(CxStageFactorySet::getStageCount(), 147u);
}

TEST(CxStageFactorySet, IdsAndIndicesRoundTripOverTheWholeCatalogue) {
    std::set<int> ids;
    for (uint32_t index = 0; index < CxStageFactorySet::getStageCount(); ++index) {
        const int id = CxStageFactorySet::getStageIdFromIndex(index);
        // Stops at a failed lookup, because -1 cast to unsigned below would ask for id 4294967295.
        ASSERT_GE(id, 0) << "index " << index;
        // `insert` gives false in `second` when the id was there already, which catches two
        // indices sharing one stage.
        EXPECT_TRUE(ids.insert(id).second) << "stage id " << id << " appears twice";
        EXPECT_EQ(CxStageFactorySet::getStageIndexFromId(static_cast<uint32_t>(id)), static_cast<int>(index));
    }
}

TEST(CxStageFactorySet, GivesTheIdsOfThePlayOrder) {
    EXPECT_EQ(CxStageFactorySet::getStageIdFromIndex(0), 990000);
    EXPECT_EQ(CxStageFactorySet::getStageIdFromIndex(3), 990003);
    // Ids don't rise with the index: after the four tutorials the play order goes on with id 8,
    // and id 0 comes as late as index 72.
    EXPECT_EQ(CxStageFactorySet::getStageIdFromIndex(4), 8);
    EXPECT_EQ(CxStageFactorySet::getStageIdFromIndex(19), 6009);
    EXPECT_EQ(CxStageFactorySet::getStageIdFromIndex(72), 0);
    EXPECT_EQ(CxStageFactorySet::getStageIdFromIndex(74), 7000);
    EXPECT_EQ(CxStageFactorySet::getStageIdFromIndex(113), 10004);
    EXPECT_EQ(CxStageFactorySet::getStageIdFromIndex(114), 990004);
    EXPECT_EQ(CxStageFactorySet::getStageIdFromIndex(117), 12000);
    EXPECT_EQ(CxStageFactorySet::getStageIdFromIndex(146), 14004);
}

TEST(CxStageFactorySet, EverySetHoldsItsStagesOnce) {
    // Sets 0 to 10 have ten stages, 11 four, 12 six, 13 to 16 five, the tutorials seven.
    std::map<int, std::set<int>> subIndicesBySet;
    for (uint32_t index = 0; index < CxStageFactorySet::getStageCount(); ++index) {
        const int id = CxStageFactorySet::getStageIdFromIndex(index);
        // 990004 splits into set 990 and sub-index 4.
        subIndicesBySet[id / 1000].insert(id % 1000);
    }
    // The sizes add up to 11 x 10 + 4 + 6 + 4 x 5 + 7 = 147, the whole catalogue.
    const std::map<int, int> counts = {{0, 10},  {1, 10},  {2, 10},  {3, 10},  {4, 10}, {5, 10},
                                       {6, 10},  {7, 10},  {8, 10},  {9, 10},  {10, 10}, {11, 4},
                                       {12, 6},  {13, 5},  {14, 5},  {15, 5},  {16, 5}, {990, 7}};
    ASSERT_EQ(subIndicesBySet.size(), counts.size());
    for (const auto& [setId, count] : counts) {
        const std::set<int>& subs = subIndicesBySet[setId];
        // A set that is missing would be created empty by the `[]` above; stopping here keeps
        // `begin` and `rbegin` from being read on it.
        ASSERT_EQ(static_cast<int>(subs.size()), count) << "set " << setId;
        EXPECT_EQ(*subs.begin(), 0) << "set " << setId;
        // Distinct sub-indices that start at 0, end at count - 1 and number count leave no room
        // for a gap.
        EXPECT_EQ(*subs.rbegin(), count - 1) << "set " << setId;
    }
}

TEST(CxStageFactorySet, UnknownIndicesAndIdsGiveTheFailureValues) {
    EXPECT_EQ(CxStageFactorySet::getStageIdFromIndex(147), -1);
    // This is what a failed lookup's -1 becomes as an unsigned value, so passing a failure on
    // gives a failure again.
    EXPECT_EQ(CxStageFactorySet::getStageIdFromIndex(0xFFFFFFFFu), -1);
    // Ten must not spill over into set 1, whose ids start at 1000.
    EXPECT_EQ(CxStageFactorySet::getStageIndexFromId(10), -1);  // set 0 has no sub-index 10
    EXPECT_EQ(CxStageFactorySet::getStageIndexFromId(1010), -1);
    EXPECT_EQ(CxStageFactorySet::getStageIndexFromId(11004), -1);  // set 11 has four stages
    EXPECT_EQ(CxStageFactorySet::getStageIndexFromId(17000), -1);
    EXPECT_EQ(CxStageFactorySet::getStageIndexFromId(990007), -1);
    EXPECT_EQ(CxStageFactorySet::getStageIndexFromId(0xFFFFFFFFu), -1);
    EXPECT_EQ(CxStageFactorySet::getStageMeta(147), nullptr);
    EXPECT_EQ(CxStageFactorySet::getStageMeta(0xFFFFFFFFu), nullptr);
    EXPECT_FALSE(CxStageFactorySet::isTutorialStage(147));
    EXPECT_FALSE(CxStageFactorySet::isTutorialStage(0xFFFFFFFFu));
}

TEST(CxStageFactorySet, KnowsTheTutorialsByIndex) {
    for (uint32_t index = 0; index < CxStageFactorySet::getStageCount(); ++index) {
        const bool tutorial = index <= 3 || (index >= 114 && index <= 116);
        EXPECT_EQ(CxStageFactorySet::isTutorialStage(index), tutorial) << "index " << index;
        // The flag and the id must agree in both directions: set 990 holds tutorials and nothing
        // else does.
        EXPECT_EQ(CxStageFactorySet::getStageIdFromIndex(index) / 1000 == 990, tutorial) << "index " << index;
    }
    EXPECT_EQ(CxStageFactorySet::getStageIndexFromId(990000), 0);
    EXPECT_EQ(CxStageFactorySet::getStageIndexFromId(990003), 3);
    EXPECT_EQ(CxStageFactorySet::getStageIndexFromId(990004), 114);
    EXPECT_EQ(CxStageFactorySet::getStageIndexFromId(990006), 116);
}

TEST(CxStageFactorySet, SumsTheFiveStarScores) {
    EXPECT_EQ(CxStageFactorySet::getTotalScoreOnStar5(0, 113), 4062u);
    EXPECT_EQ(CxStageFactorySet::getTotalScoreOnStar5(114, 146), 1428u);
    // The two worlds above add up to it: 4062 + 1428 = 5490.
    EXPECT_EQ(CxStageFactorySet::getTotalScoreOnStar5(0, 146), 5490u);
    EXPECT_EQ(CxStageFactorySet::getTotalScoreOnStar5(5, 9), 80u);  // 12 + 16 + 16 + 16 + 20
    // Both ends of the range are included, so equal indices give that one stage's score.
    EXPECT_EQ(CxStageFactorySet::getTotalScoreOnStar5(0, 0), 10u);
    EXPECT_EQ(CxStageFactorySet::getTotalScoreOnStar5(146, 146), 74u);
    // A reversed range gives 0, and so does one that runs past index 146; the stages that do exist
    // are not summed in part.
    EXPECT_EQ(CxStageFactorySet::getTotalScoreOnStar5(5, 4), 0u);
    EXPECT_EQ(CxStageFactorySet::getTotalScoreOnStar5(0, 147), 0u);
    EXPECT_EQ(CxStageFactorySet::getTotalScoreOnStar5(147, 147), 0u);
}

TEST(CxStageFactorySet, TheWorldTotalsAddUpToTheGame) {
    const CxStageWorldMeta total = CxStageWorld::getMetaTotal();
    uint32_t sum = 0;
    for (uint32_t world = 0; world < CxStageWorld::getWorldCount(); ++world) {
        const CxStageWorldMeta* meta = CxStageWorld::getMeta(world);
        ASSERT_NE(meta, nullptr);
        sum += CxStageFactorySet::getTotalScoreOnStar5(meta->firstIndex, meta->lastIndex);
    }
    // The sums agree when the worlds cover the total range without overlap or gap; a stage counted
    // twice or left out would shift the result by its score.
    EXPECT_EQ(sum, CxStageFactorySet::getTotalScoreOnStar5(total.firstIndex, total.lastIndex));
}

}  // namespace
