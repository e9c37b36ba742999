// zellrun-tool anims stats
//
// Prints one row per alien character: its faces (frame names without "cface_" and ".png", runs of
// three or more numbered faces as "first to last"), its number of animation entries, of distinct
// command lists, the comment styles of its entries with their counts (most frequent first, ties in
// order of first use) and its number of distinct comment keys; then the totals over all characters.

#include "tools/ToolCommands.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "physics/data/CartonCharacters.h"

namespace {

std::string styleName(unsigned style) {
    static const char* const kNames[] = {"emit", "shot", "rise"};
    return style < 3 ? kNames[style] : "style " + std::to_string(style);
}

struct CharStats {
    std::vector<std::string> faces;  // in order of first appearance
    size_t entries = 0;
    size_t lists = 0;
    std::vector<std::pair<size_t, unsigned>> styles;  // (count, style), most frequent first, ties in order of first use
    std::set<std::string> keys;
};

std::string faceName(const char* frame) {
    std::string name(frame);
    const std::string prefix = "cface_", suffix = ".png";
    if (name.compare(0, prefix.size(), prefix) == 0) name.erase(0, prefix.size());
    if (name.size() >= suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0) {
        name.erase(name.size() - suffix.size());
    }
    return name;
}

CharStats statsOf(const CxAnimChar& character) {
    CharStats stats;
    stats.entries = character.count;
    std::set<const CxAnimCommand*> lists;
    for (uint32_t i = 0; i < character.count; ++i) {
        const CxAnimEntry& entry = character.entries[i];
        auto style = std::find_if(stats.styles.begin(), stats.styles.end(),
                                  [&](const auto& s) { return s.second == entry.style; });
        if (style == stats.styles.end()) {
            stats.styles.emplace_back(1, entry.style);
        } else {
            ++style->first;
        }
        if (!lists.insert(entry.commands).second) continue;
        for (const CxAnimCommand* c = entry.commands;; ++c) {
            if (c->kind == kAnimKindFace) {
                const std::string face = faceName(c->argument);
                if (std::find(stats.faces.begin(), stats.faces.end(), face) == stats.faces.end()) {
                    stats.faces.push_back(face);
                }
            } else if (c->kind == kAnimKindComment) {
                stats.keys.insert(c->argument);
            }
            if (c->control != kAnimControlNext) break;
        }
    }
    stats.lists = lists.size();
    std::stable_sort(stats.styles.begin(), stats.styles.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    return stats;
}

// "tears001 to tears004" for a run of three or more faces of one stem numbered 001, 002, ...;
// otherwise the faces joined by commas.
std::string facesText(const std::vector<std::string>& faces) {
    bool run = faces.size() >= 3;
    const std::string stem = faces.empty() ? std::string() : faces[0].substr(0, faces[0].size() - 3);
    for (size_t i = 0; run && i < faces.size(); ++i) {
        const std::string number = std::to_string(i + 1);
        run = faces[i] == stem + std::string(3 - number.size(), '0') + number;
    }
    if (run) return faces.front() + " to " + faces.back();
    std::string text;
    for (const std::string& face : faces) text += (text.empty() ? "" : ", ") + face;
    return text;
}

std::string stylesText(const CharStats& stats) {
    std::string text;
    for (const auto& style : stats.styles) {
        text += (text.empty() ? "" : ", ") + styleName(style.second) + " " + std::to_string(style.first);
    }
    return text;
}

int printStats() {
    std::printf("| Character | Faces | Entries | Lists | Styles (entries) | Comment keys |\n");
    std::printf("|---|---|---|---|---|---|\n");
    std::set<std::string> allFaces, allKeys;
    size_t keyUses = 0;
    for (size_t i = 0; i < kCartonCharacterCount; ++i) {
        const CharStats stats = statsOf(kCartonCharacters[i]);
        std::printf("| %zu | %s | %zu | %zu | %s | %zu |\n", i, facesText(stats.faces).c_str(), stats.entries,
                    stats.lists, stylesText(stats).c_str(), stats.keys.size());
        allFaces.insert(stats.faces.begin(), stats.faces.end());
        allKeys.insert(stats.keys.begin(), stats.keys.end());
        keyUses += stats.keys.size();
    }
    std::printf("\nfaces: %zu distinct; comment keys: %zu distinct (%zu over the characters)\n", allFaces.size(),
                allKeys.size(), keyUses);
    return 0;
}

}  // namespace

int runAnimsCommand(const ToolArgs& args) {
    if (args.size() != 1 || args[0] != "stats") {
        std::fprintf(stderr, "usage: zellrun-tool anims stats\n");
        return 2;
    }
    return printStats();
}
