#include "tools/designs/DesignKit.h"

namespace stagelayout {

namespace {

// The roof ridge: two columns with their centres on it, or one.
// Past eight rows a two-wide tower rises out of the view: only aliens stand up there.
Design ridge(uint32_t sub, const char* kinds, bool single, int count) {
    Design d{sub, kinds, {single ? grid({0.0f}, 0, 8) : grid({-0.4f, 0.4f}, 0, 8), grid({-0.4f, 0.4f}, 5.76f, 4)},
             {{0, S::Block, count > 16 ? 16 : count}}};
    if (count > 16) d.parts.push_back({1, S::Block, count - 16, true});
    return d;
}

}  // namespace

std::vector<Design> set002() {
    return {
        ridge(0, "1x1 6x3", false, 7),  ridge(1, "4x1 3x3", true, 7),   ridge(2, "6x1 2x3", false, 8),
        ridge(3, "3x1 9x3", false, 12), ridge(4, "1x1 12x3", false, 13), ridge(5, "4x1 4x3", false, 8),
        ridge(6, "5x1 4x3", false, 9),  ridge(7, "11x1 12x3", false, 23), ridge(8, "4x1 19x3", false, 23),
        ridge(9, "1x1 22x3", false, 23),
    };
}

}  // namespace stagelayout
