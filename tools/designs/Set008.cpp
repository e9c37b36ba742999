/*
 * Lays cartons over planks either by style and count or by picture. Stages with a well use two
 * regions stacked without a gap: two rows of two at the bottom, then six columns from rel y 1.44,
 * which is 2 × 0.72.
 */
#include "tools/designs/DesignKit.h"

namespace stagelayout {

namespace {

// The planks on props: the odd grid across three planks, or the well between raised outer planks.
Design planks(uint32_t sub, const char* kinds, S style, int count, float tune = 0) {
    const float base = sub <= 4 ? 0.01f : 0.0f;
    std::vector<float> cols = kOdd6;
    // Moves the columns of sub 1 to -1.9 … 2.1.
    if (sub == 1)
        for (float& c : cols) c += 0.1f;
    Design d{sub, kinds, {grid(cols, base, 10)}, {{0, style, count}}};
    d.tune = tune;
    return d;
}

// The well takes the first four cartons and the style the rest, so count must be at least 4: sub 7
// passes 22, leaving 18 above.
Design well(uint32_t sub, const char* kinds, S style, int count, float tune = 0) {
    Design d{sub, kinds, {grid({-0.4f, 0.4f}, 0, 2), grid(kOdd6, 1.44f, 8)},
             {{0, S::Block, 4}, {1, style, count - 4}}};
    d.tune = tune;
    return d;
}

Design drawnWell(uint32_t sub, const char* kinds, const char* pattern, const char* note) {
    // The pattern needs 36 digits, top row first: 32 for the upper region, then "11 11" for the
    // well. Moving a digit across that border changes which region it fills.
    return patterned(well(sub, kinds, S::Block, 36), pattern, note);
}

}  // namespace

std::vector<Design> set008() {
    // In the upper layer characters 8 and 10 give the tower's columns, rel x 1.2 and 2.0.
    Design tower = drawn(8, "23x1 11x3",
                         {{-0.4f, 0.0f, "1.1/1.1"},
                          {-2.0f, 1.44f, "........3/1.1.1...3.3/1.1.1.1.3.3/1.1.1.1.3.3/1.1.1.1.3.3/1.1.1.1.3.3"}},
                         "a tower of aliens on the right outer plank beside a block of normal cartons: tip the "
                         "plank and the tower goes with it");
    return {
        planks(0, "3x1 20x3", S::Pyramid, 23),
        planks(1, "3x1 8x3", S::Block, 11, -0.5f),
        planks(2, "6x1 19x3", S::Valley, 25, -0.5f),
        planks(3, "20x1 5x3", S::Block, 25, -0.5f),
        planks(4, "8x1 17x3", S::Towers, 25, -0.5f),
        planks(5, "15x1 1x3", S::Pyramid, 16, -1.0f),
        planks(6, "8x1 8x3", S::Valley, 16),
        well(7, "14x1 8x3", S::Block, 22),
        tower,
        drawnWell(9, "26x1 10x3", "33 313133 311113 111111 311113 111111 11 11",
                  "aliens along the top of a wall of normal cartons, between them, and set into its ends"),
    };
}

}  // namespace stagelayout
