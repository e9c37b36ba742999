/*
 * Runs a shell command through a pipe and reads its merged output to the end before closing, since
 * only pclose delivers the exit status that gets decoded.
 */
#include "support/RunCommand.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>

namespace testsupport {

int runCommand(const std::string& commandLine, std::string* out) {
    const std::string command = commandLine + " 2>&1";
    FILE* p = ::popen(command.c_str(), "r");
    if (!p) return -1;
    std::array<char, 4096> buf;
    size_t n;
    while ((n = std::fread(buf.data(), 1, buf.size(), p)) > 0) out->append(buf.data(), n);
    const int status = ::pclose(p);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace testsupport
