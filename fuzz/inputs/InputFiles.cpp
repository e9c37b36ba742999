/*
 * Gives the checks a private folder on disk, for readers that take a path instead of bytes. The
 * folder is made by the first call and removed at exit; a failure to make it or to write a file
 * aborts.
 */
#include "fuzz/inputs/InputFiles.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace fuzzinput {

const std::string& scratchFolder() {
    // Never destroyed, so the clean-up at exit can still name it.
    static const std::string* folder = [] {
        // mkdtemp overwrites the X's in place, so this must be a writable array.
        char pattern[] = "/tmp/zellrun-fuzz-XXXXXX";
        const char* made = mkdtemp(pattern);
        if (!made) std::abort();
        return new std::string(std::string(made) + "/");
    }();
    static const bool removedAtExit = std::atexit([] { std::filesystem::remove_all(*folder); }) == 0;
    (void)removedAtExit;
    return *folder;
}

std::string writeInput(const std::string& name, const uint8_t* data, size_t size) {
    const std::string path = scratchFolder() + name;
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) std::abort();
    if (size > 0 && std::fwrite(data, 1, size, f) != size) std::abort();
    // Buffered bytes may reach the disk only here, so closing can fail too.
    if (std::fclose(f) != 0) std::abort();
    return path;
}

}  // namespace fuzzinput
