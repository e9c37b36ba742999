// zellrun-tool stages layout [--set N] [--check] [--root DIR]: writes the designed carton lists into
// stages/data/StageSetNNN.cpp (each list and its comment line, nothing else), or with --check only
// compares them with what the designs give and fails on any difference.
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "tools/StageLayout.h"
#include "tools/StageLayoutBuild.h"
#include "tools/ToolCommands.h"

namespace {

// Prints four decimals, then trims trailing zeros but keeps one digit after the point, so the
// result is a valid float literal: 1.6 goes "1.6000", "1.6", "1.6f", and 2 goes "2.0000", "2.",
// "2.0f".
std::string number(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.4f", double(v));
    std::string s = text;
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s += '0';
    // A tiny negative such as -0.00001 is printed as "-0.0000" and trimmed to "-0.0"; dropping the
    // sign keeps rounding noise out of the lists.
    if (s == "-0.0") s = "0.0";
    return s + "f";
}

std::string subName(uint32_t sub) {
    char text[16];
    std::snprintf(text, sizeof text, "s_sub%03u", sub);
    return text;
}

// The text must begin with "// Stage " and end with "};\n", because rewrite() finds the old list
// by these two marks on the next run.
std::string listText(const stagelayout::Stage& stage) {
    // The map is ordered, so the kinds come out by ascending class id whatever the order of the
    // records.
    std::map<uint32_t, int> counts;
    for (const auto& r : stage.records) ++counts[r.classId];
    std::string kinds;
    for (const auto& [classId, count] : counts)
        kinds += (kinds.empty() ? "" : ", ") + std::to_string(count) + " of class " + std::to_string(classId);
    std::ostringstream out;
    out << "// Stage " << stage.setId * 1000 + stage.sub << " (index " << stagelayout::stageIndex(stage.setId, stage.sub) << "): " << kinds << ".\n";
    if (!stage.note.empty()) {
        std::string note = stage.note;
        // toupper is undefined for negative values, hence the cast to unsigned char; the check
        // above makes sure there is a first character.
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
    // Edits go into a copy, so `*out` stays unchanged when a list is missing.
    std::string result = text;
    for (const auto& stage : stages) {
        // The brackets after the name make it match in full, so s_sub100 is not found inside
        // s_sub1000.
        const std::string decl = "const CxStageCarton " + subName(stage.sub) + "[] = ";
        const size_t at = result.find(decl);
        if (at == std::string::npos) return false;
        // Searches backwards for the nearest stage comment, so the old comment and note lines are
        // replaced with the list. Every list therefore needs its own "// Stage " line above it.
        const size_t begin = result.rfind("// Stage ", at);
        // Rows end in "},", so the first "};" with a newline closes the list; the 3 added below
        // takes in those three characters.
        const size_t end = result.find("};\n", at);
        if (begin == std::string::npos || end == std::string::npos) return false;
        result.replace(begin, end + 3 - begin, listText(stage));
    }
    *out = result;
    return true;
}

}  // namespace

int runStagesCommand(const ToolArgs& args) {
    if (!args.empty() && args[0] == "check") return runStagesCheckCommand(ToolArgs(args.begin() + 1, args.end()));
    if (!args.empty() && args[0] == "solve") return runStageSolveCommand(ToolArgs(args.begin() + 1, args.end()));
    if (args.empty() || args[0] != "layout") {
        std::fprintf(stderr, "usage: zellrun-tool stages layout [--set N] [--check] [--root DIR]\n");
        std::fprintf(stderr, "       zellrun-tool stages check [--stage INDEX] [--content DIR]\n");
        std::fprintf(stderr, "       zellrun-tool stages solve [--stage N] [--out DIR] [--content DIR]\n");
        return 2;
    }
    bool check = false;
    // Set 0 is a real set, so a negative number stands for all sets.
    long only = -1;
    std::string root = ".";
    for (size_t i = 1; i < args.size(); ++i) {
        if (args[i] == "--check") {
            check = true;
        } else if (args[i] == "--set" && i + 1 < args.size()) {
            only = std::strtol(args[++i].c_str(), nullptr, 10);
        } else if (args[i] == "--root" && i + 1 < args.size()) {
            root = args[++i];
        } else {
            // An option that lacks its value, such as a final --set, ends up here too.
            std::fprintf(stderr, "stages layout: unknown option '%s'\n", args[i].c_str());
            return 2;
        }
    }
    int failures = 0;
    for (uint32_t setId : stagelayout::designedSets()) {
        if (only >= 0 && long(setId) != only) continue;
        const std::vector<stagelayout::Stage> stages = stagelayout::buildSet(setId);
        // buildSet() has already printed which design failed, so the set is only counted and the
        // next one goes on.
        if (stages.empty()) {
            ++failures;
            continue;
        }
        char name[64];
        std::snprintf(name, sizeof name, "/stages/data/StageSet%03u.cpp", setId);
        const std::string path = root + name;
        // Binary mode on reading and writing keeps the bytes outside the lists as they were and
        // makes the comparison exact.
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "stages layout: cannot read %s\n", path.c_str());
            return 1;
        }
        std::ostringstream text;
        text << in.rdbuf();
        std::string updated;
        if (!rewrite(text.str(), stages, &updated)) {
            std::fprintf(stderr, "stages layout: %s lacks a carton list of the designs\n", path.c_str());
            ++failures;
            continue;
        }
        if (check) {
            if (updated != text.str()) {
                std::fprintf(stderr, "stages layout: %s differs from its designs\n", path.c_str());
                ++failures;
            }
            continue;
        }
        // A file that already matches is not opened for writing, so its modification time stays.
        if (updated != text.str()) {
            std::ofstream outFile(path, std::ios::binary | std::ios::trunc);
            outFile << updated;
            std::printf("%s: %zu lists written\n", path.c_str(), stages.size());
        }
    }
    return failures == 0 ? 0 : 1;
}
