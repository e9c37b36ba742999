// zellrun-tool content check [DIR]
//
// Checks the content pack in DIR against the manifest the pack carries (DIR/manifest). DIR defaults
// to $ZELLRUN_CONTENT_DIR, else to the pack of the build this tool belongs to: <build>/content, next
// to <build>/tools/zellrun-tool.

#include "tools/ToolCommands.h"

#include "content/pack/PackCheck.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>

namespace fs = std::filesystem;

namespace {

std::string defaultPackDir() {
    if (const char* dir = std::getenv("ZELLRUN_CONTENT_DIR")) return dir;
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return ec ? "content" : (self.parent_path().parent_path() / "content").string();
}

}  // namespace

int runContentCommand(const ToolArgs& args) {
    if (args.empty() || args[0] != "check" || args.size() > 2) {
        std::fprintf(stderr, "usage: zellrun-tool content check [DIR]\n");
        return 2;
    }
    const std::string dir = args.size() == 2 ? args[1] : defaultPackDir();
    return content::runPackCheck(dir, std::cout);
}
