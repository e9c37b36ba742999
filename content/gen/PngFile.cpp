/*
 * Writes 8-bit RGBA pixels as a PNG, storing grey plus alpha instead when red, green and blue
 * match in every pixel, which halves the raw bytes without loss. Row pointers into the chosen
 * pixel buffer go to libpng, and once the file is open, cleanup and closing happen whether or not
 * writing succeeds.
 */
#include "content/gen/PngFile.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>

namespace contentgen {

namespace {

constexpr int kDeflateLevel = 9;  // zlib's strongest

constexpr size_t kRgba = 4;       // bytes a pixel
constexpr size_t kGreyAlpha = 2;

// Fully transparent pixels count too: one with unequal hidden colours keeps the whole picture
// RGBA.
bool everyPixelGrey(const std::vector<uint8_t>& rgba) {
    for (size_t i = 0; i + kRgba <= rgba.size(); i += kRgba) {
        if (rgba[i] != rgba[i + 1] || rgba[i] != rgba[i + 2]) return false;
    }
    return true;
}

// The grey and alpha bytes of pixels whose red, green and blue are equal.
std::vector<uint8_t> greyAlpha(const std::vector<uint8_t>& rgba) {
    std::vector<uint8_t> out(rgba.size() / kRgba * kGreyAlpha);
    for (size_t i = 0, o = 0; i + kRgba <= rgba.size(); i += kRgba, o += kGreyAlpha) {
        out[o] = rgba[i];
        out[o + 1] = rgba[i + 3];
    }
    return out;
}

// libpng reports a failure by a long jump back to the set-up; everything it needs is made before.
bool writeRows(png_structp png, png_infop info, FILE* file, int width, int height, int colourType,
               const std::vector<png_bytep>& rows) {
    // The row pointers and pixels belong to the caller, so a jump back here skips no destructor in
    // this function.
    if (setjmp(png_jmpbuf(png))) return false;
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8, colourType,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, kDeflateLevel);
    png_write_info(png, info);
    png_write_image(png, const_cast<png_bytepp>(rows.data()));
    png_write_end(png, info);
    return true;
}

}  // namespace

bool writeRgbaPng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    const bool grey = everyPixelGrey(rgba);
    const std::vector<uint8_t> pixels = grey ? greyAlpha(rgba) : rgba;
    // A 3 px wide row takes 6 bytes as grey and alpha, 12 as RGBA, so row 2 starts at byte 12 or
    // 24.
    const size_t rowBytes = static_cast<size_t>(width) * (grey ? kGreyAlpha : kRgba);
    std::vector<png_bytep> rows(static_cast<size_t>(height));
    for (int y = 0; y < height; ++y) {
        // Points into pixels, which must stay alive and unresized until the rows are written.
        rows[static_cast<size_t>(y)] = const_cast<png_bytep>(&pixels[static_cast<size_t>(y) * rowBytes]);
    }
    const int colourType = grey ? PNG_COLOR_TYPE_GRAY_ALPHA : PNG_COLOR_TYPE_RGBA;
    const bool written = info && writeRows(png, info, file, width, height, colourType, rows);
    png_destroy_write_struct(&png, info ? &info : nullptr);
    // fclose comes first so the file is closed even after a failed write; its own failure, such as
    // a last flush to a full disk, also gives false.
    return std::fclose(file) == 0 && written;
}

}  // namespace contentgen
