// zellrun-tool soak --minutes M --seed S [--lang en|ja] [--content DIR] [--data-dir DIR]: plays the
// whole game with random input for M simulated minutes (English unless --lang ja) and checks the
// invariants as it goes (see SoakRun.h). Exit 0 when no invariant was broken, 1 when one was (or the
// game did not start), 2 on bad arguments.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "engine/WholeNumber.h"
#include "kit/SoakRun.h"
#include "tools/ToolCommands.h"
#include "tools/ToolContent.h"

namespace {

// The longest soak, a day of simulated play.
constexpr uint64_t kMaxMinutes = 24 * 60;

// Returns the bad-arguments exit code, so a caller can print the usage and leave in one statement.
int usage() {
    std::fprintf(stderr,
                 "usage: zellrun-tool soak [--minutes M] [--seed S] [--lang en|ja] [--content DIR] [--data-dir DIR]\n"
                 "  M simulated minutes (default 1), S the input generator's seed (default 1), the\n"
                 "  language English unless --lang ja;\n"
                 "  without --data-dir the save files go to a fresh folder, removed after a clean run\n");
    return 2;
}

// Creates the folder as well as naming it. mkdtemp replaces the X's in place, which is why it gets
// the string's own writable buffer. An empty result means failure, and runSoakCommand tests for
// it.
std::string makeTempDataDir() {
    std::error_code ec;
    std::string pattern = (std::filesystem::temp_directory_path(ec) / "zellrun-soak-XXXXXX").string();
    if (ec || !::mkdtemp(pattern.data())) return "";
    return pattern;
}

}  // namespace

// Reads the options in name and value pairs, settles the data directory, runs the soak and turns
// its violation count into the exit code. Option errors return before any folder is made.
int runSoakCommand(const ToolArgs& args) {
    SoakOptions options;
    options.contentDir = toolContentDir();
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Every option takes a value, so a last word without one is refused before its name is
        // even looked at; that is why the message covers both a missing value and a stray word.
        if (i + 1 >= args.size()) {
            std::fprintf(stderr, "zellrun-tool soak: '%s' needs a value or is not an option\n", a.c_str());
            return usage();
        }
        // Steps over the value, so the next turn of the loop starts at an option name.
        const std::string& value = args[++i];
        uint64_t number = 0;
        std::string error;
        if (a == "--minutes") {
            // The range is checked before the narrowing below: at most 1440 minutes, which fits an
            // int.
            if (!engine::parseWholeNumber(value, 1, kMaxMinutes, number)) {
                std::fprintf(stderr, "zellrun-tool soak: %s\n",
                             engine::wholeNumberMistake(a, value, 1, kMaxMinutes).c_str());
                return 2;
            }
            options.minutes = int(number);
        } else if (a == "--seed") {
            // Zero is a valid seed, and the upper bound lets the value fit uint32_t without being
            // cut.
            if (!engine::parseWholeNumber(value, 0, UINT32_MAX, number)) {
                std::fprintf(stderr, "zellrun-tool soak: %s\n",
                             engine::wholeNumberMistake(a, value, 0, UINT32_MAX).c_str());
                return 2;
            }
            options.seed = uint32_t(number);
        } else if (a == "--content") {
            if (!contentDirOption(value, options.contentDir, error)) {
                std::fprintf(stderr, "zellrun-tool soak: %s\n", error.c_str());
                return 2;
            }
        } else if (a == "--data-dir") {
            // An empty path means "not given" further down, so accepting one here would quietly
            // send the saves to a temporary folder.
            if (value.empty()) {
                std::fprintf(stderr, "zellrun-tool soak: --data-dir needs a path\n");
                return 2;
            }
            options.dataDir = value;
        } else if (a == "--lang") {
            if (value != "en" && value != "ja") {
                std::fprintf(stderr, "zellrun-tool soak: --lang takes en or ja, not '%s'\n", value.c_str());
                return 2;
            }
            options.japanese = value == "ja";
        } else {
            std::fprintf(stderr, "zellrun-tool soak: unknown option '%s'\n", a.c_str());
            return usage();
        }
    }
    // Remembered before dataDir is filled in, because afterwards a temporary folder looks the same
    // as one the user named, and only the temporary one may be deleted at the end.
    const bool tempData = options.dataDir.empty();
    if (tempData) options.dataDir = makeTempDataDir();
    std::error_code ec;
    // A directory that already exists is not an error here, so --data-dir may name an existing
    // one.
    std::filesystem::create_directories(options.dataDir, ec);
    if (options.dataDir.empty() || ec) {
        std::fprintf(stderr, "zellrun-tool soak: cannot make the data directory %s\n", options.dataDir.c_str());
        return 1;
    }

    SoakSummary s;
    std::string error;
    // False means the run itself failed; broken invariants are counted in the summary instead and
    // still get printed.
    if (!runSoak(options, s, error)) {
        std::fprintf(stderr, "zellrun-tool soak: %s\n", error.c_str());
        return 1;
    }
    std::printf("soak summary (seed %u)\n", unsigned(options.seed));
    std::printf("  simulated minutes  %d (%d frames)\n", options.minutes, s.frames);
    std::printf("  scenes entered     %d\n", s.scenesEntered);
    std::printf("  stages entered     %d\n", s.stagesEntered);
    std::printf("  stages cleared     %d\n", s.stagesCleared);
    std::printf("  stages failed      %d\n", s.stagesFailed);
    std::printf("  progress replaced  %d\n", s.progressReplaced);
    std::printf("  saves written      %d\n", s.savesWritten);
    std::printf("  engine reports     %d\n", s.engineReports);
    std::printf("  violations         %d\n", s.violations);
    // A folder given with --data-dir is never removed. A temporary one stays when something was
    // violated, so its save files can be examined.
    if (tempData && s.violations == 0) {
        std::filesystem::remove_all(options.dataDir, ec);
    } else if (tempData) {
        std::printf("  save files kept in %s\n", options.dataDir.c_str());
    }
    return s.violations == 0 ? 0 : 1;
}
