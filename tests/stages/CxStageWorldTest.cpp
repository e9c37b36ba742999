/*
 * Pins how the play order of stage indices is divided into two worlds, and checks that the world
 * records, the lookup from index to world and the stage list agree on the borders. World 0 runs
 * from index 0 to 113 and world 1 from 114 to 146, both ends included. A number beyond those
 * ranges yields null or -1 instead of being clamped.
 */
#include "stages/CxStageWorld.h"

#include <gtest/gtest.h>

#include "stages/CxStageFactorySet.h"

namespace {

TEST(CxStageWorld, HasTwoWorldsCoveringThePlayOrder) {
    EXPECT_EQ(CxStageWorld::getWorldCount(), 2u);
    const CxStageWorldMeta* world0 = CxStageWorld::getMeta(0);
    const CxStageWorldMeta* world1 = CxStageWorld::getMeta(1);
    ASSERT_NE(world0, nullptr);
    ASSERT_NE(world1, nullptr);
    EXPECT_EQ(world0->firstIndex, 0u);
    EXPECT_EQ(world0->lastIndex, 113u);
    EXPECT_EQ(world1->firstIndex, 114u);
    EXPECT_EQ(world1->lastIndex, 146u);
    EXPECT_EQ(CxStageWorld::getMeta(2), nullptr);
    EXPECT_EQ(CxStageWorld::getMeta(0xFFFFFFFFu), nullptr);

    const CxStageWorldMeta total = CxStageWorld::getMetaTotal();
    EXPECT_EQ(total.firstIndex, 0u);
    EXPECT_EQ(total.lastIndex, CxStageFactorySet::getStageCount() - 1);
}

TEST(CxStageWorld, GivesTheWorldOfEveryIndex) {
    for (uint32_t index = 0; index <= 113; ++index) EXPECT_EQ(CxStageWorld::getWorldIndex(index), 0) << index;
    for (uint32_t index = 114; index <= 146; ++index) EXPECT_EQ(CxStageWorld::getWorldIndex(index), 1) << index;
    EXPECT_EQ(CxStageWorld::getWorldIndex(147), -1);
    EXPECT_EQ(CxStageWorld::getWorldIndex(0xFFFFFFFFu), -1);
}

TEST(CxStageWorld, EachWorldStartsWithItsTutorials) {
    // World 0: 990000-990003, then sets 0 to 10; world 1: 990004-990006, then sets 11 to 16.
    for (uint32_t index = 0; index < CxStageFactorySet::getStageCount(); ++index) {
        // A stage id is the set number times 1000 plus the place in the set, so 10003 gives set
        // 10. Set 990 holds the tutorials of both worlds, so it is skipped here.
        const int set = CxStageFactorySet::getStageIdFromIndex(index) / 1000;
        if (set == 990) continue;
        if (CxStageWorld::getWorldIndex(index) == 0) {
            EXPECT_LE(set, 10) << "index " << index;
        } else {
            EXPECT_GE(set, 11) << "index " << index;
        }
    }
    EXPECT_TRUE(CxStageFactorySet::isTutorialStage(CxStageWorld::getMeta(0)->firstIndex));
    EXPECT_TRUE(CxStageFactorySet::isTutorialStage(CxStageWorld::getMeta(1)->firstIndex));
}

}  // namespace
