#include "tools/designs/DesignKit.h"

namespace stagelayout {

namespace {

// The seesaw: the grid turned with the board; the load must lean towards the board's low end.
Design seesaw(uint32_t sub, const char* kinds, S style, int count, float tune = 0) {
    const float angle = (sub == 0 || sub == 4) ? -7.0f : 7.0f;
    Design d{sub, kinds, {grid(kEven7, 0, 8, angle)}, {{0, style, count}}};
    d.balance = angle < 0 ? 1 : -1;
    d.tune = tune;
    return d;
}

}  // namespace

std::vector<Design> set012() {
    Design first{0, "5x1 20x3", {grid(kEven5, 0, 5, -7.0f)}, {{0, S::Block, 25}}};
    first.pattern = "13331 33333 31313 33133 33333";
    first.note = "a 5 × 5 block of aliens with five normal cartons set in it; one well-aimed throw "
                 "tips the seesaw's load off";
    return {
        first,
        seesaw(1, "10x1 2x3", S::Pyramid, 12),
        seesaw(2, "8x1 4x3 9x4", S::Block, 30, -0.5f),
        seesaw(3, "8x1 11x3 1x8", S::Pyramid, 20),
        seesaw(4, "15x1 1x3 9x4", S::Block, 34),
        seesaw(5, "9x1 2x3 9x4", S::Block, 29, -0.5f),
    };
}

}  // namespace stagelayout
