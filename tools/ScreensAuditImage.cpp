/*
 * Moves pictures between the framebuffer, AuditImage and PNG files; a failed read leaves the
 * caller's image untouched, since the pixels first go into a local buffer.
 */
#include "tools/ScreensAuditImage.h"

#include <utility>

#include "engine/gl/FramebufferPng.h"

bool readFramebuffer(int width, int height, AuditImage& image, std::string& error) {
    std::vector<uint8_t> rgb;
    if (!engine::gl::readFramebufferRgb(width, height, rgb, error)) return false;
    image = AuditImage(width, height);
    image.rgb = std::move(rgb);
    return true;
}

bool writeAuditPng(const AuditImage& image, const std::string& path, std::string& error) {
    return engine::gl::writeRgbPng(image.width, image.height, image.rgb, path, error);
}
