#include "engine/FileRead.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace engine {

namespace {

std::string systemReason(const std::string& path) {
    return "cannot read " + path + ": " + (errno == ENOENT ? "no such file" : std::strerror(errno));
}

std::string tooLarge(const std::string& path, size_t maxBytes) {
    return path + " is larger than " + std::to_string(maxBytes) + " bytes";
}

// What is wrong with reading a file of this kind and size, or "" when nothing is.
std::string kindFault(const std::string& path, const struct stat& st, size_t maxBytes) {
    if (S_ISDIR(st.st_mode)) return path + " is a folder, not a file";
    if (!S_ISREG(st.st_mode)) return path + " is not a regular file";
    if (uint64_t(st.st_size) > maxBytes) return tooLarge(path, maxBytes);
    return "";
}

}  // namespace

bool readRegularFile(const std::string& path, size_t maxBytes, std::vector<unsigned char>& bytes, std::string& error) {
    bytes.clear();
    // Opened without waiting, so that a FIFO does not block until a writer comes; nothing is read
    // before the kind of what was opened is known.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        error = systemReason(path);
        return false;
    }
    struct stat st;
    error = ::fstat(fd, &st) != 0 ? systemReason(path) : kindFault(path, st, maxBytes);
    // Room for one byte more than allowed, so that a file grown since fstat is caught.
    const size_t room = maxBytes + 1;
    std::vector<unsigned char> read(error.empty() ? std::min(size_t(st.st_size) + 1, room) : 0);
    size_t have = 0;
    while (error.empty()) {
        if (have == read.size()) read.resize(std::min(read.size() * 2, room));
        const ssize_t n = ::read(fd, read.data() + have, read.size() - have);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error = systemReason(path);
        } else if (n == 0) {
            break;
        } else {
            have += size_t(n);
            if (have > maxBytes) error = tooLarge(path, maxBytes);
        }
    }
    ::close(fd);
    if (!error.empty()) return false;
    read.resize(have);
    bytes = std::move(read);
    return true;
}

}  // namespace engine
