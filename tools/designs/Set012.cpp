#include "tools/designs/DesignKit.h"

namespace stagelayout {

namespace {

// The board's tilt in degrees on each stage of the set.
float tiltOf(uint32_t sub) {
    return (sub == 0 || sub == 4) ? -7.0f : 7.0f;
}

// The seesaw: the grid turned with the board; the load must lean towards the board's low end.
Design seesaw(uint32_t sub, const char* kinds, S style, int count, float tune = 0) {
    const float angle = tiltOf(sub);
    Design d{sub, kinds, {grid(kEven7, 0, 8, angle)}, {{0, style, count}}};
    d.balance = angle < 0 ? 1 : -1;
    d.tune = tune;
    return d;
}

// A seesaw stage drawn cell by cell on the even grid (half columns from rel x -2.4), top row first.
Design drawnSeesaw(uint32_t sub, const char* kinds, const char* rows, const char* note) {
    const float angle = tiltOf(sub);
    Design d = drawn(sub, kinds, -2.4f, 0.0f, rows, note);
    for (Region& r : d.regions) r.angle = angle;
    d.balance = angle < 0 ? 1 : -1;
    return d;
}

}  // namespace

std::vector<Design> set012() {
    return {
        drawnSeesaw(0, "5x1 20x3",
                    "........3.3/........3.3/........3.3.3/........3.3.3/........3.3.3/1.1.....3.3.3/"
                    "1.1.1.3.3.3.3",
                    "a tower of aliens at the seesaw's low end, normal cartons at the high end"),
        seesaw(1, "10x1 2x3", S::Pyramid, 12),
        seesaw(2, "8x1 4x3 9x4", S::Block, 30),
        seesaw(3, "8x1 11x3 1x8", S::Pyramid, 20),
        drawnSeesaw(4, "15x1 1x3 9x4", "...4...4...4/3..4...4...4/1..4...4...4/1.1.1.1.1.1.1/1.1.1.1.1.1.1",
                    "three rows of double aliens over two rows of normal cartons, the odd alien at the high "
                    "end: drive it down its row and the double aliens go over the low end"),
        seesaw(5, "9x1 2x3 9x4", S::Block, 29, -0.5f),
    };
}

}  // namespace stagelayout
