// zellrun-tool content check [DIR] [--source ROOT]
//
// Checks the content pack in DIR against the manifest the pack carries (DIR/manifest), and the
// content names the game's code uses (string literals ending in .png, .plist, .fnt, .mp3 in the
// sources of the game's folders below ROOT) against the pack. DIR defaults to
// $ZELLRUN_CONTENT_DIR, else to the pack of the build this tool belongs to: <build>/content, next
// to <build>/tools/zellrun-tool. ROOT defaults to the source tree this tool was built from.

#include "tools/ToolCommands.h"
#include "tools/ToolContent.h"

#include "content/pack/PackCheck.h"
#include "content/pack/SourceNames.h"

#include <cstdio>
#include <iostream>

namespace {

int usage() {
    std::fprintf(stderr, "usage: zellrun-tool content check [DIR] [--source ROOT]\n");
    return 2;
}

}  // namespace

int runContentCommand(const ToolArgs& args) {
    if (args.empty() || args[0] != "check") return usage();
    std::string dir, source = content::builtSourceRoot();
    for (size_t i = 1; i < args.size(); ++i) {
        if (args[i] == "--source") {
            if (++i == args.size()) return usage();
            source = args[i];
        } else if (dir.empty() && !args[i].empty()) {
            dir = args[i];
        } else {
            return usage();
        }
    }
    return content::runPackCheck(dir.empty() ? toolContentDir() : dir, std::cout, source);
}
