#include "tools/designs/DesignKit.h"

namespace stagelayout {

namespace {

// The tank: two columns each side of the floor gap, and its roof; the mixer: five columns inside
// and the frame top, whose cartons slide off once the frame turns.
Design tank(uint32_t sub, const char* kinds, S style, int inside, int roof) {
    Design d{sub, kinds, {grid({-1.8f, -1.0f, 1.0f, 1.8f}, 0, 8), grid(kOdd6, 6.18f, 1)}, {{0, style, inside}}};
    if (roof > 0) d.parts.push_back({1, S::Block, roof});
    return d;
}

Design mixer(uint32_t sub, const char* kinds, S style, int inside, int top, float topRow) {
    Design d{sub, kinds, {grid(kEven5, 0, 6), grid(kOdd6, topRow, 1)}, {{0, style, inside}}};
    if (top > 0) d.parts.push_back({1, S::Block, top, true});
    return d;
}

}  // namespace

std::vector<Design> set009() {
    return {
        tank(0, "4x1 24x3", S::Block, 28, 0),     tank(1, "14x1 14x3", S::Block, 28, 0),
        tank(2, "15x1 13x3", S::Block, 28, 0),    tank(3, "14x1 12x3", S::Valley, 26, 0),
        tank(4, "16x1 19x3", S::Block, 32, 3),    tank(5, "20x1 17x3", S::Block, 32, 5),
        tank(6, "5x1 30x3", S::Block, 32, 3),     mixer(7, "4x1 20x3", S::Pyramid, 24, 0, 4.64f),
        mixer(8, "11x1 19x3", S::Block, 30, 0, 4.64f), mixer(9, "1x1 31x3", S::Block, 30, 2, 4.66f),
    };
}

}  // namespace stagelayout
