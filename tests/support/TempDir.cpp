/*
 * Gives a test its own folder on disk, from creation in the constructor to recursive removal in
 * the destructor, with binary reads and writes so that bytes pass unchanged.
 */
#include "support/TempDir.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <unistd.h>

namespace fs = std::filesystem;

namespace testsupport {

TempDir::TempDir() {
    // Below the build tree, next to the content pack, when the tests run from CTest.
    const char* content = std::getenv("ZELLRUN_CONTENT_DIR");
    fs::path root = content ? fs::path(content).parent_path() / "test-tmp" : fs::temp_directory_path() / "zellrun-test";
    fs::create_directories(root);
    std::string pattern = (root / "tmpXXXXXX").string();
    // mkdtemp replaces the X characters in place, so `pattern` holds the real folder name
    // afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder in " + root.string());
    m_path = pattern + "/";
}

TempDir::~TempDir() {
    std::error_code ec;
    // The error_code overload reports failure without throwing, which a destructor must not do.
    fs::remove_all(m_path, ec);
}

std::string TempDir::write(const std::string& name, const std::string& bytes) const {
    const std::string full = file(name);
    // Lets `name` contain subfolders, as in "a/b.bin".
    fs::create_directories(fs::path(full).parent_path());
    std::ofstream out(full, std::ios::binary);
    out << bytes;
    return full;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

}  // namespace testsupport
