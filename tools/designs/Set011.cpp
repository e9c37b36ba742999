#include "tools/designs/DesignKit.h"

namespace stagelayout {

std::vector<Design> set011() {
    Design pot1{1, "19x1 3x4 2x5", {grid(kEven5, 0, 6), grid(kOdd6, 4.62f, 5)}, {{0, S::Block, 25}, {1, S::Block, 4}}};
    return {
        Design{0, "10x1 1x3 5x4", {grid(kOdd6, 0, 9)}, {{0, S::Block, 21}}},
        pot1,
        Design{2, "10x1 3x4 6x5 6x7", {grid(kOdd6, 0, 10)}, {{0, S::Block, 34}}},
        Design{3, "4x1 2x7", {grid({-0.4f, 0.4f}, 0, 8)}, {{0, S::Block, 6}}},
    };
}

}  // namespace stagelayout
