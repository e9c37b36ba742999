// zellrun-tool stages solve: the bot clears a small stage within its touchPar with whole-pixel input
// inside the window, the replay it writes plays back to the same clear on its own, a second run
// writes the very same replay, and the table holds the stage's row.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "play/CxReplay.h"
#include "support/RunCommand.h"
#include "support/TempDir.h"

namespace {

int runTool(const std::string& args, std::string* out) {
    return testsupport::runCommand(std::string(ZELLRUN_TOOL) + " " + args, out);
}

// Stage 2: one normal carton standing on one alien.
TEST(StageSolveToolTest, ClearsAStageWithinParAndItsReplayPlaysTheSame) {
    testsupport::TempDir dir;
    std::string out;
    ASSERT_EQ(runTool("stages solve --stage 2 --out " + dir.file("a") + " --table " + dir.file("table.md"), &out), 0)
        << out;
    const size_t line = out.find("stage   2 (id 990002): cleared grabs ");
    ASSERT_NE(line, std::string::npos) << out;
    int grabs = 0, par = 0;
    ASSERT_EQ(std::sscanf(out.c_str() + line, "stage 2 (id 990002): cleared grabs %d par %d", &grabs, &par), 2) << out;
    EXPECT_GE(grabs, 1);
    EXPECT_LE(grabs, par) << out;
    EXPECT_NE(out.find("1 passed, 0 failed"), std::string::npos) << out;

    const std::string replay = testsupport::readFile(dir.file("a/stage002.replay"));
    EXPECT_NE(replay.find("# expect cleared grabs " + std::to_string(grabs) + "\n"), std::string::npos) << replay;
    // The finger only ever lands and moves on whole pixels inside the 640 × 1024 window, in frame order.
    CxReplay parsed;
    std::string error;
    ASSERT_TRUE(CxReplay::readFile(dir.file("a/stage002.replay"), parsed, error)) << error;
    ASSERT_FALSE(parsed.events.empty());
    int frame = 0;
    for (const CxReplay::Event& e : parsed.events) {
        EXPECT_GE(e.frame, frame);
        frame = e.frame;
        EXPECT_EQ(e.x, std::round(e.x));
        EXPECT_EQ(e.y, std::round(e.y));
        EXPECT_TRUE(e.x >= 0 && e.x < 640 && e.y >= 0 && e.y < 1024) << e.x << ", " << e.y;
    }
    std::string played;
    EXPECT_EQ(runTool("replay " + dir.file("a/stage002.replay"), &played), 0) << played;
    EXPECT_NE(played.find("cleared grabs " + std::to_string(grabs) + " "), std::string::npos) << played;

    const std::string table = testsupport::readFile(dir.file("table.md"));
    EXPECT_NE(table.find("| stage | id | set | cartons | aliens | cleared | grabs |"), std::string::npos) << table;
    const size_t row = table.find("\n| 2 | 990002 | 990 | ");
    ASSERT_NE(row, std::string::npos) << table;
    int cartons = 0, aliens = 0, rowGrabs = 0;
    char cleared[8] = {};
    ASSERT_EQ(std::sscanf(table.c_str() + row, "\n| 2 | 990002 | 990 | %d | %d | %7s | %d |", &cartons, &aliens, cleared,
                          &rowGrabs),
              4)
        << table;
    EXPECT_GE(cartons, aliens);
    EXPECT_GE(aliens, 1);
    EXPECT_STREQ(cleared, "yes");
    EXPECT_EQ(rowGrabs, grabs);

    std::string again;
    ASSERT_EQ(runTool("stages solve --stage 2 --jobs 2 --out " + dir.file("b"), &again), 0) << again;
    EXPECT_EQ(testsupport::readFile(dir.file("b/stage002.replay")), replay);
}

TEST(StageSolveToolTest, BadJobCountsAreRefused) {
    for (const char* args : {"stages solve --jobs 0", "stages solve --jobs", "stages solve --jobs x"}) {
        std::string out;
        EXPECT_EQ(runTool(args, &out), 2) << args;
    }
}

}  // namespace
