/*
 * Reads into a byte vector and copies it to the caller's string, which is left empty when the read
 * fails.
 */
#include "content/pack/PackFile.h"

#include <vector>

#include "engine/FileRead.h"

namespace content {

bool readPackFile(const std::string& path, std::string& bytes, std::string& error) {
    std::vector<unsigned char> data;
    bytes.clear();
    if (!engine::readRegularFile(path, engine::kMaxReadBytes, data, error)) return false;
    bytes.assign(data.begin(), data.end());
    return true;
}

}  // namespace content
