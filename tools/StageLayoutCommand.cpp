// zellrun-tool stages layout [--set N] [--check] [--root DIR]: writes the designed carton lists into
// stages/data/StageSetNNN.cpp (each list and its comment line, nothing else), or with --check only
// compares them with what the designs give and fails on any difference.
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "engine/FileRead.h"
#include "engine/WholeNumber.h"
#include "tools/StageLayout.h"
#include "tools/StageLayoutBuild.h"
#include "tools/ToolCommands.h"

namespace {

// Writes a float as a C++ literal with up to four decimals and no needless zeros: 1.5 goes through
// "1.5000" to "1.5f". The same value must always give the same text, since --check compares files
// character by character.
std::string number(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.4f", double(v));
    // The text always has a decimal point, so stripping zeros stops there at the latest and 10
    // does not shrink to 1.
    std::string s = text;
    while (s.back() == '0') s.pop_back();
    // 2 has become "2." by now and gets one zero back, giving "2.0f".
    if (s.back() == '.') s += '0';
    // A tiny negative such as -0.00001 rounds to "-0.0000"; the sign is dropped so that it reads
    // like any other zero.
    if (s == "-0.0") s = "0.0";
    return s + "f";
}

// Sub-index 7 gives "s_sub007". Both the list writer and the search in rewrite use this, so the
// name looked for is the name written.
std::string subName(uint32_t sub) {
    char text[16];
    std::snprintf(text, sizeof text, "s_sub%03u", sub);
    return text;
}

// Builds the comment and the array as one block. It must start with "// Stage " and end with "};"
// and a newline, because rewrite finds the block by those marks on the next run.
std::string listText(const stagelayout::Stage& stage) {
    // The map is ordered by class id, so the counts come out in the same order whatever the order
    // of the records.
    std::map<uint32_t, int> counts;
    for (const auto& r : stage.records) ++counts[r.classId];
    std::string kinds;
    for (const auto& [classId, count] : counts)
        kinds += (kinds.empty() ? "" : ", ") + std::to_string(count) + " of class " + std::to_string(classId);
    std::ostringstream out;
    // Set 3, sub-index 12 is printed as stage 3012.
    out << "// Stage " << stage.setId * 1000 + stage.sub << " (index " << stagelayout::stageIndex(stage.setId, stage.sub) << "): " << kinds << ".\n";
    if (!stage.note.empty()) {
        std::string note = stage.note;
        // toupper is undefined for negative values, which a plain char can hold, hence the cast.
        note[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(note[0])));
        out << "// " << note << ".\n";
    }
    out << "const CxStageCarton " << subName(stage.sub) << "[] = {\n";
    for (const auto& r : stage.records)
        out << "    {" << r.classId << ", " << number(r.x) << ", " << number(r.y) << ", " << number(r.angle) << "},\n";
    out << "    kCartonListEnd,\n};\n";
    return out.str();
}

// The file with every designed list put in place of the old one; false when a list is not found.
bool rewrite(const std::string& text, const std::vector<stagelayout::Stage>& stages, std::string* out) {
    // Edits a copy, so *out stays untouched when a list is missing, even if earlier ones were
    // already replaced.
    std::string result = text;
    for (const auto& stage : stages) {
        const std::string decl = "const CxStageCarton " + subName(stage.sub) + "[] = ";
        const size_t at = result.find(decl);
        if (at == std::string::npos) return false;
        // Searches backwards for the nearest heading above the declaration. Each list needs a
        // heading of its own: without it the search would reach the previous list's heading and
        // the replacement would swallow that list too.
        const size_t begin = result.rfind("// Stage ", at);
        // Record lines end in "},", so the first "};" after the declaration closes the array; the
        // 3 below counts its two characters and the newline.
        const size_t end = result.find("};\n", at);
        if (begin == std::string::npos || end == std::string::npos) return false;
        result.replace(begin, end + 3 - begin, listText(stage));
    }
    *out = result;
    return true;
}

