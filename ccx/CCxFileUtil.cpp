/*
 * Moves whole files through memory: a copy reads the source completely with readData, then hands
 * the bytes to writeData, which leaves the replacing to writeFileAtomically. Failures come back as
 * false, and nothing is kept between calls.
 */
#include "ccx/CCxFileUtil.h"

#include <cstdio>

#include "ccx/CCxAtomicFile.h"
#include "engine/FileUtils.h"

namespace ccx {

namespace {

bool fileExists(const char* path) { return engine::FileUtils::getInstance()->fileExists(path); }

}  // namespace

bool CCxFileUtil::readData(const char* path, std::vector<unsigned char>* out) {
    if (!path || !out) return false;
    out->clear();
    FILE* f = std::fopen(path, "rb");
    if (!f) return false;
    long length = -1;
    // A failed seek leaves -1, so the read is skipped as for an empty file.
    if (std::fseek(f, 0, SEEK_END) == 0) length = std::ftell(f);
    if (length > 0 && std::fseek(f, 0, SEEK_SET) == 0) {
        out->resize(static_cast<size_t>(length));
        if (std::fread(out->data(), 1, out->size(), f) != out->size()) out->clear();
    }
    std::fclose(f);
    return !out->empty();
}

bool CCxFileUtil::writeData(const char* path, const void* data, unsigned len) {
    if (!path || (!data && len > 0)) return false;
    return writeFileAtomically(path, data, len);
}

bool CCxFileUtil::copy(const char* to, const char* from, bool overwrite) {
    if (!to || !from || !fileExists(from)) return false;
    if (!overwrite && fileExists(to)) return false;
    std::vector<unsigned char> bytes;
    // Reading ends before writing starts, so a failed read leaves `to` untouched.
    if (!readData(from, &bytes)) return false;
    return writeData(to, bytes.data(), static_cast<unsigned>(bytes.size()));
}

}  // namespace ccx
