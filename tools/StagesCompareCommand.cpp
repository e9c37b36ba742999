// zellrun-tool stages compare [--root DIR]: reads every stage set file DIR/stages/sets/setNNN.txt (DIR
// is the source tree, "." by default) and compares it, stage by stage, with the tables compiled into
// this tool. Each difference goes to stderr with its file and stage, then one summary line to stdout.
// Exit 1 when a file is missing, malformed or differs.
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "engine/FileRead.h"
#include "stages/data/StageTables.h"
#include "stages/gen/StageSetCompare.h"
#include "stages/gen/StageSetText.h"
#include "tools/ToolCommands.h"

namespace {

// The differences of one set's file from its compiled table, each prefixed by the file's path.
std::vector<std::string> differencesOfFile(const std::string& path, uint32_t setId) {
    std::vector<unsigned char> bytes;
    std::string error;
    if (!engine::readRegularFile(path, engine::kMaxReadBytes, bytes, error)) return {error};
    stagetext::Set set;
    if (!stagetext::parseSet(std::string(bytes.begin(), bytes.end()), set, error)) return {path + ": " + error};
    if (set.setId != setId)
        return {path + ": holds set " + std::to_string(set.setId) + ", not set " + std::to_string(setId)};
    std::vector<std::string> found = stagetext::differencesOf(set, *stagedata::findSetTable(setId));
    for (std::string& line : found) line = path + ": " + line;
    return found;
}

}  // namespace

int runStagesCompareCommand(const ToolArgs& args) {
    std::string root = ".";
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--root" && i + 1 < args.size()) {
            root = args[++i];
            if (root.empty()) {
                std::fprintf(stderr, "stages compare: --root needs a path\n");
                return 2;
            }
        } else {
            std::fprintf(stderr, "stages compare: unknown option '%s'\n", args[i].c_str());
            std::fprintf(stderr, "usage: zellrun-tool stages compare [--root DIR]\n");
            return 2;
        }
    }
    std::set<uint32_t> setIds;
    for (const CxStageCatalogueEntry& entry : stagedata::kCatalogue) setIds.insert(entry.setId);
    size_t differing = 0;
    for (const uint32_t setId : setIds) {
        const std::string path = root + "/stages/sets/" + stagetext::fileNameOf(setId);
        const std::vector<std::string> found = differencesOfFile(path, setId);
        for (const std::string& line : found) std::fprintf(stderr, "stages compare: %s\n", line.c_str());
        if (!found.empty()) ++differing;
    }
    if (differing > 0) {
        std::printf("%zu of %zu set files differ from the compiled tables\n", differing, setIds.size());
        return 1;
    }
    std::printf("%zu set files, %u stages: as compiled\n", setIds.size(), stagedata::kStageCount);
    return 0;
}