// The designed set typed after --set; false, with the sets there are on stderr, for any other word.
bool readSetOption(const std::string& word, long& set) {
    const std::vector<uint32_t> sets = stagelayout::designedSets();
    uint64_t id = 0;
    // The number must parse and also be among the designed sets; set is written only when both
    // hold.
    if (engine::parseWholeNumber(word, 0, UINT32_MAX, id) && std::count(sets.begin(), sets.end(), uint32_t(id)) > 0) {
        set = long(id);
        return true;
    }
    std::string names;
    for (const uint32_t s : sets) names += (names.empty() ? "" : ", ") + std::to_string(s);
    std::fprintf(stderr, "stages layout: --set takes a designed set (%s), not '%s'\n", names.c_str(), word.c_str());
    return false;
}

}  // namespace

int runStagesCommand(const ToolArgs& args) {
    // The subcommand's own word is dropped, so check and solve see only their options.
    if (!args.empty() && args[0] == "check") return runStagesCheckCommand(ToolArgs(args.begin() + 1, args.end()));
    if (!args.empty() && args[0] == "solve") return runStageSolveCommand(ToolArgs(args.begin() + 1, args.end()));
    if (args.empty() || args[0] != "layout") {
        std::fprintf(stderr, "usage: zellrun-tool stages layout [--set N] [--check] [--root DIR]\n");
        std::fprintf(stderr, "       zellrun-tool stages check [--stage INDEX] [--content DIR]\n");
        std::fprintf(stderr, "       zellrun-tool stages solve [--stage INDEX] [--jobs N] [--out DIR] [--table FILE]"
                             " [--content DIR]\n");
        return 2;
    }
    bool check = false;
    // Set 0 is a real set, so "no choice" has to be a negative number.
    long only = -1;  // every designed set
    std::string root = ".";
    for (size_t i = 1; i < args.size(); ++i) {
        if (args[i] == "--check") {
            check = true;
        } else if (args[i] == "--set" && i + 1 < args.size()) {
            if (!readSetOption(args[++i], only)) return 2;
        } else if (args[i] == "--root" && i + 1 < args.size()) {
            root = args[++i];
            if (root.empty()) {
                std::fprintf(stderr, "stages layout: --root needs a path\n");
                return 2;
            }
        } else {
            std::fprintf(stderr, "stages layout: unknown option '%s'\n", args[i].c_str());
            return 2;
        }
    }
    int failures = 0;
    for (uint32_t setId : stagelayout::designedSets()) {
        if (only >= 0 && long(setId) != only) continue;
        const std::vector<stagelayout::Stage> stages = stagelayout::buildSet(setId);
        // buildSet has already printed the reason when a design fails. The set is counted as a
        // failure and the loop goes on, so one run reports on all chosen sets.
        if (stages.empty()) {
            ++failures;
            continue;
        }
        char name[64];
        std::snprintf(name, sizeof name, "/stages/data/StageSet%03u.cpp", setId);
        const std::string path = root + name;
        std::vector<unsigned char> bytes;
        std::string error;
        // Unlike a mismatch, a file that cannot be read ends the run at once; sets handled earlier
        // keep what was written.
        if (!engine::readRegularFile(path, engine::kMaxReadBytes, bytes, error)) {
            std::fprintf(stderr, "stages layout: %s\n", error.c_str());
            return 1;
        }
        const std::string text(bytes.begin(), bytes.end());
        std::string updated;
        if (!rewrite(text, stages, &updated)) {
            std::fprintf(stderr, "stages layout: %s lacks a carton list of the designs\n", path.c_str());
            ++failures;
            continue;
        }
        // Checking stops here for each set, so it never reaches the write below.
        if (check) {
            if (updated != text) {
                std::fprintf(stderr, "stages layout: %s differs from its designs\n", path.c_str());
                ++failures;
            }
            continue;
        }
        // A file that already matches is not opened for writing, so its modification time stays as
        // it was.
        if (updated != text) {
            std::ofstream outFile(path, std::ios::binary | std::ios::trunc);
            outFile << updated;
            // Closing flushes the buffered text, so a write error that shows up only then is still
            // caught by the test that follows.
            outFile.close();
            if (!outFile) {
                std::fprintf(stderr, "stages layout: cannot write %s\n", path.c_str());
                return 1;
            }
            std::printf("%s: %zu lists written\n", path.c_str(), stages.size());
        }
    }
    return failures == 0 ? 0 : 1;
}
