#include "tools/designs/DesignKit.h"

namespace stagelayout {

namespace {

// The pot: inside under the lid, and on the lid.
Design pot(uint32_t sub, const char* kinds, S style, int inside, int lid) {
    Design d{sub, kinds, {grid(kEven5, 0, 6), grid(kOdd6, 4.62f, 5)}, {{0, style, inside}}};
    if (lid > 0) d.parts.push_back({1, S::Block, lid});
    return d;
}

}  // namespace

std::vector<Design> set004() {
    return {
        pot(0, "10x1 6x3", S::Block, 16, 0),    pot(1, "5x1 20x3", S::Block, 25, 0),
        pot(2, "20x1 5x3", S::Block, 19, 6),    pot(3, "22x1 2x3", S::Valley, 20, 4),
        pot(4, "25x1 4x3", S::Block, 23, 6),    pot(5, "1x1 10x3", S::Pyramid, 11, 0),
        pot(6, "3x1 3x3", S::Block, 6, 0),      pot(7, "5x1 17x3", S::Pyramid, 22, 0),
        pot(8, "4x1 11x3", S::StairsUp, 15, 0), pot(9, "10x1 3x3", S::Block, 10, 3),
    };
}

}  // namespace stagelayout
