#include "tools/designs/DesignKit.h"

namespace stagelayout {

namespace {

// The truck: bed columns against the cab wall, and the cab roof.
Design truck(uint32_t sub, const char* kinds, S style, int bed, int cab, bool sub4 = false) {
    const float cabX = sub4 ? 1.69f : 1.79f;
    Design d{sub, kinds, {grid({-2.0f, -1.2f, -0.4f, 0.4f}, 0, 8), grid({cabX}, 1.16f, 7)}, {{0, style, bed}}};
    if (cab > 0) d.parts.push_back({1, S::Block, cab});
    return d;
}

}  // namespace

std::vector<Design> set001() {
    return {
        truck(0, "8x1 8x3", S::Block, 16, 0),        truck(1, "8x1 8x3", S::Pyramid, 14, 2),
        truck(2, "14x1 6x3", S::StairsUp, 20, 0),    truck(3, "16x1 6x3", S::Valley, 19, 3),
        truck(4, "16x1 2x3", S::Block, 18, 0, true), truck(5, "4x1 16x3", S::Towers, 17, 3),
        truck(6, "9x1 16x3", S::StairsUp, 21, 4),    truck(7, "14x1 6x3", S::Towers, 20, 0),
        truck(8, "15x1 10x3", S::Block, 22, 3),      truck(9, "15x1 10x3", S::Pyramid, 21, 4),
    };
}

}  // namespace stagelayout
