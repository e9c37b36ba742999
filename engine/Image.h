#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Ref.h"

namespace engine {

// A decoded picture: RGBA8888, straight alpha, rows tightly packed from the top row down. Every PNG
// colour type and bit depth is converted to that layout.
class Image : public Ref {
public:
    Image() = default;

    // Reads the file (resolved through FileUtils) and decodes it; false when it is missing or is not a
    // valid PNG (reported, once for each file).
    bool initWithFile(const std::string& path);
    // Decodes PNG bytes; `name` only labels the report on failure.
    bool initWithPngData(const uint8_t* bytes, size_t size, const std::string& name);

    int getWidth() const { return m_width; }
    int getHeight() const { return m_height; }
    const std::vector<uint8_t>& getData() const { return m_data; }

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<uint8_t> m_data;
};

}  // namespace engine
