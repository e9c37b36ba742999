#pragma once
#include <string>

namespace engine::gl {

// Reads the lower-left `width` × `height` pixels of the current context's default framebuffer and
// writes them as an RGB PNG (top row first) to `path`. False with the reason in `error` on failure.
bool writeFramebufferPng(int width, int height, const std::string& path, std::string& error);

}  // namespace engine::gl
