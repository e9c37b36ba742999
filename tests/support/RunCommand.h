#pragma once
#include <string>

namespace testsupport {

// Runs `commandLine` through the shell with its standard error joined to its output, appends that
// output to `out`, and returns the exit status; -1 when it could not run or did not exit normally.
int runCommand(const std::string& commandLine, std::string* out);

}  // namespace testsupport
