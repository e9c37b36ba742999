/*
 * Fills five stages of stacked capsules from shared row heights. Regions and parts are given
 * first, then tune, pattern and note are set on the designs that need them. A part finds its
 * region by position, so inserting a region shifts the indices after it.
 */
#include "tools/designs/DesignKit.h"

namespace stagelayout {

// Capsules: three cartons each, in the lower and the upper capsule of a stack; ground beside them,
// the upper lids, and for sub 4 the support row between the capsule stacks.
std::vector<Design> set016() {
    // The rows come in by value, so the shared height lists are copied at each call and stay
    // intact for the next design.
    auto capsules = [](std::vector<float> cols, std::vector<float> rows) { return rowsAt(std::move(cols), rows); };
    const std::vector<float> lower = {0.21f, 0.93f, 1.65f};
    const std::vector<float> upper = {2.72f, 3.44f, 4.16f};
    Design d0{0, "2x1 4x3", {capsules({0.0f}, lower), capsules({0.0f}, upper), capsules({0.0f}, {5.07f})},
              {{0, S::Block, 2}, {1, S::Block, 3}, {2, S::Block, 1}}};
    d0.pattern = "3 333 11";
    d0.note = "the upper capsule full of aliens and one on its lid, over two normal cartons: pull the capsule "
              "off whole";
    Design d1{1, "6x1 20x3 4x8",
              {capsules({-1.42f, 1.42f}, lower), capsules({-1.42f, 1.42f}, upper), grid({-0.4f, 0.4f}, 0.04f, 11),
               grid({-1.42f, 1.42f}, 5.07f, 4)},
              {{0, S::Block, 6}, {1, S::Block, 6}, {2, S::Block, 12}, {3, S::Block, 6}}};
    Design d2{2, "6x1 12x3",
              {capsules({-1.22f, 0.0f, 1.22f}, lower), capsules({-1.22f, 0.0f, 1.22f}, upper)},
              {{0, S::Block, 9}, {1, S::Block, 9}}};
    Design d3{3, "3x1 12x3",
              {capsules({-0.62f, 0.62f}, lower), capsules({0.0f}, upper), grid({-1.63f, 1.63f}, 0.04f, 11),
               grid({0.0f}, 5.07f, 4)},
              {{0, S::Block, 6}, {1, S::Block, 3}, {2, S::Block, 4}, {3, S::Block, 2}}};
    // The support row at 2.52 pushes the upper capsules and their lids up by 0.72 against the
    // shared heights: 2.72 becomes 3.44 and 5.07 becomes 5.79.
    Design d4{4, "4x1 18x3",
              {capsules({-0.62f, 0.62f}, lower), rowsAt({-0.8f, 0.0f, 0.8f}, {2.52f}),
               capsules({-0.62f, 0.62f}, {3.44f, 4.16f, 4.88f}), grid({-1.63f, 1.63f}, 0.04f, 11),
               grid({-0.62f, 0.62f}, 5.79f, 3)},
              {{0, S::Block, 6}, {1, S::Block, 3}, {2, S::Block, 6}, {3, S::Block, 4}, {4, S::Block, 3}}};
    d1.tune = -0.5f;
    d2.tune = -0.12f;
    // Digits go by height, not by part: two for the lid, three for the upper capsule, then the
    // lower capsules' pairs (31) mixed with the ground's (33), which end the list as the ground
    // starts at 0.04, below 0.21.
    d3.pattern = "3 3 3 3 3 31 31 33 31 33";
    d3.note = "aliens fill the left lower capsule, the upper one and its lid, and the ground at both "
              "sides; normal cartons the right lower capsule";
    d4.pattern = "3 33 33 33 33 111 33 33 33 13 33";
    d4.note = "normal cartons hold up the upper capsules; aliens fill the capsules, the lids and the ground "
              "beside them";
    return {d0, d1, d2, d3, d4};
}

}  // namespace stagelayout
