#include "tools/designs/DesignKit.h"

namespace stagelayout {

namespace {

// The slope: the grid turned with the surface.
constexpr float kSlope = 5.2037f;

Design slope(uint32_t sub, const char* kinds, bool odd, S style, int count) {
    return Design{sub, kinds, {grid(odd ? kOdd6 : kEven7, 0, 8, kSlope)}, {{0, style, count}}};
}

}  // namespace

std::vector<Design> set007() {
    return {
        slope(0, "6x1 9x3", false, S::Block, 15),    slope(1, "12x1 18x3", false, S::Pyramid, 30),
        slope(2, "17x1 13x3", true, S::Block, 30),   slope(3, "8x1 16x3", false, S::Valley, 24),
        slope(4, "9x1 15x3", true, S::Pyramid, 24),  slope(5, "12x1 6x3", false, S::Towers, 18),
        slope(6, "7x1 14x3", true, S::StairsDown, 21), slope(7, "8x1 4x3", false, S::Pyramid, 12),
        slope(8, "5x1 10x3", true, S::Block, 15),    slope(9, "8x1 6x3", false, S::StairsUp, 14),
    };
}

}  // namespace stagelayout
