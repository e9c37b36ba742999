#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

// PNG file bytes of w × h RGBA8888 pixels (rows top to bottom).
std::string encodePng(int w, int h, const std::vector<uint8_t>& rgba);

}  // namespace testsupport
