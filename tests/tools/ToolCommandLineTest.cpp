// zellrun-tool's command lines, run as separate processes: help, malformed numbers, empty or wrong
// paths and files that are no replay are each refused at once with an exit code and a message that
// says what is wrong, before any work starts. Every run is capped by `timeout`, so a command that
// blocks or runs on fails instead of stalling the suite.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "ccx/CCxUserDefault.h"
#include "kit/CxReplay.h"
#include "support/RunCommand.h"
#include "support/TempDir.h"

namespace {

// Far longer than any of these needs; a command still running then is a fault.
const char* const kTimeout = "timeout 60 ";

// The arguments are one piece of shell text, so quotes in a case are removed before the tool sees
// them: `--stage ''` passes an empty value and `--jobs '5 '` one with a trailing blank. When the
// time runs out, `timeout` ends the command and exits with 124, which matches none of the codes
// expected here (0, 1 or 2).
int runTool(const std::string& args, std::string* out) {
    return testsupport::runCommand(kTimeout + std::string(ZELLRUN_TOOL) + " " + args, out);
}

const char* const kHeader = "zellrun-replay 1\nstage 4\nkind 1\nseed 7\nframe 640 1024\nevents\n";

struct CommandCase {
    std::string args;
    int exitCode;
    std::string message;  // found in the output
};

// googletest finds this operator when it prints a case, so a failure's trace shows the command
// line to repeat by hand instead of the bytes of the struct.
std::ostream& operator<<(std::ostream& out, const CommandCase& c) {
    return out << "zellrun-tool " << c.args;
}

// Runs the cases in order, each in its own process. The checks are EXPECTs, so a wrong answer in
// one row does not keep the later rows from running.
void expectAnswers(const std::vector<CommandCase>& cases) {
    for (const CommandCase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c));
        std::string out;
        EXPECT_EQ(runTool(c.args, &out), c.exitCode) << out;
        EXPECT_NE(out.find(c.message), std::string::npos) << out;
        // The solver's summary has the form "1 passed, 0 failed". Finding that word means stages
        // were run before the refusal, even if the exit code and message are right.
        EXPECT_EQ(out.find("passed"), std::string::npos) << "no stage may have run: " << out;
    }
}

TEST(ToolCommandLine, HelpPrintsTheUsage) {
    // No arguments at all print the same usage as --help, so the exit code alone tells the two
    // apart: 0 when help was asked for, 2 when the command is lacking.
    expectAnswers({
        {"--help", 0, "usage: zellrun-tool COMMAND"},
        {"-h", 0, "  stages solve [--stage INDEX]"},
        {"", 2, "usage: zellrun-tool COMMAND"},
        {"--version", 2, "unknown command '--version'"},
    });
}

TEST(ToolCommandLine, MalformedNumbersAreRefused) {
    // The 147 stages are counted from 0, so 146 is the last index and 147 the first one refused.
    // Each row adds the value as it must be quoted back.
    const std::string stage = "--stage takes a whole number from 0 to 146, not ";
    // 1e3 and 3.5 start with digits, so a parser that stops at the first other character would
    // take them for 1 and 3. ' 4' and '5 ' do the same for blanks at either end. 4294967296 is
    // 2^32, which would wrap to seed 0 in 32 bits.
    expectAnswers({
        {"stages solve --stage abc", 2, stage + "'abc'"},
        {"stages solve --stage ''", 2, stage + "''"},
        {"stages solve --stage 1e3", 2, stage + "'1e3'"},
        {"stages solve --stage 3.5", 2, stage + "'3.5'"},
        {"stages solve --stage -1", 2, stage + "'-1'"},
        {"stages solve --stage 147", 2, stage + "'147'"},
        {"stages check --stage -1", 2, stage + "'-1'"},
        {"stages check --stage ' 4'", 2, stage + "' 4'"},
        {"stages solve --jobs '5 '", 2, "--jobs takes a whole number from 1 to 64, not '5 '"},
        {"stages solve --jobs 1e3", 2, "--jobs takes a whole number from 1 to 64, not '1e3'"},
        {"stages solve --jobs 65", 2, "--jobs takes a whole number from 1 to 64, not '65'"},
        {"soak --minutes 0", 2, "--minutes takes a whole number from 1 to 1440, not '0'"},
        {"soak --seed 4294967296", 2, "--seed takes a whole number from 0 to 4294967295, not '4294967296'"},
    });
}

TEST(ToolCommandLine, EmptyAndWrongPathsAreRefusedBeforeAnyWork) {
    testsupport::TempDir dir;
    // An existing regular file serves both as the replay argument, so that the empty --content is
    // what gets refused, and as the wrong kind of path where a folder is wanted.
    const std::string file = dir.write("file", "x");
    // These are faults of the command line and exit with 2. For --table it is the parent folder
    // that has to exist: /nonexistent/x is refused because of /nonexistent.
    expectAnswers({
        {"replay " + file + " --content ''", 2, "replay: --content needs a path"},
        {"stages check --content ''", 2, "stages check: --content needs a path"},
        {"stages solve --content ''", 2, "stages solve: --content needs a path"},
        {"soak --content ''", 2, "soak: --content needs a path"},
        {"stages check --content " + file, 2, "--content takes a folder; " + file + " is none"},
        {"soak --data-dir ''", 2, "soak: --data-dir needs a path"},
        {"stages solve --stage 2 --out " + file, 2, "--out: " + file + " is a file, not a folder"},
        {"stages solve --stage 2 --out ''", 2, "--out needs a path"},
        {"stages solve --stage 2 --table /nonexistent/x", 2, "--table: there is no folder /nonexistent"},
        {"stages solve --stage 2 --table " + dir.path(), 2, "is a folder, not a file"},
        {"stages compare --root ''", 2, "stages compare: --root needs a path"},
    });
}

