#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace contentgen {

// Writes RGBA8888 pixels (straight alpha, rows tightly packed from the top row down) as a PNG whose
// rows carry no filter, deflated at the strongest level: the art is flat, so this is about as small
// as adaptive filtering and decodes at close to twice the speed (no per-row unfiltering). A picture
// in greys only (red = green = blue everywhere: tinted frames, white glyphs) is written as grey and
// alpha, half the bytes to inflate; a reader asking for RGBA gets the same pixels back. False when
// the file cannot be written.
bool writeRgbaPng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba);

}  // namespace contentgen
