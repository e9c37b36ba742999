#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace contentgen {

// Encodes mono 16-bit samples at kSampleRate as a constant-bitrate MP3 file (libmp3lame), without
// tags, so the same samples give the same bytes.
bool writeMp3(const std::vector<int16_t>& samples, int kilobitsPerSecond, const std::string& path,
              std::string& error);

}  // namespace contentgen
