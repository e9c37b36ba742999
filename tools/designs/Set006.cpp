#include "tools/designs/DesignKit.h"

namespace stagelayout {

namespace {

// The shelf: two rows in each of the three drawers, or six in the big drawer.
Design shelf(uint32_t sub, const char* kinds, float tune = 0) {
    const Region drawers = rowsAt(kOdd4, {-0.23f, 0.49f, 1.57f, 2.29f, 3.37f, 4.09f});
    Design d{sub, kinds, {sub < 6 ? drawers : grid(kOdd4, 0, 6)}, {{0, S::Block, 24}}};
    d.tune = tune;
    return d;
}

}  // namespace

std::vector<Design> set006() {
    return {
        shelf(0, "4x1 20x3"),  shelf(1, "16x1 8x3"), shelf(2, "12x1 12x3"), shelf(3, "18x1 6x3"),
        shelf(4, "1x1 23x3"),  shelf(5, "21x1 3x3"), shelf(6, "21x1 3x3"),  shelf(7, "12x1 12x3"),
        shelf(8, "19x1 5x3"),  shelf(9, "13x1 11x3"),
    };
}

}  // namespace stagelayout
