/*
 * Replaces a file so that its old contents stay in place until the new ones are complete. The
 * bytes go to a temporary file in the same folder, which is synced, closed and renamed over the
 * target; then the folder is synced. A failure up to the rename removes the temporary file and is
 * reported with errno. A hook can make single steps fail, and a separate clean-up deletes
 * temporary files left by interrupted writes.
 */
#include "ccx/CCxAtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

#include "engine/Diagnostics.h"

namespace ccx {

namespace {

// What mkstemp makes of the temporary file's name: the file's own name, this, and six letters
// or digits in place of the Xs.
constexpr char kTemporarySuffix[] = ".tmp.XXXXXX";
// Must equal the number of Xs in the suffix: the clean-up uses it both to cut the fixed prefix and
// to check a candidate's length.
constexpr size_t kUniqueLength = 6;

// The characters mkstemp puts in place of the Xs: ASCII letters and digits.
bool isUniqueCharacter(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

FileWriteHook& writeHook() {
    static FileWriteHook hook;
    return hook;
}

FileWriteFault faultAt(FileWriteStep step) {
    return writeHook() ? writeHook()(step) : FileWriteFault::None;
}

// Reports why `path` was not written, with the system's reason from errno; gives false.
bool notWritten(const std::string& path, const char* what) {
    engine::reportProblem("'" + path + "' not written: " + what + ": " + std::strerror(errno));
    return false;
}

bool writeAll(int fd, const unsigned char* bytes, size_t size) {
    while (size > 0) {
        const FileWriteFault fault = faultAt(FileWriteStep::Write);
        if (fault == FileWriteFault::Fail) {
            errno = EIO;
            return false;
        }
        // A short write offers half the rest but at least one byte, so the loop still advances: 5
        // bytes left gives 2, then the hook is asked again.
        const size_t part = fault == FileWriteFault::Short ? std::max<size_t>(1, size / 2) : size;
        const ssize_t n = ::write(fd, bytes, part);
        if (n < 0 && errno == EINTR) continue;
        // A write of 0 bytes sets no errno, so one is supplied for the report.
        if (n == 0) errno = ENOSPC;
        if (n <= 0) return false;
        bytes += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// Runs a step that returns 0 on success, unless the hook fails it.
template <typename Call>
bool step(FileWriteStep which, Call call) {
    // The call is skipped altogether when the hook fails the step; otherwise errno is left as the
    // call set it.
    if (faultAt(which) == FileWriteFault::Fail) {
        errno = EIO;
        return false;
    }
    return call() == 0;
}

std::string folderOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Makes a rename in the folder durable. Some file systems cannot sync a folder (EINVAL); the
// rename is then as durable as they make it.
bool syncFolder(const std::string& folder) {
    int fd = -1;
    if (faultAt(FileWriteStep::OpenFolder) == FileWriteFault::Fail) {
        errno = EIO;
    } else {
        fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    }
    if (fd < 0) return false;
    const bool ok = step(FileWriteStep::SyncFolder, [&] { return ::fsync(fd) == 0 || errno == EINVAL ? 0 : -1; });
    // Kept across close, which may change errno before the caller reports it.
    const int error = errno;
    ::close(fd);
    errno = error;
    return ok;
}

}  // namespace

void setFileWriteHook(FileWriteHook hook) {
    writeHook() = std::move(hook);
}

bool writeFileAtomically(const std::string& path, const void* bytes, size_t size) {
    if (path.empty() || path.back() == '/' || (!bytes && size > 0)) {
        errno = EINVAL;
        return notWritten(path, "not a file path with bytes to write");
    }
    struct stat old;
    // Decides whether permissions are copied; a file that is new keeps the owner-only mode mkstemp
    // gives it.
    const bool replacing = ::stat(path.c_str(), &old) == 0;
    if (replacing && S_ISDIR(old.st_mode)) {
        errno = EISDIR;
        return notWritten(path, "a folder has its name");
    }
    // A writable copy, because mkstemp fills in the Xs in place. Using the target's own folder
    // keeps the rename within one file system.
    std::vector<char> temp(path.begin(), path.end());
    temp.insert(temp.end(), kTemporarySuffix, kTemporarySuffix + sizeof kTemporarySuffix);  // with the terminator
    int fd = -1;
    if (faultAt(FileWriteStep::Create) == FileWriteFault::Fail) {
        errno = EIO;
    } else {
        fd = ::mkstemp(temp.data());
    }
    if (fd < 0) return notWritten(path, "no new file can be made in its folder");

    const char* failure = nullptr;
    if (replacing && !step(FileWriteStep::CopyPermissions, [&] { return ::fchmod(fd, old.st_mode & 07777); })) {
        failure = "the old file's permissions cannot be given to the new one";
    } else if (!writeAll(fd, static_cast<const unsigned char*>(bytes), size)) {
        failure = "writing failed";
    } else if (!step(FileWriteStep::Sync, [&] { return ::fsync(fd); })) {
        failure = "syncing to disk failed";
    }
    // Saved before the hook and close can change errno. If nothing has failed yet the value is
    // unused, since a later failure sets its own.
    int error = errno;
    // A failed close still releases the file, so a failing one made by the hook does too.
    const bool failClose = faultAt(FileWriteStep::Close) == FileWriteFault::Fail;
    const bool closed = ::close(fd) == 0 && !failClose;
    if (!closed && !failure) {
        failure = "closing failed";
        error = failClose ? EIO : errno;
    }
    // Comes after sync and close, so the name never moves to contents that have failed to reach
    // the disk.
    if (!failure && !step(FileWriteStep::Rename, [&] { return std::rename(temp.data(), path.c_str()); })) {
        failure = "the old file cannot be replaced";
        error = errno;
    }
    if (failure) {
        ::unlink(temp.data());
        errno = error;
        return notWritten(path, failure);
    }
    // The new file already has its name by now, so a failure here is reported but the write still
    // counts as done.
    if (!syncFolder(folderOf(path))) {
        engine::reportProblem("'" + path + "' saved, but the folder could not be synced (the new file is in place; " +
                              "a power cut may still bring the old one back): " + std::strerror(errno));
    }
    return true;
}

// Matches the file's name, ".tmp." and exactly six letters or digits: for save.dat a 13-character
// prefix and 19 characters in all. The temporary file of a write still under way matches too, so
// this must not run during one for the same path.
void removeStaleTemporaryFiles(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (name.empty()) return;
    const std::string prefix = name + std::string(kTemporarySuffix, sizeof kTemporarySuffix - 1 - kUniqueLength);
    std::error_code error;
    std::filesystem::directory_iterator entries(folderOf(path), error);
    if (error) return;
    // Collected first and removed afterwards, so the folder does not change while it is being
    // listed.
    std::vector<std::filesystem::path> stale;
    for (const std::filesystem::directory_entry& entry : entries) {
        const std::string candidate = entry.path().filename().string();
        if (candidate.size() != prefix.size() + kUniqueLength || candidate.compare(0, prefix.size(), prefix) != 0) {
            continue;
        }
        const bool unique = std::all_of(candidate.begin() + static_cast<std::ptrdiff_t>(prefix.size()),
                                        candidate.end(), isUniqueCharacter);
        // Links are ruled out separately because is_regular_file follows them. An entry whose type
        // cannot be read is left alone.
        if (unique && !entry.is_symlink(error) && entry.is_regular_file(error)) stale.push_back(entry.path());
    }
    for (const std::filesystem::path& file : stale) std::filesystem::remove(file, error);
}

}  // namespace ccx
