/*
 * Resolves the content directory afresh on every call; an empty environment variable counts as
 * unset, and an unreadable executable link falls back to the relative "content".
 */
#include "tools/ToolContent.h"

#include <cstdlib>
#include <filesystem>

std::string toolContentDir() {
    std::string dir;
    if (const char* env = std::getenv("ZELLRUN_CONTENT_DIR"); env && *env) {
        dir = env;
    } else {
        std::error_code ec;
        const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
        dir = ec ? "content" : (self.parent_path().parent_path() / "content").string();
    }
    return dir.back() == '/' ? dir : dir + "/";
}
