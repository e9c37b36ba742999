#pragma once
#include <string>
#include <vector>

#include "engine/FileRead.h"
#include "engine/Value.h"

namespace engine {

// File access for the engine and the game. Usable on its own, without a director, so tools and the
// progress model work standalone. Relative names resolve through the search paths (rooted at the
// content pack); absolute paths are used as they are.
class FileUtils {
public:
    static FileUtils* getInstance();

    void setSearchPaths(const std::vector<std::string>& paths);
    void addSearchPath(const std::string& path);
    const std::vector<std::string>& getSearchPaths() const { return m_searchPaths; }
    // Changes whenever the search paths do: a cache of names resolved through them is valid while
    // this stays the same.
    unsigned getSearchPathsVersion() const { return m_searchPathsVersion; }

    // The folder for save data, absolute and with a trailing '/'. Unless set, it is
    // defaultWritablePath(); the folder is created when first asked for.
    std::string getWritablePath();
    // A relative `path` is taken from the working folder now and kept absolute, as the search paths
    // are: the save is found where it was written, whatever the working folder later is.
    void setWritablePath(const std::string& path);
    // $ZELLRUN_DATA_DIR, else $XDG_DATA_HOME/zellrun, else ~/.local/share/zellrun; absolute.
    static std::string defaultWritablePath();

    static bool isAbsolutePath(const std::string& path);
    // The path of an existing file: absolute paths as they are, others through the search paths in
    // order; empty when not found.
    std::string fullPath(const std::string& name) const;
    bool fileExists(const std::string& name) const;

    // The whole file; empty when it is missing, unreadable or longer than `maxBytes` (reported,
    // unless missing).
    Data readData(const std::string& name, size_t maxBytes = kMaxReadBytes) const;
    std::string readString(const std::string& name) const;

    // An XML property list whose root is a dictionary; empty when missing or unparsable (reported).
    ValueMap readValueMap(const std::string& name) const;
    // The same from text in memory; `ok` tells whether it parsed.
    static ValueMap parseValueMap(const char* text, size_t size, bool* ok = nullptr, std::string* error = nullptr);

private:
    FileUtils() = default;

    std::vector<std::string> m_searchPaths;
    unsigned m_searchPathsVersion = 0;
    std::string m_writablePath;
};

}  // namespace engine
