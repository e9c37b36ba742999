/*
 * Dispatches on the first argument: main looks it up in kCommands and hands the arguments after it
 * to the matching function, whose return value becomes the exit code. The same table prints the
 * usage text. A call that names no known command prints the usage to stderr and ends with 2.
 */
#include "tools/ToolCommands.h"

#include <cstdio>
#include <cstring>

namespace {

struct ToolCommand {
    const char* name;
    int (*run)(const ToolArgs&);
    const char* usage;
};

// The first row with a matching name runs, so rows that share a name must share a function; the
// later ones only add usage lines. The command itself tells its forms apart.
const ToolCommand kCommands[] = {
    {"anims", runAnimsCommand, "anims stats           print per alien character its faces, entries, lists, comment styles and keys"},
    {"content", runContentCommand, "content check [DIR]   check that every name the game uses exists in the content pack"},
    {"save", runSaveCommand, "save dump|verify FILE  print a save file's progress as JSON, or check that it loads"},
    {"replay", runReplayCommand, "replay FILE [--content DIR] [--trace]  play a replay back headless and print its outcome (--trace: a hash of the world after every step)"},
    {"stages", runStagesCommand, "stages compare [--root DIR]  compare the stage set files with the compiled tables"},
    {"stages", runStagesCommand, "stages check [--stage INDEX] [--content DIR]  build, settle and play every stage untouched, and check it"},
    {"stages", runStagesCommand, "stages solve [--stage INDEX] [--jobs N] [--frames N] [--out DIR] [--table FILE] [--content DIR]  play the stages with the search bot"},
    {"screens", runScreensCommand, "screens audit [--lang en|ja|all] [--size WxH ...] [--out DIR] [--screen NAME ...]  draw every screen headless and check what a player sees"},
    {"screens", runScreensCommand, "screens list          print the names of the screens the audit visits"},
    {"soak", runSoakCommand, "soak [--minutes M] [--seed S] [--lang en|ja] [--content DIR] [--data-dir DIR]  play the whole game with random input and check it"},
};

void printUsage(FILE* to) {
    std::fprintf(to, "usage: zellrun-tool COMMAND ...\n");
    for (const ToolCommand& c : kCommands) std::fprintf(to, "  %s\n", c.usage);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        printUsage(stderr);
        return 2;
    }
    // Help that was asked for goes to stdout and succeeds, unlike the usage after a mistake.
    if (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0) {
        printUsage(stdout);
        return 0;
    }
    for (const ToolCommand& c : kCommands) {
        // Skips the program and the command name: "stages check --stage 3" gives the command
        // "check", "--stage" and "3". With nothing after the name the range is empty.
        if (std::strcmp(argv[1], c.name) == 0) return c.run(ToolArgs(argv + 2, argv + argc));
    }
    std::fprintf(stderr, "zellrun-tool: unknown command '%s'\n", argv[1]);
    printUsage(stderr);
    return 2;
}
