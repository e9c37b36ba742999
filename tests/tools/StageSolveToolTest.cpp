// zellrun-tool stages solve: the bot clears a small stage within its touchPar with whole-pixel input
// inside the window, the replay it writes plays back to the same clear on its own, a second run
// writes the very same replay, and the table holds the stage's row. Ending the command, however it
// is ended, ends the processes that solve its stages.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "kit/CxReplay.h"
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

// The state letter of a process ('R', 'S', 'Z', ...) and its parent, from /proc; false when it is gone.
bool readProcess(pid_t pid, char& state, pid_t& parent) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line)) return false;
    // "pid (name) state parent ...": the name may hold anything, so read on after its last ')'.
    const size_t close = line.rfind(')');
    int ppid = 0;
    if (close == std::string::npos || std::sscanf(line.c_str() + close + 1, " %c %d", &state, &ppid) != 2) return false;
    parent = pid_t(ppid);
    return true;
}

bool isRunning(pid_t pid) {
    char state = 0;
    pid_t parent = 0;
    return readProcess(pid, state, parent) && state != 'Z';
}

std::vector<pid_t> runningChildrenOf(pid_t parent) {
    std::vector<pid_t> children;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        const std::string name = entry.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        char state = 0;
        pid_t ppid = 0;
        const pid_t pid = pid_t(std::stol(name));
        if (readProcess(pid, state, ppid) && ppid == parent && state != 'Z') children.push_back(pid);
    }
    return children;
}

// Polls `done` every 50 ms for up to `seconds`.
template <typename Done>
bool waitFor(Done done, int seconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
}

// Stage 58 takes the search far longer than the few seconds its worker is given to end.
TEST(StageSolveToolTest, EndingTheCommandEndsItsWorkers) {
    for (const int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal == SIGTERM ? "SIGTERM" : "SIGINT");
        const pid_t command = ::fork();
        ASSERT_GE(command, 0);
        if (command == 0) {
            // As from a terminal: Ctrl-C ends the command even when this test runs in the background.
            ::signal(SIGINT, SIG_DFL);
            std::freopen("/dev/null", "w", stdout);
            std::freopen("/dev/null", "w", stderr);
            ::execl(ZELLRUN_TOOL, ZELLRUN_TOOL, "stages", "solve", "--stage", "58", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        std::vector<pid_t> workers;
        const bool started = waitFor([&] { return (workers = runningChildrenOf(command)).size() == 1; }, 60);
        ::kill(command, signal);
        int status = 0;
        ::waitpid(command, &status, 0);
        EXPECT_TRUE(started) << workers.size() << " workers";
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << status;
        const bool ended = waitFor([&] {
            for (const pid_t worker : workers)
                if (isRunning(worker)) return false;
            return true;
        }, 5);
        EXPECT_TRUE(ended) << "a worker of the ended command still runs";
        for (const pid_t worker : workers)
            if (isRunning(worker)) ::kill(worker, SIGKILL);
    }
}

TEST(StageSolveToolTest, BadJobCountsAndFrameBudgetsAreRefused) {
    for (const char* args : {"stages solve --jobs 0", "stages solve --jobs", "stages solve --jobs x",
                             "stages solve --frames 0", "stages solve --frames -5", "stages solve --frames 1000000001"}) {
        std::string out;
        EXPECT_EQ(runTool(args, &out), 2) << args;
    }
}

}  // namespace
