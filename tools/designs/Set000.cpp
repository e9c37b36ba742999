#include "tools/designs/DesignKit.h"

namespace stagelayout {

std::vector<Design> set000() {
    return {
        slab(0, "24x1 6x3", true, S::Pyramid, 30),
        slab(1, "14x1 4x3", false, S::Towers, 18),
        slab(2, "3x1 18x3", true, S::Block, 21),
        slab(3, "11x1 10x3", false, S::Pyramid, 21),
        slab(4, "11x1 7x3", true, S::Valley, 18),
        slab(5, "14x1 7x3", false, S::StairsUp, 21),
        slab(6, "10x1 20x3", true, S::Block, 30),
        slab(7, "30x1 6x3", true, S::Pyramid, 36),
        slab(9, "2x1 12x3", false, S::Pyramid, 14),
    };
}

}  // namespace stagelayout
