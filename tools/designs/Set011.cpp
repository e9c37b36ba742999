#include "tools/designs/DesignKit.h"

namespace stagelayout {

std::vector<Design> set011() {
    // Nothing on the lid, so that it swings open over the aliens at the top of the pot.
    Design pot1{1, "19x1 3x4 2x5", {grid(kEven5, 0, 6)}, {{0, S::Block, 29}}};
    pot1.tune = -1.0f;
    const Design ridge = patterned(Design{3, "4x1 2x7", {grid({-0.4f, 0.4f}, 0, 8)}, {{0, S::Block, 6}}}, "77 11 11",
                                   "two gum aliens on the ridge's tower of normal cartons: lift them off it, do "
                                   "not drag");
    Design slab0{0, "10x1 1x3 5x4", {grid(kOdd6, 0, 9)}, {{0, S::Block, 21}}};
    Design plate{2, "10x1 3x4 6x5 6x7", {grid(kOdd6, 0, 10)}, {{0, S::Block, 34}}};
    plate.tune = -0.4f;
    plate.seed = 1;
    return {
        slab0,
        pot1,
        plate,
        ridge,
    };
}

}  // namespace stagelayout