// The command lines are well formed here and the file is at fault, so the exit code is 1, not 2.
TEST(ToolCommandLine, WhatIsNoPlayableReplayIsRefusedAtOnce) {
    testsupport::TempDir dir;
    const std::string fifo = dir.file("fifo");
    // Opening a FIFO for reading normally blocks until a writer comes, and none ever does here, so
    // the kind of file has to be checked before it is opened that way.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // The newlines alone fill the limit, so the header's length is what takes the file over it.
    const std::string big = dir.write("big.replay", kHeader + std::string(CxReplay::kMaxFileBytes, '\n'));
    // 2147483647 is the largest 32-bit int, where adding one would overflow. The 2000000000 below
    // still leaves room and is refused too, so the accepted range ends well before the type's.
    const std::string intMax = dir.write("int-max.replay", kHeader + std::string("2147483647 down 320 672\n"));
    const std::string twoBillion = dir.write("2e9.replay", kHeader + std::string("2000000000 back 0 0\n"));
    expectAnswers({
        {"replay " + dir.path(), 1, dir.path() + " is a folder, not a file"},
        {"replay /dev/zero", 1, "/dev/zero is not a regular file"},
        {"replay " + fifo, 1, fifo + " is not a regular file"},
        {"replay " + big, 1, " is larger than " + std::to_string(CxReplay::kMaxFileBytes) + " bytes"},
        {"replay " + dir.file("missing"), 1, "cannot read " + dir.file("missing") + ": no such file"},
        {"replay " + intMax, 1, "line 7: bad frame number '2147483647'"},
        {"replay " + twoBillion, 1, "line 7: bad frame number '2000000000'"},
    });
}

TEST(ToolCommandLine, WhatIsNoSaveFileIsToldSo) {
    testsupport::TempDir dir;
    const std::string fifo = dir.file("fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // One byte over the limit, the smallest size that must be refused.
    const std::string big = dir.write("big.xml", std::string(ccx::CCxUserDefault::kMaxFileBytes + 1, ' '));
    expectAnswers({
        {"save verify " + dir.path(), 1, "save: " + dir.path() + " is a folder, not a file"},
        {"save dump /dev/zero", 1, "save: /dev/zero is not a regular file"},
        {"save verify " + fifo, 1, "save: " + fifo + " is not a regular file"},
        {"save verify " + big, 1, "save: " + big + " is larger than " +
                                      std::to_string(ccx::CCxUserDefault::kMaxFileBytes) + " bytes"},
        {"save verify " + dir.file("absent.xml"), 1, "cannot read " + dir.file("absent.xml") + ": no such file"},
    });
}

// A copy of the content pack made of links to its files, with one file replaced by a FIFO without a
// writer or by a link to a device that never ends: the check names it at once instead of blocking.
TEST(ToolCommandLine, APackFileThatIsNoRegularFileIsNamedAtOnce) {
    namespace fs = std::filesystem;
    const char* pack = std::getenv("ZELLRUN_CONTENT_DIR");
    ASSERT_NE(pack, nullptr) << "ZELLRUN_CONTENT_DIR names the content pack";
    enum class Stand { Fifo, EndlessDevice };
    struct Case {
        const char* file;
        Stand stand;
        std::string message;
    };
    const Case cases[] = {
        {"manifest", Stand::Fifo, "/manifest is not a regular file"},
        {"common.plist", Stand::Fifo, "unreadable atlas "},
        {"common.png", Stand::Fifo, "missing page common.png of common.plist"},
        {"font_01.fnt", Stand::Fifo, "unreadable font "},
        {"bparticle09.png", Stand::EndlessDevice, "missing texture bparticle09.png"},
        {"se_hit03.mp3", Stand::Fifo, "missing sound se_hit03.mp3"},
        {"string.xml", Stand::EndlessDevice, "string.xml is not a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        testsupport::TempDir copy;
        // The iterator does not descend, so the top folder (the empty path) and fonts are walked
        // one after the other. Files in other subfolders are not linked.
        for (const fs::path& dir : {fs::path(), fs::path("fonts")}) {
            const fs::path to = fs::path(copy.path()) / dir;
            fs::create_directories(to);
            for (const fs::directory_entry& e : fs::directory_iterator(fs::path(pack) / dir)) {
                // A link's relative target is resolved from the link's own folder, so
                // ZELLRUN_CONTENT_DIR has to be an absolute path for these links to work.
                if (e.is_regular_file()) fs::create_symlink(e.path(), to / e.path().filename());
            }
        }
        const std::string replaced = copy.file(c.file);
        // This removes the link and leaves the pack's own file alone. It returns false if nothing
        // was there, so a case naming a file the pack lacks stops here.
        ASSERT_TRUE(fs::remove(replaced));
        if (c.stand == Stand::Fifo) {
            ASSERT_EQ(::mkfifo(replaced.c_str(), 0600), 0);
        } else {
            fs::create_symlink("/dev/zero", replaced);
        }
        expectAnswers({{"content check " + copy.path(), 1, c.message}});
    }
}

}  // namespace
