#pragma once
#include <vector>

namespace ccx {

// Whole-file reads, writes and copies, used for the backup copies of the save data.
class CCxFileUtil {
public:
    CCxFileUtil() = delete;

    // Reads the whole file into `out`: a regular file of at most CCxUserDefault::kMaxFileBytes
    // (engine::readRegularFile). True when `out` holds any bytes (a missing, unreadable, too long
    // or empty file, or one that is no regular file, gives false with `out` empty).
    static bool readData(const char* path, std::vector<unsigned char>* out);
    // Replaces the file with the bytes, all or nothing (writeFileAtomically); true when all `len`
    // bytes were written. On failure the previous file stays as it was.
    static bool writeData(const char* path, const void* data, unsigned len);
    // Copies `from` to `to`: false when `from` is missing or gives no bytes, when `overwrite` is
    // false and `to` exists, or when the write fails.
    static bool copy(const char* to, const char* from, bool overwrite);
};

}  // namespace ccx
