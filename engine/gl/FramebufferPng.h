#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace engine::gl {

// Reads the lower-left `width` × `height` pixels of the current context's default framebuffer as
// 8-bit RGB, top row first (the picture's alpha means nothing on screen). False with the reason in
// `error` on failure.
bool readFramebufferRgb(int width, int height, std::vector<uint8_t>& rgb, std::string& error);

// Writes `width` × `height` 8-bit RGB pixels, top row first, as a PNG to `path`. False with the reason
// in `error` on failure.
bool writeRgbPng(int width, int height, const std::vector<uint8_t>& rgb, const std::string& path, std::string& error);

// The two above in one: the framebuffer written as an RGB PNG.
bool writeFramebufferPng(int width, int height, const std::string& path, std::string& error);

}  // namespace engine::gl
