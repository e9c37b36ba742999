#include "engine/Image.h"

#include <png.h>

#include <cstring>

#include "engine/Diagnostics.h"
#include "engine/FileUtils.h"

namespace engine {

namespace {
// Larger than any texture a phone takes; also keeps a corrupt header from asking for gigabytes.
constexpr png_uint_32 kMaxSide = 8192;
}  // namespace

bool Image::initWithFile(const std::string& path) {
    const Data data = FileUtils::getInstance()->readData(path);
    if (data.isNull()) {
        reportProblemOnce("image '" + path + "' not found or empty");
        return false;
    }
    return initWithPngData(data.getBytes(), data.getSize(), path);
}

bool Image::initWithPngData(const uint8_t* bytes, size_t size, const std::string& name) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    // The simplified reader keeps warnings and errors in image.message and prints nothing.
    if (!png_image_begin_read_from_memory(&image, bytes, size)) {
        reportProblemOnce("image '" + name + "' is not a valid PNG: " + image.message);
        return false;
    }
    if (image.width > kMaxSide || image.height > kMaxSide) {
        reportProblemOnce("image '" + name + "' is too large");
        png_image_free(&image);
        return false;
    }
    image.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        reportProblemOnce("image '" + name + "' cannot be decoded: " + image.message);
        png_image_free(&image);
        return false;
    }
    m_width = static_cast<int>(image.width);
    m_height = static_cast<int>(image.height);
    m_data = std::move(pixels);
    return true;
}

}  // namespace engine
