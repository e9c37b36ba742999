#pragma once
#include <string>

namespace testsupport {

// A fresh, empty folder below the build's test area, removed again when the object goes.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    // The folder's path, with a trailing '/'.
    const std::string& path() const { return m_path; }
    // The path of a file inside the folder.
    std::string file(const std::string& name) const { return m_path + name; }
    // Writes a whole file inside the folder and returns its path.
    std::string write(const std::string& name, const std::string& bytes) const;

private:
    std::string m_path;
};

// Reads a whole file; empty when it cannot be read.
std::string readFile(const std::string& path);

}  // namespace testsupport
