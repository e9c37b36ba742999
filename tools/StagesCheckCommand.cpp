// zellrun-tool stages check [--stage INDEX] [--content DIR]: builds every stage (or the one at the
// play-order index) through its set's factory into a game layer, settles it and plays it 10 s without
// a touch, and checks it (CxStageCheck). One line per stage on stdout, the faults on stderr, then
// "N passed, M failed". Exit 1 when a stage fails.
#include <cstdio>
#include <string>

#include "engine/Diagnostics.h"
#include "engine/FileUtils.h"
#include "engine/HeadlessHost.h"
#include "engine/WholeNumber.h"
#include "kit/CxStageCheck.h"
#include "stages/CxStageFactorySet.h"
#include "tools/ToolCommands.h"
#include "tools/ToolContent.h"

namespace {

int usage() {
    std::fprintf(stderr, "usage: zellrun-tool stages check [--stage INDEX] [--content DIR]\n");
    return 2;
}

}  // namespace

int runStagesCheckCommand(const ToolArgs& args) {
    long only = -1;
    std::string content = toolContentDir();
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--stage" && i + 1 < args.size()) {
            const uint64_t last = CxStageFactorySet::getStageCount() - 1;
            uint64_t index = 0;
            if (!engine::parseWholeNumber(args[++i], 0, last, index)) {
                std::fprintf(stderr, "stages check: %s\n",
                             engine::wholeNumberMistake("--stage", args[i], 0, last).c_str());
                return 2;
            }
            only = long(index);
        } else if (args[i] == "--content" && i + 1 < args.size()) {
            std::string error;
            if (!contentDirOption(args[++i], content, error)) {
                std::fprintf(stderr, "stages check: %s\n", error.c_str());
                return 2;
            }
        } else {
            return usage();
        }
    }
    engine::setDiagnosticHandler([](const std::string& m) { std::fprintf(stderr, "stages check: %s\n", m.c_str()); });
    engine::FileUtils::getInstance()->setSearchPaths({content});

    engine::HeadlessHost host(engine::Size(CxStageCheck::kWindowWidth, CxStageCheck::kWindowHeight));
    int passed = 0, failed = 0;
    for (uint32_t index = 0; index < CxStageFactorySet::getStageCount(); ++index) {
        if (only >= 0 && long(index) != only) continue;
        const CxStageCheck::Report r = CxStageCheck::check(host, index);
        std::string line = "stage " + std::to_string(index) + " (id " + std::to_string(r.stageId) + "): " +
                           (r.faults.empty() ? "ok" : "FAILED") + ", " + std::to_string(r.cartons) + " cartons";
        if (CxStageCheck::isOverfull(r.stageId))
            line += ", overfull: " + std::to_string(r.aliensLostSettling) + " aliens lost while settling";
        if (!r.faults.empty()) line += ", " + std::to_string(r.faults.size()) + " faults";
        std::printf("%s\n", line.c_str());
        std::fflush(stdout);
        for (const std::string& fault : r.faults)
            std::fprintf(stderr, "stages check: stage %u (id %u): %s\n", index, r.stageId, fault.c_str());
        (r.faults.empty() ? passed : failed) += 1;
    }
    std::printf("%d passed, %d failed\n", passed, failed);
    return failed == 0 ? 0 : 1;
}
