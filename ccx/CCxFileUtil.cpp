/*
 * Reads, writes and copies whole files through memory: copying loads the complete source first and
 * only then hands the bytes to the atomic writer, so a failed read never touches the target.
 */
#include "ccx/CCxFileUtil.h"

#include <string>

#include "ccx/CCxAtomicFile.h"
#include "ccx/CCxUserDefault.h"
#include "engine/FileRead.h"
#include "engine/FileUtils.h"

namespace ccx {

namespace {

bool fileExists(const char* path) { return engine::FileUtils::getInstance()->fileExists(path); }

}  // namespace

bool CCxFileUtil::readData(const char* path, std::vector<unsigned char>* out) {
    if (!path || !out) return false;
    std::string error;
    return engine::readRegularFile(path, CCxUserDefault::kMaxFileBytes, *out, error) && !out->empty();
}

bool CCxFileUtil::writeData(const char* path, const void* data, unsigned len) {
    // A null pointer is accepted together with a length of 0, which asks for an empty file.
    if (!path || (!data && len > 0)) return false;
    return writeFileAtomically(path, data, len);
}

bool CCxFileUtil::copy(const char* to, const char* from, bool overwrite) {
    if (!to || !from || !fileExists(from)) return false;
    if (!overwrite && fileExists(to)) return false;
    std::vector<unsigned char> bytes;
    if (!readData(from, &bytes)) return false;
    return writeData(to, bytes.data(), static_cast<unsigned>(bytes.size()));
}

}  // namespace ccx
