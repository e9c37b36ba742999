/*
 * Compares the built-in stage tables with values written out by hand: origins, pars, star scores
 * and the lists of cartons. A stage is reached either by its running index or by its id, which is
 * first turned into an index; the two numbers are not interchangeable. Carton lists end at a
 * record with class id 0 and set tables at an all-zero record, and the tests depend on both
 * endings. The checker's text of expected kinds is held against a count made here from the same
 * lists.
 */
#include "stages/CxStageMeta.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "kit/CxStageCheck.h"
#include "stages/CxStageFactorySet.h"
#include "stages/data/StageTables.h"

namespace {

// A gtest ASSERT cannot be used in a function that returns a value, so a missing stage is recorded
// as a failure and an empty record stands in for it. That record is static, which keeps the
// returned reference valid, and its null carton list reads as no cartons.
const CxStageMeta& metaOfId(uint32_t id) {
    const int index = CxStageFactorySet::getStageIndexFromId(id);
    EXPECT_GE(index, 0) << "stage id " << id;
    const CxStageMeta* meta = CxStageFactorySet::getStageMeta(static_cast<uint32_t>(index));
    EXPECT_NE(meta, nullptr) << "stage id " << id;
    static const CxStageMeta kNone = {};
    return meta ? *meta : kNone;
}

std::vector<CxStageCarton> cartonsOf(const CxStageMeta& meta) {
    std::vector<CxStageCarton> list;
    for (const CxStageCarton* c = meta.cartons; c && c->classId != 0; ++c) list.push_back(*c);
    return list;
}

// "count x class id" pairs in class order, as in the stage table: "1x1 6x3".
std::string kindsOf(const std::vector<CxStageCarton>& cartons) {
    // The map keeps the class ids in ascending order whatever order the list has. tellp is 0 until
    // something is written, so only later pairs get a space before them: classes 3, 1, 3 give "1x1
    // 2x3".
    std::map<uint32_t, int> counts;
    for (const CxStageCarton& c : cartons) ++counts[c.classId];
    std::ostringstream text;
    for (const auto& [classId, count] : counts) text << (text.tellp() > 0 ? " " : "") << count << "x" << classId;
    return text.str();
}

struct Row {
    uint32_t id;
    float originX, originY;
    uint32_t touchPar, scoreOnStar5;
};

TEST(CxStageMeta, RowsFromEverySetMatchTheStageTable) {
    // Divided by 1000, these ids give every set number that the last test looks up, 0 to 16 and
    // 990. The floats are compared exactly, so a table value has to round to the same float as the
    // literal here.
    const Row rows[] = {
        {0, 0.0f, -2.1f, 10, 50},        {9, 0.0f, -2.1f, 6, 20},          {1003, -0.05f, -1.43f, 7, 28},
        {1004, 0.05f, -1.43f, 2, 26},    {1005, -0.05f, -1.43f, 8, 20},    {2006, 0.0f, -1.46f, 6, 60},
        {3007, 0.0f, -3.4f, 24, 36},     {4004, 0.0f, -3.4f, 42, 58},      {5008, 0.0f, -2.5f, 22, 48},
        {5009, -0.4f, -2.5f, 11, 56},    {6005, -0.8f, -2.5f, 5, 30},      {6006, -0.8f, -2.7f, 3, 26},
        {7002, 0.0f, -2.18f, 15, 66},    {8000, 0.0f, -2.75f, 4, 34},      {8001, -0.1f, -2.75f, 5, 44},
        {8004, 0.0f, -2.75f, 10, 40},    {8005, 0.0f, -2.73f, 1, 36},      {9006, 0.0f, -2.63f, 26, 48},
        {9007, 0.0f, -1.83f, 2, 32},     {9009, 0.0f, -3.03f, 4, 46},      {10002, 0.0f, -3.0f, 5, 42},
        {10003, -0.1f, -3.0f, 8, 66},    {10004, 0.0f, -3.5f, 5, 70},      {10005, 0.0f, -3.3f, 1, 48},
        {11000, 0.0f, -2.1f, 3, 36},     {11001, 0.0f, -3.4f, 8, 52},      {11002, 0.0f, -3.0399f, 12, 70},
        {11003, 0.0f, -1.46f, 2, 56},    {12003, 0.0f, -2.04f, 4, 46},     {13004, 0.0f, -2.44f, 8, 52},
        {14004, -0.98f, -1.72f, 20, 74}, {15001, 0.0f, -2.82f, 4, 40},     {16001, 0.0f, -3.15f, 8, 68},
        {990001, 0.0f, -2.1f, 4, 12},    {990002, 0.0f, -1.46f, 1, 14},    {990006, 0.0f, -2.1f, 3, 22},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("stage id " + std::to_string(row.id));
        const CxStageMeta& meta = metaOfId(row.id);
        EXPECT_EQ(meta.originX, row.originX);
        EXPECT_EQ(meta.originY, row.originY);
        EXPECT_EQ(meta.touchPar, row.touchPar);
        EXPECT_EQ(meta.scoreOnStar5, row.scoreOnStar5);
        EXPECT_NE(meta.cartons, nullptr);
    }
}

TEST(CxStageMeta, TheFirstStageIsAPyramidOfTenAliens) {
    // This is index 0, not id 0: the row for id 0 above has a par of 10 and a star score of 50,
    // while this stage has 1 and 10.
    const CxStageMeta* meta = CxStageFactorySet::getStageMeta(0);
    ASSERT_NE(meta, nullptr);
    EXPECT_EQ(meta->originX, 0.0f);
    EXPECT_EQ(meta->originY, -2.1f);
    EXPECT_EQ(meta->touchPar, 1u);
    EXPECT_EQ(meta->scoreOnStar5, 10u);
    const std::vector<CxStageCarton> cartons = cartonsOf(*meta);
    // Listed from the top row down and left to right, one to four aliens a row. Rows are 0.72
    // apart and neighbours 0.8, and the order in the table has to match too.
    const float expected[][2] = {{0, 2.16f},    {-0.4f, 1.44f}, {0.4f, 1.44f}, {-0.8f, 0.72f}, {0, 0.72f},
                                 {0.8f, 0.72f}, {-1.2f, 0},     {-0.4f, 0},    {0.4f, 0},      {1.2f, 0}};
    ASSERT_EQ(cartons.size(), std::size(expected));
    for (size_t i = 0; i < cartons.size(); ++i) {
        EXPECT_EQ(cartons[i].classId, 3u) << i;
        EXPECT_EQ(cartons[i].x, expected[i][0]) << i;
        EXPECT_EQ(cartons[i].y, expected[i][1]) << i;
        EXPECT_EQ(cartons[i].angle, 0.0f) << i;
    }
}

TEST(CxStageMeta, TheOtherStagesGivenInFullHaveTheirLists) {
    {
        const std::vector<CxStageCarton> cartons = cartonsOf(metaOfId(990002));
        ASSERT_EQ(cartons.size(), 2u);
        EXPECT_EQ(cartons[0].classId, 1u);
        EXPECT_EQ(cartons[0].y, 0.72f);
        EXPECT_EQ(cartons[1].classId, 3u);
        EXPECT_EQ(cartons[1].y, 0.0f);
    }
    {
        const CxStageMeta& meta = metaOfId(8);
        EXPECT_EQ(CxStageFactorySet::getStageIndexFromId(8), 4);
        EXPECT_EQ(meta.touchPar, 3u);
        EXPECT_EQ(meta.scoreOnStar5, 16u);
        const std::vector<CxStageCarton> cartons = cartonsOf(meta);
        const float ys[] = {4.32f, 3.6f, 2.88f, 2.16f, 1.44f, 0.72f, 0.0f};
        ASSERT_EQ(cartons.size(), std::size(ys));
        for (size_t i = 0; i < cartons.size(); ++i) {
            EXPECT_EQ(cartons[i].classId, i == 0 ? 1u : 3u) << i;
            EXPECT_EQ(cartons[i].x, 0.0f) << i;
            EXPECT_EQ(cartons[i].y, ys[i]) << i;
        }
    }
    {
        const CxStageMeta& meta = metaOfId(990005);
        EXPECT_EQ(CxStageFactorySet::getStageIndexFromId(990005), 115);
        EXPECT_EQ(meta.originY, -2.1f);
        EXPECT_EQ(meta.touchPar, 3u);
        EXPECT_EQ(meta.scoreOnStar5, 20u);
        // A column of five comes first, then the bottom row of five, hence the 5 + i below. That
        // makes three of class 2 and 2 + 5 = 7 of class 7, the "3x2 7x7" expected for index 115 in
        // the next test.
        const std::vector<CxStageCarton> cartons = cartonsOf(meta);
        ASSERT_EQ(cartons.size(), 10u);
        const uint32_t column[] = {2, 7, 2, 7, 2};
        const float ys[] = {3.6f, 2.88f, 2.16f, 1.44f, 0.72f};
        for (size_t i = 0; i < 5; ++i) {
            EXPECT_EQ(cartons[i].classId, column[i]) << i;
            EXPECT_EQ(cartons[i].x, 0.0f) << i;
            EXPECT_EQ(cartons[i].y, ys[i]) << i;
        }
        const float xs[] = {-1.6f, -0.8f, 0.0f, 0.8f, 1.6f};
        for (size_t i = 0; i < 5; ++i) {
            EXPECT_EQ(cartons[5 + i].classId, 7u) << i;
            EXPECT_EQ(cartons[5 + i].x, xs[i]) << i;
            EXPECT_EQ(cartons[5 + i].y, 0.0f) << i;
        }
    }
}

TEST(CxStageMeta, TheCheckerExpectsTheCartonsOfEachStagesList) {
    // The checker counts the kinds of the stage's own list: every kind once, in class order.
    const struct {
        uint32_t index;
        const char* kinds;
    } cases[] = {
        {0, "10x3"},
        {1, "1x1 14x3"},
        {114, "4x1 2x3 5x4"},
        {115, "3x2 7x7"},
        {116, "3x1 5x3 17x8"},
        {146, "14x1 18x3 3x4 5x5"},
    };
    for (const auto& c : cases) EXPECT_EQ(CxStageCheck::expectedKinds(c.index), c.kinds) << "index " << c.index;
    // The stage count is the first index past the end, for which the checker has to give an empty
    // text.
    EXPECT_EQ(CxStageCheck::expectedKinds(CxStageFactorySet::getStageCount()), "");
    for (uint32_t index = 0; index < CxStageFactorySet::getStageCount(); ++index) {
        const CxStageMeta* meta = CxStageFactorySet::getStageMeta(index);
        ASSERT_NE(meta, nullptr) << index;
        EXPECT_EQ(CxStageCheck::expectedKinds(index), kindsOf(cartonsOf(*meta))) << "index " << index;
    }
}

TEST(CxStageMeta, EverySetTableEndsWithAnAllZeroRecord) {
    const uint32_t setIds[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 990};
    for (uint32_t setId : setIds) {
        const stagedata::SetTable* set = stagedata::findSetTable(setId);
        ASSERT_NE(set, nullptr) << setId;
        // Reading at `count` is within the array only because each table holds one closing record
        // more than it counts.
        const CxStageMeta& end = set->stages[set->count];
        EXPECT_EQ(end.cartons, nullptr) << setId;
        EXPECT_EQ(end.originX, 0.0f) << setId;
        EXPECT_EQ(end.originY, 0.0f) << setId;
        EXPECT_EQ(end.touchPar, 0u) << setId;
        EXPECT_EQ(end.scoreOnStar5, 0u) << setId;
        // The closing record is there but is not a stage, so meta gives null for it. For the last
        // real index it gives a pointer into the table itself, not to a copy.
        EXPECT_EQ(set->meta(set->count), nullptr) << setId;
        EXPECT_EQ(set->meta(set->count - 1), &set->stages[set->count - 1]) << setId;
    }
    // 17 and 989 lie right beside the known sets 16 and 990, so a lookup that settles for the
    // nearest set would show here.
    EXPECT_EQ(stagedata::findSetTable(17), nullptr);
    EXPECT_EQ(stagedata::findSetTable(989), nullptr);
}

}  // namespace
