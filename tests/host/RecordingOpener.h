#pragma once
#include <sys/stat.h>

#include <string>

#include "support/TempDir.h"

namespace hosttest {

// Writes an executable "xdg-open" into `dir` that writes each of its arguments on a line of "args"
// beside itself (with the shell's own words only, so it runs on any $PATH); returns its path.
inline std::string writeRecordingOpener(const testsupport::TempDir& dir) {
    const std::string path = dir.write("xdg-open", "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"${0%/*}/args\"\n");
    ::chmod(path.c_str(), 0755);
    return path;
}

// The folder without its trailing '/', as $PATH lists folders.
inline std::string folderOf(const testsupport::TempDir& dir) {
    return dir.path().substr(0, dir.path().size() - 1);
}

}  // namespace hosttest
