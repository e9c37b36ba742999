#include "tools/designs/DesignKit.h"

namespace stagelayout {

namespace {

Design vessel(uint32_t sub, const char* kinds, S style, int count) {
    return Design{sub, kinds, {grid(kEven5, 0, 11)}, {{0, style, count}}};
}

}  // namespace

std::vector<Design> set003() {
    return {
        vessel(0, "5x1 10x3", S::Block, 15),    vessel(1, "5x1 30x3", S::Block, 35),
        vessel(2, "13x1 12x3", S::Pyramid, 25), vessel(3, "20x1 5x3", S::Valley, 25),
        vessel(4, "21x1 6x3", S::Block, 27),    vessel(5, "11x1 6x3", S::StairsUp, 17),
        vessel(6, "23x1 2x3", S::Towers, 25),   vessel(7, "13x1 26x3", S::Pyramid, 39),
        vessel(8, "20x1 19x3", S::Valley, 39),  vessel(9, "20x1 2x3", S::StairsDown, 22),
    };
}

}  // namespace stagelayout
