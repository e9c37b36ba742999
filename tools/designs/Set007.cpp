/*
 * Mixes two ways of describing a stage on the slope: a style with a carton count on a regular
 * grid, or a picture drawn cell by cell. Both end as designs whose regions carry the same angle.
 */
#include "tools/designs/DesignKit.h"

namespace stagelayout {

namespace {

// The slope: the grid turned with the surface.
constexpr float kSlope = 5.2037f;

// The count is the sum of the kinds, as in sub 0 with 6 + 9 = 15, and must fit the eight rows: 48
// cells on the odd grid, 56 on the even.
Design slope(uint32_t sub, const char* kinds, bool odd, S style, int count, float tune = 0) {
    Design d{sub, kinds, {grid(odd ? kOdd6 : kEven7, 0, 8, kSlope)}, {{0, style, count}}};
    d.tune = tune;
    return d;
}

// A slope stage drawn cell by cell on the even grid, top row first.
Design drawnSlope(uint32_t sub, const char* kinds, const char* rows, const char* note) {
    Design d = drawn(sub, kinds, -2.4f, 0.0f, rows, note);
    // drawn makes one region per row and sets no angle, so every region has to be turned here.
    for (Region& r : d.regions) r.angle = kSlope;
    return d;
}

}  // namespace

std::vector<Design> set007() {
    return {
        slope(0, "6x1 9x3", false, S::Block, 15),
        slope(1, "12x1 18x3", false, S::Pyramid, 30, -0.5f),
        slope(2, "17x1 13x3", true, S::Block, 30, -0.5f),
        drawnSlope(3, "8x1 16x3", "3/3.3.3/3.3.3/3.3.3/3.3.3.1.1.1.1/3.3.3.1.1.1.1",
                   "a heap of aliens at the low end beside a block of normal cartons: pushed from its high "
                   "side it goes off the slope as one"),
        slope(4, "9x1 15x3", true, S::Pyramid, 24, -0.5f),
        drawnSlope(5, "12x1 6x3", "3...1.3.....3/1.3.1.3.1.3.1/1.1.1.1.1.1.1",
                   "aliens set between normal cartons and on them"),
        slope(6, "7x1 14x3", true, S::StairsDown, 21),
        slope(7, "8x1 4x3", false, S::Pyramid, 12, -0.5f),
        slope(8, "5x1 10x3", true, S::Block, 15),
        slope(9, "8x1 6x3", false, S::StairsUp, 14, -0.5f),
    };
}

}  // namespace stagelayout
