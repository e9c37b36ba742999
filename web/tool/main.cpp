// zellrun-replay-tool FILE [--content DIR]: zellrun-tool's replay command alone, built for
// WebAssembly and run under node, so a replay's outcome there can be set beside the native one.
#include <string>

#include "tools/ToolCommands.h"

int main(int argc, char** argv) {
    const ToolArgs args(argv + 1, argv + argc);
    return runReplayCommand(args);
}
