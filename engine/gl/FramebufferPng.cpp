/*
 * Copies the default framebuffer into memory as tightly packed RGB and encodes such pixels as a
 * PNG with libpng. writeFramebufferPng chains the two steps through a local buffer, and the second
 * runs only when the first succeeded. Reading needs a current GL context and leaves framebuffer 0
 * bound, so a caller drawing into a render target has to bind it again; encoding touches no GL
 * state.
 */
#include "engine/gl/FramebufferPng.h"

#include <GLES2/gl2.h>
#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

namespace engine::gl {

namespace {

// libpng reports errors by longjmp; keep the writing in a function without C++ objects to unwind.
bool writeRows(FILE* file, int width, int height, png_bytep* rows) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    // A libpng call below that fails jumps back here with a nonzero result, so this one branch
    // frees the structs for a missing info struct and for a later write error.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, info ? &info : nullptr);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, rows);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

bool readFramebufferRgb(int width, int height, std::vector<uint8_t>& rgb, std::string& error) {
    if (width <= 0 || height <= 0) {
        error = "nothing to capture";
        return false;
    }
    const size_t w = static_cast<size_t>(width);
    const size_t h = static_cast<size_t>(height);
    std::vector<uint8_t> rgba(w * h * 4);
    // Old errors are drained first, so that the check after the read reports this read alone.
    while (glGetError() != GL_NO_ERROR) {
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    if (glGetError() != GL_NO_ERROR) {
        error = "the framebuffer cannot be read";
        return false;
    }
    // GL rows go bottom up.
    rgb.assign(w * h * 3, 0);
    for (size_t y = 0; y < h; ++y) {
        // For h = 3, y = 0 takes GL row 2 and y = 2 takes row 0. Each pixel goes from a 4-byte
        // step to a 3-byte one, which drops alpha.
        const uint8_t* from = &rgba[(h - 1 - y) * w * 4];
        uint8_t* to = &rgb[y * w * 3];
        for (size_t x = 0; x < w; ++x) std::memcpy(to + x * 3, from + x * 4, 3);
    }
    return true;
}

bool writeRgbPng(int width, int height, const std::vector<uint8_t>& rgb, const std::string& path, std::string& error) {
    const size_t w = static_cast<size_t>(width);
    const size_t h = static_cast<size_t>(height);
    if (width <= 0 || height <= 0 || rgb.size() != w * h * 3) {
        error = "an empty picture";
        return false;
    }
    std::vector<png_bytep> rows(h);
    for (size_t y = 0; y < h; ++y) rows[y] = const_cast<png_bytep>(&rgb[y * w * 3]);
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        error = "cannot write " + path + ": " + std::strerror(errno);
        return false;
    }
    const bool written = writeRows(file, width, height, rows.data());
    // Buffered bytes may be written out only at close, so a full disk can first show here; the
    // file is closed even when encoding failed.
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed) {
        error = "cannot write the PNG " + path;
        return false;
    }
    return true;
}

bool writeFramebufferPng(int width, int height, const std::string& path, std::string& error) {
    std::vector<uint8_t> rgb;
    return readFramebufferRgb(width, height, rgb, error) && writeRgbPng(width, height, rgb, path, error);
}

}  // namespace engine::gl
