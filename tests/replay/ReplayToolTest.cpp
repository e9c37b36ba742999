// zellrun-tool replay and stages check, run as separate processes: exit codes, the outcome line,
// the line number of a damaged replay, the summary of a checked stage.
#include <gtest/gtest.h>

#include <string>

#include "support/RunCommand.h"
#include "support/TempDir.h"

namespace {

int runTool(const std::string& args, std::string* out) {
    return testsupport::runCommand(std::string(ZELLRUN_TOOL) + " " + args, out);
}

const char* const kThrow =
    "zellrun-replay 1\nstage 4\nkind 1\nseed 7\nframe 640 1024\nevents\n"
    "10 down 320 672\n12 move 260 652\n14 move 140 612\n16 move 20 572\n17 up 20 572\n";

TEST(ReplayToolTest, PlaysAReplayAndPrintsItsOutcome) {
    testsupport::TempDir dir;
    const std::string path = dir.write("throw.replay", kThrow);
    std::string out;
    EXPECT_EQ(runTool("replay " + path, &out), 0) << out;
    EXPECT_NE(out.find(" grabs 1 score "), std::string::npos) << out;
    EXPECT_EQ(out.find("unfinished"), std::string::npos) << out;
}

TEST(ReplayToolTest, ADamagedReplayExitsOneWithItsLine) {
    testsupport::TempDir dir;
    const std::string path = dir.write("bad.replay", std::string(kThrow) + "18 lift 20 572\n");
    std::string out;
    EXPECT_EQ(runTool("replay " + path, &out), 1) << out;
    EXPECT_NE(out.find("line 12: unknown event kind 'lift'"), std::string::npos) << out;
    out.clear();
    // A missing path gives exit code 2, kept apart from the 1 of a replay that was found but
    // refused.
    EXPECT_EQ(runTool("replay", &out), 2) << out;
}

TEST(ReplayToolTest, AGoodStagePassesTheStageCheck) {
    std::string out;
    EXPECT_EQ(runTool("stages check --stage 4", &out), 0) << out;
    // The index asked for and the stage's id are different numbers, so the summary is checked for
    // both, 4 and 8.
    EXPECT_NE(out.find("stage 4 (id 8): ok, 7 cartons\n"), std::string::npos) << out;
    EXPECT_NE(out.find("1 passed, 0 failed\n"), std::string::npos) << out;
    out.clear();
    // Stage indexes end at 146, so 147 is one too many and gives exit code 2 instead of a failed
    // check.
    EXPECT_EQ(runTool("stages check --stage 147", &out), 2) << out;
}

}  // namespace
