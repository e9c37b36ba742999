// zellrun-stage-gen --in stages/sets/setNNN.txt --out <build>/stages/StageSetNNN.cpp: the compiled
// tables of one stage set from its text file. The build runs it for every file in stages/sets/.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/FileRead.h"
#include "stages/gen/StageSetText.h"
#include "stages/gen/StageTableSource.h"

// Reads, parses, checks the name, then writes, so bad input stops the run before the output file
// is opened. Returns 2 for a wrong command line and 1 for a failed step, with the reason on
// stderr.
int main(int argc, char** argv) {
    std::string inPath;
    std::string outPath;
    // Options are taken in pairs, in either order. An unknown option is skipped, which leaves one
    // of the paths empty for the check below.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--in") inPath = argv[i + 1];
        else if (option == "--out") outPath = argv[i + 1];
    }
    if (inPath.empty() || outPath.empty() || argc != 5) {
        std::fprintf(stderr, "usage: zellrun-stage-gen --in SET_FILE --out SOURCE_FILE\n");
        return 2;
    }
    std::vector<unsigned char> bytes;
    std::string error;
    if (!engine::readRegularFile(inPath, engine::kMaxReadBytes, bytes, error)) {
        std::fprintf(stderr, "zellrun-stage-gen: %s\n", error.c_str());
        return 1;
    }
    stagetext::Set set;
    if (!stagetext::parseSet(std::string(bytes.begin(), bytes.end()), set, error)) {
        std::fprintf(stderr, "%s: %s\n", inPath.c_str(), error.c_str());
        return 1;
    }
    const std::string fileName = std::filesystem::path(inPath).filename().string();
    // The generated table is named after the set id inside the file. A set001.txt that still says
    // set 0 would define kSet000 a second time.
    if (fileName != stagetext::fileNameOf(set.setId)) {
        std::fprintf(stderr, "%s: holds set %u, whose file is %s\n", inPath.c_str(), set.setId,
                     stagetext::fileNameOf(set.setId).c_str());
        return 1;
    }
    std::ofstream out(outPath, std::ios::binary | std::ios::trunc);
    out << stagetext::tableSourceOf(set, "stages/sets/" + fileName);
    // Closing flushes the buffered text, so a failed final write shows in the stream state tested
    // next.
    out.close();
    if (!out) {
        std::fprintf(stderr, "zellrun-stage-gen: cannot write %s\n", outPath.c_str());
        return 1;
    }
    return 0;
}
