// zellrun-tool stages solve on heaps where every move that takes the most aliens out leaves the heap
// shaking, and the normal cartons fall once it has settled: the bot still finds a calmer move and
// clears the stage within touchPar + scoreOnStar5 grabs.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "stages/CxStageFactorySet.h"
#include "stages/CxStageMeta.h"
#include "support/RunCommand.h"

namespace {

struct ShakingHeap {
    unsigned stage;
    const char* heap;
};

void PrintTo(const ShakingHeap& h, std::ostream* os) {
    *os << "stage " << h.stage << " (" << h.heap << ")";
}

class ShakingHeapSolve : public ::testing::TestWithParam<ShakingHeap> {};

TEST_P(ShakingHeapSolve, IsClearedWithinTheGrabLimit) {
    const unsigned stage = GetParam().stage;
    const CxStageMeta* meta = CxStageFactorySet::getStageMeta(stage);
    ASSERT_NE(meta, nullptr);
    std::string out;
    const std::string command = std::string(ZELLRUN_TOOL) + " stages solve --stage " + std::to_string(stage);
    EXPECT_EQ(testsupport::runCommand(command, &out), 0) << out;
    const int id = CxStageFactorySet::getStageIdFromIndex(stage);
    const std::string head = "(id " + std::to_string(id) + "): cleared grabs ";
    const size_t line = out.find(head);
    ASSERT_NE(line, std::string::npos) << out;
    const int grabs = std::stoi(out.substr(line + head.size()));
    EXPECT_GE(grabs, 1) << out;
    EXPECT_LE(grabs, int(meta->touchPar + meta->scoreOnStar5)) << out;
    EXPECT_NE(out.find("1 passed, 0 failed"), std::string::npos) << out;
}

INSTANTIATE_TEST_SUITE_P(Stages, ShakingHeapSolve,
                         ::testing::Values(ShakingHeap{58, "a pyramid of aliens round one normal"},
                                           ShakingHeap{123, "a tower of aliens and normals in a hanging cage"}),
                         [](const ::testing::TestParamInfo<ShakingHeap>& info) {
                             return "Stage" + std::to_string(info.param.stage);
                         });

}  // namespace
