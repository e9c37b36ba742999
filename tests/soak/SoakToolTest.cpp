// zellrun-tool soak: a short run of the monkey soak on the whole game. It runs as a separate process
// with LeakSanitizer on (in a sanitizer build), so the session's leaks fail it too.
#include <gtest/gtest.h>

#include <string>

#include "support/RunCommand.h"
#include "support/TempDir.h"

namespace {

int runTool(const std::string& args, std::string* out) {
    return testsupport::runCommand("ASAN_OPTIONS=detect_leaks=1 " + std::string(ZELLRUN_TOOL) + " " + args, out);
}

// The number after a summary line's name ("  stages cleared     4"); -1 when the line is missing.
int figure(const std::string& out, const std::string& name) {
    const size_t at = out.find("  " + name + " ");
    if (at == std::string::npos) return -1;
    return std::stoi(out.substr(out.find_first_not_of(' ', at + 2 + name.size())));
}

TEST(SoakToolTest, TwoSimulatedMinutesOfRandomPlayBreakNoInvariantAndLeakNothing) {
    testsupport::TempDir data;
    std::string out;
    // A seed whose run brings stages to their outcome within the two minutes. Where the monkey's taps
    // lead turns on every button's place and size, so a new layout may take a run elsewhere (seed 1
    // spends these minutes on the title's pages since the result and pause boxes got narrower).
    EXPECT_EQ(runTool("soak --minutes 2 --seed 4 --data-dir " + data.path(), &out), 0) << out;
    EXPECT_EQ(out.find("LeakSanitizer"), std::string::npos) << out;
    EXPECT_EQ(figure(out, "violations"), 0) << out;
    // The run really played: stages entered and brought to an outcome, the progress saved.
    EXPECT_GE(figure(out, "stages entered"), 2) << out;
    EXPECT_GE(figure(out, "stages cleared") + figure(out, "stages failed"), 1) << out;
    EXPECT_GE(figure(out, "saves written"), 1) << out;
}

TEST(SoakToolTest, BadArgumentsAreRefusedWithTheReason) {
    const struct {
        const char* args;
        const char* reason;
    } cases[] = {
        {"soak --minutes 0", "--minutes takes a whole number from 1 to 1440"},
        {"soak --minutes ten", "--minutes takes a whole number from 1 to 1440"},
        {"soak --seed -3", "--seed takes a whole number from 0 to 4294967295"},
        {"soak --lang fr", "--lang takes en or ja"},
        {"soak --speed 2", "unknown option '--speed'"},
        {"soak --minutes", "'--minutes' needs a value"},
    };
    for (const auto& c : cases) {
        std::string out;
        EXPECT_EQ(runTool(c.args, &out), 2) << c.args;
        EXPECT_NE(out.find(c.reason), std::string::npos) << c.args << "\n" << out;
    }
    testsupport::TempDir data;
    std::string out;
    EXPECT_EQ(runTool("soak --content " + data.path() + " --data-dir " + data.path(), &out), 1);
    EXPECT_NE(out.find("is not a content pack"), std::string::npos) << out;
}

}  // namespace
