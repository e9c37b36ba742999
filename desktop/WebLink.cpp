/*
 * Checks text that comes from outside and starts another program on an address without a shell.
 * The functions share no state and none calls another except through the prefix test. startOpener
 * checks neither argument, so a caller has to pass the address through isWebLink and obtain the
 * program's path beforehand.
 */
#include "desktop/WebLink.h"

#include <spawn.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <sstream>

extern char** environ;

namespace desktop {

namespace {

bool startsWithNoCase(const std::string& text, const char* prefix) {
    const size_t n = std::strlen(prefix);
    if (text.size() < n) return false;
    for (size_t i = 0; i < n; ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    }
    return true;
}

}  // namespace

std::string printableLine(std::string text) {
    for (char& c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Bytes from 0x80 up are kept, so UTF-8 text comes through whole.
        if (byte < ' ' || byte == 0x7f) c = '?';
    }
    return text;
}

bool isWebLink(const std::string& url) {
    size_t scheme = 0;
    if (startsWithNoCase(url, "http://")) scheme = std::strlen("http://");
    else if (startsWithNoCase(url, "https://")) scheme = std::strlen("https://");
    else return false;
    if (url.size() == scheme) return false;
    for (const char c : url) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= ' ' || byte == 0x7f) return false;
    }
    return true;
}

std::string findOnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    if (!path) return std::string();
    std::istringstream folders(path);
    std::string folder;
    while (std::getline(folders, folder, ':')) {
        // An empty entry, as in "/bin::/usr/bin", means the current folder to a shell; here it is
        // skipped.
        if (folder.empty()) continue;
        const std::string candidate = folder + "/" + program;
        if (::access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return std::string();
}

pid_t startOpener(const std::string& programPath, const std::string& url, std::string& error) {
    // argv needs writable char pointers, hence the local copies.
    std::string program = programPath;
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = -1;
    // posix_spawn returns the error number itself, so the result goes to strerror, not errno.
    // Nothing here waits for the child; reaping it is left to the caller.
    const int failed = ::posix_spawn(&pid, programPath.c_str(), nullptr, nullptr, argv, environ);
    if (failed != 0) {
        error = std::strerror(failed);
        return -1;
    }
    return pid;
}

}  // namespace desktop
