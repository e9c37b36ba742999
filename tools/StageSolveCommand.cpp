// zellrun-tool stages solve [--stage N] [--out DIR] [--content DIR]: plays every stage (or one) with
// the search bot through the game's touch path and prints per stage whether it was cleared, the
// grabs used against the stage's allowances and the stars; then "N passed, M failed". A stage passes
// when it is cleared within touchPar + scoreOnStar5 grabs. With --out the input of every cleared stage
// is written there as a replay file, stageNNN.replay by stage index.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "stages/CxStageFactorySet.h"
#include "stages/CxStageMeta.h"
#include "tools/StageSolve.h"
#include "tools/ToolCommands.h"

namespace {

int usage() {
    std::fprintf(stderr, "usage: zellrun-tool stages solve [--stage N] [--out DIR] [--content DIR]\n");
    return 2;
}

std::string defaultContentDir() {
    if (const char* dir = std::getenv("ZELLRUN_CONTENT_DIR")) return dir;
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? "content" : (self.parent_path().parent_path() / "content").string();
}

// OUT/stageNNN.replay: the winning replay, after two comment lines that name the stage and the
// outcome the replay test expects ("# expect cleared grabs 4").
bool writeReplay(const std::string& out, unsigned stage, const stagesolve::Solution& solution, std::string& error) {
    char name[32];
    std::snprintf(name, sizeof name, "/stage%03u.replay", stage);
    const std::string path = out + name;
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << "# stage " << stage << " (id " << CxStageFactorySet::getStageIdFromIndex(stage)
         << "), played by zellrun-tool stages solve\n";
    file << "# expect cleared grabs " << solution.grabs << "\n";
    file << solution.replay.toText();
    file.close();
    if (!file) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace

int runStageSolveCommand(const ToolArgs& args) {
    long only = -1;
    std::string out;
    std::string content = defaultContentDir();
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--stage" && i + 1 < args.size()) {
            only = std::strtol(args[++i].c_str(), nullptr, 10);
        } else if (args[i] == "--out" && i + 1 < args.size()) {
            out = args[++i];
        } else if (args[i] == "--content" && i + 1 < args.size()) {
            content = args[++i];
        } else {
            return usage();
        }
    }
    if (content.back() != '/') content += '/';
    const unsigned count = CxStageFactorySet::getStageCount();
    if (only >= long(count)) return usage();
    if (!out.empty()) std::filesystem::create_directories(out);

    int passed = 0, failed = 0;
    for (unsigned stage = 0; stage < count; ++stage) {
        if (only >= 0 && long(stage) != only) continue;
        const CxStageMeta* meta = CxStageFactorySet::getStageMeta(stage);
        const auto begin = std::chrono::steady_clock::now();
        stagesolve::Solution solution;
        std::string error;
        const bool ran = meta && stagesolve::solveStage(stage, content, solution, error);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        if (!ran) {
            std::printf("stage %3u: error: %s\n", stage, meta ? error.c_str() : "no stage meta");
            ++failed;
            continue;
        }
        const unsigned par = meta->touchPar;
        const unsigned limit = meta->touchPar + meta->scoreOnStar5;
        const bool pass = solution.cleared && solution.grabs <= int(limit);
        std::printf("stage %3u (id %u): %s grabs %d par %u par+star5 %u stars %u frames %ld time %.1f s\n", stage,
                    CxStageFactorySet::getStageIdFromIndex(stage), solution.cleared ? "cleared" : "not cleared",
                    solution.grabs, par, limit, solution.stars, solution.frames, seconds);
        std::fflush(stdout);
        pass ? ++passed : ++failed;
        if (!out.empty() && solution.cleared && !writeReplay(out, stage, solution, error)) {
            std::fprintf(stderr, "stages solve: %s\n", error.c_str());
            return 1;
        }
    }
    std::printf("%d passed, %d failed\n", passed, failed);
    return failed == 0 ? 0 : 1;
}
