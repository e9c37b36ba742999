// The screens command of a tool built without the desktop parts (ZELLRUN_DESKTOP off): the screen
// audit draws through GL, which such a build has not, so the command says so and fails.
#include <cstdio>

#include "tools/ToolCommands.h"

int runScreensCommand(const ToolArgs&) {
    std::fprintf(stderr, "screens: this zellrun-tool is built without the desktop parts (ZELLRUN_DESKTOP off), "
                         "so it cannot draw the screens\n");
    return 2;
}
