/*
 * Encodes raw pixels with libpng's simplified API in two passes: the first, without a buffer,
 * yields the size for the string, and the second fills it. A row stride of 0 means tightly packed
 * rows.
 */
#include "support/PngBytes.h"

#include <png.h>

#include <cstring>

namespace testsupport {

std::string encodePng(int w, int h, const std::vector<uint8_t>& rgba) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(w);
    image.height = static_cast<png_uint_32>(h);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    png_image_write_to_memory(&image, nullptr, &size, 0, rgba.data(), 0, nullptr);
    std::string bytes(size, '\0');
    png_image_write_to_memory(&image, bytes.data(), &size, 0, rgba.data(), 0, nullptr);
    bytes.resize(size);
    return bytes;
}

}  // namespace testsupport
