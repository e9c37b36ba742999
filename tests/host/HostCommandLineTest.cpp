// The host's command line as a separate process: malformed numbers and paths, and replay paths that
// name no replay file, are refused at once with an exit code and a message; the same mistake gets the
// same answer from the host as from zellrun-tool. Every run is capped by `timeout`, so a run that
// blocks or runs on fails instead of stalling the suite.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <ostream>
#include <string>
#include <vector>

#include "kit/CxReplay.h"
#include "support/RunCommand.h"
#include "support/TempDir.h"

namespace {

const char* const kTimeout = "timeout 60 ";
const char* const kHeader = "zellrun-replay 1\nstage 4\nkind 1\nseed 7\nframe 640 1024\nevents\n";

int run(const char* program, const std::string& args, std::string* out) {
    return testsupport::runCommand(kTimeout + std::string(program) + " " + args, out);
}

struct CommandCase {
    std::string args;
    int exitCode;
    std::string message;  // found in the output
};

std::ostream& operator<<(std::ostream& out, const CommandCase& c) {
    return out << "zellrun " << c.args;
}

TEST(HostCommandLine, BadValuesAndReplayPathsAreRefusedAtOnce) {
    testsupport::TempDir dir;
    const std::string fifo = dir.file("fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string intMax = dir.write("int-max.replay", kHeader + std::string("2147483647 down 320 672\n"));
    const std::string pull = dir.write("pull.replay", kHeader + std::string("10 down 320 672\n17 up 20 572\n"));
    const std::string number = " takes a whole number from 1 to 1000000000, not ";
    const std::vector<CommandCase> cases = {
        {"--help", 0, "usage: zellrun [options]"},
        {"--no-render --frames '5 '", 2, "--frames" + number + "'5 '"},
        {"--no-render --frames 1e3", 2, "--frames" + number + "'1e3'"},
        {"--no-render --stage abc", 2, "--stage" + number + "'abc'"},
        {"--no-render --stage ''", 2, "--stage" + number + "''"},
        {"--no-render --lose-context-at-frame -1", 2, "--lose-context-at-frame" + number + "'-1'"},
        {"--no-render --size ' 540x960'", 2, "--size needs a size WxH"},
        {"--no-render --size +540x960", 2, "--size needs a size WxH"},
        {"--no-render --content ''", 2, "--content needs a path"},
        {"--replay " + dir.path(), 1, dir.path() + " is a folder, not a file"},
        {"--replay /dev/zero", 1, "/dev/zero is not a regular file"},
        {"--replay " + fifo, 1, fifo + " is not a regular file"},
        {"--replay " + intMax, 1, "line 7: bad frame number '2147483647'"},
        {"--replay " + pull + " --frames " + std::to_string(CxReplay::kMaxFrame + 1) + " --screenshot " +
             dir.file("x.png"),
         2, "a replay's screenshot takes --frames up to " + std::to_string(CxReplay::kMaxFrame)},
    };
    for (const CommandCase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c));
        std::string out;
        EXPECT_EQ(run(ZELLRUN_HOST, c.args, &out), c.exitCode) << out;
        EXPECT_NE(out.find(c.message), std::string::npos) << out;
    }
}

// One mistake, one answer: the host and the tool say the same after their own names.
TEST(HostCommandLine, TheHostAndTheToolAnswerAMistakeAlike) {
    testsupport::TempDir dir;
    struct Pair {
        std::string host;
        std::string tool;
        std::string hostPrefix;
        std::string toolPrefix;
    };
    const Pair pairs[] = {
        {"--replay " + dir.path(), "replay " + dir.path(), "zellrun: ", "replay: "},
        {"--replay /dev/zero", "replay /dev/zero", "zellrun: ", "replay: "},
        {"--replay " + dir.file("none"), "replay " + dir.file("none"), "zellrun: ", "replay: "},
        {"--no-render --content ''", "stages check --content ''", "zellrun: ", "stages check: "},
    };
    for (const Pair& p : pairs) {
        SCOPED_TRACE(p.host);
        std::string hostOut, toolOut;
        run(ZELLRUN_HOST, p.host, &hostOut);
        run(ZELLRUN_TOOL, p.tool, &toolOut);
        const std::string hostLine = hostOut.substr(0, hostOut.find('\n'));
        const std::string toolLine = toolOut.substr(0, toolOut.find('\n'));
        ASSERT_EQ(hostLine.rfind(p.hostPrefix, 0), 0u) << hostOut;
        ASSERT_EQ(toolLine.rfind(p.toolPrefix, 0), 0u) << toolOut;
        EXPECT_EQ(hostLine.substr(p.hostPrefix.size()), toolLine.substr(p.toolPrefix.size()));
    }
}

}  // namespace
