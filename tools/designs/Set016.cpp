#include "tools/designs/DesignKit.h"

namespace stagelayout {

// Capsules: three cartons each, in the lower and the upper capsule of a stack; ground beside them,
// the upper lids, and for sub 4 the support row between the capsule stacks.
std::vector<Design> set016() {
    auto capsules = [](std::vector<float> cols, std::vector<float> rows) { return rowsAt(std::move(cols), rows); };
    const std::vector<float> lower = {0.21f, 0.93f, 1.65f};
    const std::vector<float> upper = {2.72f, 3.44f, 4.16f};
    Design d0{0, "2x1 4x3", {capsules({0.0f}, lower), capsules({0.0f}, upper)}, {{0, S::Block, 3}, {1, S::Block, 3}}};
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
    Design d4{4, "4x1 18x3",
              {capsules({-0.62f, 0.62f}, lower), rowsAt({-0.8f, 0.0f, 0.8f}, {2.52f}),
               capsules({-0.62f, 0.62f}, {3.44f, 4.16f, 4.88f}), grid({-1.63f, 1.63f}, 0.04f, 11),
               grid({-0.62f, 0.62f}, 5.79f, 3)},
              {{0, S::Block, 6}, {1, S::Block, 3}, {2, S::Block, 6}, {3, S::Block, 4}, {4, S::Block, 3}}};
    return {d0, d1, d2, d3, d4};
}

}  // namespace stagelayout
