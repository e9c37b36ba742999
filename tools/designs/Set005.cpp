#include "tools/designs/DesignKit.h"

namespace stagelayout {

namespace {

// The plate on the pole: loads stay symmetric about the pole.
Design plate(uint32_t sub, const char* kinds, bool odd, S style, int count, float shift = 0) {
    std::vector<float> cols = odd ? kOdd6 : kEven5;
    for (float& c : cols) c += shift;
    return Design{sub, kinds, {grid(cols, 0, 10)}, {{0, style, count}}};
}

}  // namespace

std::vector<Design> set005() {
    return {
        plate(0, "3x1 15x3", true, S::Block, 18),    plate(1, "5x1 10x3", false, S::Pyramid, 15),
        plate(2, "5x1 20x3", true, S::Valley, 25),   plate(3, "6x1 6x3", true, S::Block, 12),
        plate(4, "13x1 17x3", true, S::Pyramid, 30), plate(5, "1x1 10x3", false, S::Pyramid, 11),
        plate(6, "5x1 10x3", false, S::Valley, 15),  plate(7, "2x1 10x3", true, S::Towers, 12),
        plate(8, "7x1 29x3", true, S::Block, 36),    plate(9, "6x1 14x3", true, S::Towers, 20, 0.4f),
    };
}

}  // namespace stagelayout
