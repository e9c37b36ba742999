// zellrun-tool stages compare/check/solve: the stage commands, each in its own file.
#include <cstdio>

#include "tools/ToolCommands.h"

// The first word picks the handler, whose exit code is passed back unchanged; a missing or unknown
// word falls through to the usage text and 2.
int runStagesCommand(const ToolArgs& args) {
    // An empty list has no begin() + 1 to start from, hence the separate case.
    const ToolArgs rest = args.empty() ? ToolArgs() : ToolArgs(args.begin() + 1, args.end());
    if (!args.empty() && args[0] == "compare") return runStagesCompareCommand(rest);
    if (!args.empty() && args[0] == "check") return runStagesCheckCommand(rest);
    if (!args.empty() && args[0] == "solve") return runStageSolveCommand(rest);
    std::fprintf(stderr, "usage: zellrun-tool stages compare [--root DIR]\n");
    std::fprintf(stderr, "       zellrun-tool stages check [--stage INDEX] [--content DIR]\n");
    std::fprintf(stderr, "       zellrun-tool stages solve [--stage INDEX] [--jobs N] [--frames N] [--out DIR] [--table FILE]"
                         " [--content DIR]\n");
    return 2;
}
