/*
 * Builds five wing stages through one helper that takes the counts under and on the bar; the first
 * and the last then fix each carton's kind with a pattern.
 */
#include "tools/designs/DesignKit.h"

namespace stagelayout {

namespace {

// Under the wing's bar (clear of its vertical bar) and on the bar, symmetric.
Design wing(uint32_t sub, const char* kinds, int under, int on, float tune = 0) {
    Design d{sub, kinds, {grid({-1.6f, -0.8f, 0.8f, 1.6f}, 0, 4), grid({-2.4f, -1.6f, -0.8f, 0.8f, 1.6f, 2.4f}, 3.24f, 6)},
             {{0, S::Block, under}}};
    if (on > 0) d.parts.push_back({1, S::Pyramid, on});
    d.tune = tune;
    return d;
}

}  // namespace

std::vector<Design> set015() {
    const Design tipping = patterned(wing(0, "1x1 6x3", 1, 6), "333333 1",
                                     "a row of aliens balanced on the wing's bar: take one off an end and the "
                                     "bar tips the rest off");
    Design crowded = wing(4, "11x1 17x3", 16, 12);
    // Part 1 exists only because a count above zero was passed for the bar. As a block, 12 over
    // six columns makes two full rows.
    crowded.parts[1].style = S::Block;
    crowded.pattern = "333333333333 3113 3113 3111 1111";
    crowded.note = "two flat rows of aliens along the wing's bar over four stacks of normal cartons, aliens at "
                   "their outer tops";
    // Counts are cells, and a 4 takes two of them: stage 1 needs 3+4+2+2 = 11.
    return {tipping, wing(1, "3x1 4x3 1x4 2x8", 11, 0, -0.5f), wing(2, "6x1 12x3 4x6", 16, 6, -0.5f),
            wing(3, "7x1 14x3 1x8", 16, 6, -0.5f), crowded};
}

}  // namespace stagelayout
