// zellrun-tool screens, run as a separate process: its screen list, its usage errors and a short
// audit's summary and exit code.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "support/RunCommand.h"
#include "support/TempDir.h"

namespace {

struct RunResult {
    int exitCode;
    std::string out;  // stdout and stderr together
};

// Runs the tool's screens command with args pasted into one command line, so spaces separate the
// arguments. The exit code starts at -1 and is replaced by what runCommand returns.
RunResult runTool(const std::string& args) {
    RunResult r{-1, {}};
    r.exitCode = testsupport::runCommand(std::string(ZELLRUN_TOOL) + " screens " + args, &r.out);
    return r;
}

TEST(ScreensTool, ListsEveryScreenOfTheAudit) {
    const RunResult r = runTool("list");
    EXPECT_EQ(r.exitCode, 0) << r.out;
    // The newline in each entry pins the end of the name, so a longer name that merely starts with
    // "title" does not count as a match.
    for (const char* name : {"title\n", "credits\n", "question-quit\n", "backup-no-slots\n", "lens-top-left\n",
                             "result-5-stars\n", "failed-dura-game-over\n", "pause-dura\n", "ending-dura\n",
                             "howto-stage-001\n", "stage-001\n", "stage-147\n"}) {
        EXPECT_NE(r.out.find(name), std::string::npos) << name;
    }
    // Stage 147 must be listed and 148 must not, which fixes the end of the stage range.
    EXPECT_EQ(r.out.find("stage-148\n"), std::string::npos);
}

TEST(ScreensTool, RefusesBadCommandLines) {
    testsupport::TempDir dir;
    const std::string badList = dir.path() + "accepted.txt";
    // Four bars give five fields, one short of the six the tool expects. The temporary stream is
    // destroyed at the end of this statement, so the line is flushed before the tool reads the
    // file.
    std::ofstream(badList) << "credits | * | * | contrast | label\n";
    // Each pair holds the arguments and a piece of the message they must produce. Every case must
    // also exit with 2, so a change to the wording or to the code shows up here.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "which command?"},
        {"inspect", "unknown command 'inspect'"},
        {"audit --lang fr", "unknown language 'fr'"},
        {"audit --size 640", "bad window size '640'"},
        {"audit --size 0x1024", "bad window size '0x1024'"},
        {"audit --colour red", "unknown option '--colour'"},
        {"audit --out", "'--out' needs a value"},
        {"audit --screen nothing-like-it --out " + dir.path() + "out", "no screen of the table matches"},
        {"audit --accepted " + badList, "line 1: 5 fields, not 6"},
        {"audit --accepted " + dir.path() + "missing.txt", "cannot read the accepted list"},
    };
    for (const auto& [args, message] : cases) {
        const RunResult r = runTool(args);
        EXPECT_EQ(r.exitCode, 2) << args << "\n" << r.out;
        EXPECT_NE(r.out.find(message), std::string::npos) << args << "\n" << r.out;
    }
}

TEST(ScreensTool, AuditsTheScreensAskedForAndSumsThemUp) {
    testsupport::TempDir dir;
    const RunResult r = runTool("audit --quiet --lang en --size 640x1024 --screen title-howto --out " + dir.path());
    // This check has to precede the exit code check, so that a machine without an offscreen
    // context skips the test instead of failing it.
    if (r.out.find("no offscreen GL context") != std::string::npos) GTEST_SKIP() << r.out;
    EXPECT_EQ(r.exitCode, 0) << r.out;
    EXPECT_NE(r.out.find("1 screens, 0 findings"), std::string::npos) << r.out;
    // The audit writes a text file named after language and size, whose lines say which screen
    // sits in which cell. With one screen selected, its first line must name row 1, column 1.
    std::ifstream names(dir.path() + "sheet-en-640x1024.txt");
    std::string line;
    ASSERT_TRUE(std::getline(names, line));
    EXPECT_EQ(line, "row 1 column 1: title-howto");
}

}  // namespace
