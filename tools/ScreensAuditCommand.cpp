// `zellrun-tool screens audit`: every screen a player can reach, in both languages and several
// window sizes, drawn headless and checked from its scene graph and its pixels.
#include <cstdio>
#include <fstream>
#include <sstream>

#include "tools/ScreensAuditRun.h"
#include "tools/ToolCommands.h"
#include "tools/ToolContent.h"

namespace {

// Used only when no --size is given; sizes from the command line replace these, not add to them.
constexpr AuditWindowSize kDefaultSizes[] = {{640, 1024}, {1080, 1920}, {1080, 2400}, {1536, 2048}};
constexpr int kLargestSide = 4096;
constexpr const char* kDefaultOut = "screens-audit";

int usage(const char* why) {
    std::fprintf(stderr, "zellrun-tool screens: %s\n", why);
    std::fprintf(stderr,
                 "usage: zellrun-tool screens audit [--lang en|ja|all] [--size WxH ...] [--out DIR] [--screen NAME ...]\n"
                 "                                  [--accepted FILE] [--content DIR] [--quiet]\n"
                 "       zellrun-tool screens list\n");
    return 2;
}

// Accepts exactly WxH. The fourth conversion is there to catch trailing text: "640x1024" converts
// three items, while "640x1024p" converts four and is refused.
bool parseSize(const std::string& text, AuditWindowSize& size) {
    int w = 0, h = 0;
    char x = 0, rest = 0;
    if (std::sscanf(text.c_str(), "%d%c%d%c", &w, &x, &h, &rest) != 3 || x != 'x') return false;
    if (w <= 0 || h <= 0 || w > kLargestSide || h > kLargestSide) return false;
    size = {w, h};
    return true;
}

// False only when the file cannot be opened. An empty file gives an empty text, which is a valid
// list with no entries.
bool readText(const std::string& path, std::string& text) {
    std::ifstream file(path);
    if (!file) return false;
    std::ostringstream all;
    all << file.rdbuf();
    text = all.str();
    return true;
}

}  // namespace

// Exit status: 0 when the audit counts no findings, 1 when it counts some, and 2 when the
// arguments or the accepted list are bad or the audit could not run.
int runScreensCommand(const ToolArgs& args) {
    if (args.empty()) return usage("which command?");
    if (args[0] == "list") {
        for (const std::string& name : auditScreenNames()) std::printf("%s\n", name.c_str());
        return 0;
    }
    if (args[0] != "audit") return usage(("unknown command '" + args[0] + "'").c_str());
    ScreensAuditOptions options;
    options.outDir = kDefaultOut;
    std::string lang = "all";
    std::string accepted = ZELLRUN_SCREENS_ACCEPTED;
    std::string content;
    for (size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Every option but --quiet takes a value, so this is tested once, before the names. An
        // unknown option in last place ends up here too, hence the wording of the message.
        const bool hasValue = i + 1 < args.size();
        if (a == "--quiet") {
            options.progress = false;
        } else if (!hasValue) {
            return usage(("'" + a + "' needs a value or is unknown").c_str());
        } else if (a == "--lang") {
            lang = args[++i];
        } else if (a == "--size") {
            AuditWindowSize size;
            // The index has already moved on to the value by the time the message is built, so
            // args[i] is the bad size and not "--size".
            if (!parseSize(args[++i], size)) return usage(("bad window size '" + args[i] + "' (WxH)").c_str());
            options.sizes.push_back(size);
        } else if (a == "--out") {
            options.outDir = args[++i];
        } else if (a == "--screen") {
            options.screens.push_back(args[++i]);
        } else if (a == "--accepted") {
            accepted = args[++i];
        } else if (a == "--content") {
            content = args[++i];
        } else {
            return usage(("unknown option '" + a + "'").c_str());
        }
    }
    // Checked after the loop, so when --lang is repeated only the last value counts, whereas
    // --size and --screen add up.
    if (lang == "all") options.languages = {"en", "ja"};
    else if (lang == "en" || lang == "ja") options.languages = {lang};
    else return usage(("unknown language '" + lang + "'").c_str());
    if (options.sizes.empty()) options.sizes.assign(std::begin(kDefaultSizes), std::end(kDefaultSizes));
    // A given directory always ends in a slash: "data" becomes "data/". An empty value counts as
    // none given.
    options.contentDir = content.empty() ? toolContentDir() : (content.back() == '/' ? content : content + "/");

    std::string text;
    std::string error;
    if (!readText(accepted, text)) {
        std::fprintf(stderr, "zellrun-tool screens: cannot read the accepted list %s\n", accepted.c_str());
        return 2;
    }
    // The list is read before the audit starts, so a malformed line is reported before any screen
    // is drawn.
    if (!readAcceptedFindings(text, options.accepted, error)) {
        std::fprintf(stderr, "zellrun-tool screens: %s: %s\n", accepted.c_str(), error.c_str());
        return 2;
    }
    ScreensAuditTotals totals;
    if (!runScreensAudit(options, stdout, totals, error)) {
        std::fprintf(stderr, "zellrun-tool screens: %s\n", error.c_str());
        return 2;
    }
    return totals.findings == 0 ? 0 : 1;
}
