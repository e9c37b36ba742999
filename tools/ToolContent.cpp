/*
 * Finds the content folder from the environment or the running binary's place; only a typed one is
 * checked to exist.
 */
#include "tools/ToolContent.h"

#include <cstdlib>
#include <filesystem>

std::string toolContentDir() {
    std::string dir;
    // An empty variable counts as unset, so back() below is valid.
    if (const char* env = std::getenv("ZELLRUN_CONTENT_DIR"); env && *env) {
        dir = env;
    } else {
        std::error_code ec;
        const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
        // /b/tools/zellrun-tool gives /b/content.
        dir = ec ? "content" : (self.parent_path().parent_path() / "content").string();
    }
    return dir.back() == '/' ? dir : dir + "/";
}

bool contentDirOption(const std::string& value, std::string& dir, std::string& error) {
    if (value.empty()) {
        error = "--content needs a path";
        return false;
    }
    std::error_code ec;
    // With ec, a failed lookup returns false instead of throwing.
    if (!std::filesystem::is_directory(value, ec)) {
        error = "--content takes a folder; " + value + " is none";
        return false;
    }
    dir = value.back() == '/' ? value : value + "/";
    return true;
}
