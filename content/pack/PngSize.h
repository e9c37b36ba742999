#pragma once
#include <string>

namespace content {

// Reads the pixel size from a PNG file's header; false when the file is missing or not a PNG.
bool readPngSize(const std::string& path, int& width, int& height);

}  // namespace content
