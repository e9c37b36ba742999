/*
 * Scans a rectangle's alpha bytes for the bounding box of its visible pixels and returns the share
 * of the area left outside that box and its border.
 */
#include "engine/TransparentMargin.h"

#include <algorithm>
#include <cmath>

#include "engine/Image.h"

namespace engine {

namespace {

constexpr int kFilterBorder = 1;  // pixels
constexpr size_t kAlphaByte = 3;  // of an RGBA8888 pixel

}  // namespace

double transparentMargin(const Image& image, const Rect& pixels) {
    const int x0 = std::max(0, static_cast<int>(std::lround(pixels.getMinX())));
    const int y0 = std::max(0, static_cast<int>(std::lround(pixels.getMinY())));
    const int x1 = std::min(image.getWidth(), static_cast<int>(std::lround(pixels.getMaxX())));
    const int y1 = std::min(image.getHeight(), static_cast<int>(std::lround(pixels.getMaxY())));
    // Also keeps the final division away from a zero area.
    if (x1 <= x0 || y1 <= y0) return 0;
    // The box starts inside out: the first visible pixel sets all four sides, and right < left
    // afterwards means none was found.
    int left = x1, right = x0 - 1, top = y1, bottom = y0 - 1;
    const std::vector<uint8_t>& data = image.getData();
    for (int y = y0; y < y1; ++y) {
        const uint8_t* row = &data[(static_cast<size_t>(y) * static_cast<size_t>(image.getWidth())) * 4];
        for (int x = x0; x < x1; ++x) {
            if (row[static_cast<size_t>(x) * 4 + kAlphaByte] == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < left) return 1;
    // The border is clamped to the rectangle. In a 10 × 10 one at the origin with columns and rows
    // 3 to 5 visible, 2 to 6 are kept: 25 of 100 pixels, giving 0.75.
    const double kept = double(std::min(x1, right + 1 + kFilterBorder) - std::max(x0, left - kFilterBorder)) *
                        double(std::min(y1, bottom + 1 + kFilterBorder) - std::max(y0, top - kFilterBorder));
    return 1 - kept / (double(x1 - x0) * double(y1 - y0));
}

}  // namespace engine
