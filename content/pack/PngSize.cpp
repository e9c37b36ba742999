/*
 * Takes the size from fixed offsets, which works because IHDR must be the first chunk of a PNG.
 * The outputs are written only on success.
 */
#include "content/pack/PngSize.h"

#include <cstring>

#include "content/pack/PackFile.h"

namespace content {

bool readPngSize(const std::string& path, int& width, int& height) {
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    constexpr size_t kHeadBytes = 24;  // signature, IHDR length and type, width, height
    std::string bytes;
    std::string error;
    if (!readPackFile(path, bytes, error) || bytes.size() < kHeadBytes) return false;
    const auto* head = reinterpret_cast<const unsigned char*>(bytes.data());
    if (std::memcmp(head, kSignature, 8) != 0 || std::memcmp(head + 12, "IHDR", 4) != 0) return false;
    // Bytes 00 00 02 80 give 2 * 256 + 128 = 640. The unsigned casts keep the shift by 24 out of
    // the sign bit.
    auto bigEndian = [&](int at) {
        return static_cast<int>((unsigned(head[at]) << 24) | (unsigned(head[at + 1]) << 16) |
                                (unsigned(head[at + 2]) << 8) | unsigned(head[at + 3]));
    };
    width = bigEndian(16);
    height = bigEndian(20);
    return true;
}

}  // namespace content
