// The host as a separate process: it starts the game through the application delegate with the
// desktop's platform bridge, goes on into a stage with --stage N, and ends every run with the
// background notice that saves the progress.
#include <gtest/gtest.h>

#include <string>

#include "progress/CxGameEntity.h"
#include "support/RunCommand.h"
#include "support/TempDir.h"

namespace {

// Nothing is quoted here: `args` goes after the program's path as plain text, so a path put into
// it must survive as one word. The return value is compared with the host's exit status, 0 for a
// finished run and 2 for refused arguments.
int runHost(const std::string& args, std::string* out) {
    return testsupport::runCommand(std::string(ZELLRUN_HOST) + " " + args, out);
}

// Stage 4's bottom alien (window pixel (320, 672)) grabbed at frame 10 and pulled to the left.
const char* const kPull =
    "zellrun-replay 1\nstage 4\nkind 1\nseed 7\nframe 640 1024\nevents\n"
    "10 down 320 672\n12 move 260 652\n14 move 140 612\n16 move 20 572\n17 up 20 572\n";

}  // namespace

TEST(HostRun, TheSplashLoadsTheSaveAndTheEndOfTheRunSavesIt) {
    testsupport::TempDir data;
    std::string out;
    ASSERT_EQ(runHost("--no-render --frames 20 --data-dir " + data.path(), &out), 0) << out;
    // The second run uses the same folder and has to count on from the first one's save. If the
    // save were not written at the end or not loaded at the start, the boot count would not reach
    // 2.
    ASSERT_EQ(runHost("--no-render --frames 20 --data-dir " + data.path(), &out), 0) << out;
    CxGameEntity saved;
    ASSERT_TRUE(saved.loadFile(data.file(CxGameEntity::getSaveFileName(0))));
    EXPECT_EQ(saved.m_bootCount, 2u);
}

TEST(HostRun, ThePlatformRequestsOfTheTitleAndTheStageShowAsLines) {
    testsupport::TempDir data;
    std::string out;
    ASSERT_EQ(runHost("--no-render --stage 4 --frames 60 --data-dir " + data.path(), &out), 0) << out;
    EXPECT_NE(out.find("[zellrun] leaderboard: send the records\n"), std::string::npos)
        << "the title sends the records: " << out;
    // Counts the places where `line` occurs. The newline is part of the searched text, so a longer
    // line with the same beginning does not count.
    const auto count = [&out](const std::string& line) {
        size_t n = 0;
        for (size_t at = out.find(line); at != std::string::npos; at = out.find(line, at + 1)) ++n;
        return n;
    };
    EXPECT_EQ(count("[zellrun] advertisement: banner\n"), 2u) << "the title's and the stage's: " << out;
}

TEST(HostRun, StageNOpensThatStageInATourAfterTheSplash) {
    testsupport::TempDir data;
    std::string out;
    ASSERT_EQ(runHost("--no-render --stage 4 --frames 60 --data-dir " + data.path(), &out), 0) << out;
    CxGameEntity saved;
    ASSERT_TRUE(saved.loadFile(data.file(CxGameEntity::getSaveFileName(0))));
    // The command line counts stages from 1 and the save from 0, so --stage 4 is entry 3.
    EXPECT_EQ(saved.getStagePlay(3)->unlock, 1u);
    EXPECT_EQ(saved.getStagePlay(3)->playCount, 1u);
}

TEST(HostRun, AStageOutsideTheCatalogueIsRefused) {
    std::string out;
    EXPECT_EQ(runHost("--no-render --stage 148 --frames 5", &out), 2);
    EXPECT_NE(out.find("there is no stage 148"), std::string::npos) << out;
}

TEST(HostRun, AReplaysPictureShowsTheFrameAskedFor) {
    testsupport::TempDir dir;
    const std::string replay = dir.write("pull.replay", kPull);
    std::string out;
    // The replay presses at frame 10 and lets go at frame 17. Stopping after 14 frames therefore
    // leaves the finger down and one grab open.
    ASSERT_EQ(runHost("--replay " + replay + " --frames 14 --screenshot " + dir.file("pull.png"), &out), 0) << out;
    // The blank after the 1 keeps a count such as 10 from matching.
    EXPECT_NE(out.find("unfinished grabs 1 "), std::string::npos) << "stopped while the alien is held: " << out;
    EXPECT_NE(out.find("screenshot of frame 14 written"), std::string::npos) << out;
    const std::string png = testsupport::readFile(dir.file("pull.png"));
    // A PNG file starts with eight signature bytes, of which the second to fourth spell "PNG". The
    // size check also keeps substr within the string.
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(png.substr(1, 3), "PNG");

    EXPECT_EQ(runHost("--replay " + replay + " --screenshot " + dir.file("none.png"), &out), 2) << out;
    EXPECT_NE(out.find("needs --frames N"), std::string::npos) << out;
}
