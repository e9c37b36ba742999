#include "tools/designs/DesignKit.h"

namespace stagelayout {

std::vector<Design> set990() {
    return {
        slab(1, "1x1 14x3", true, S::Pyramid, 15),
        slab(3, "4x1 3x3", false, S::Block, 7),
        slab(4, "4x1 2x3 5x4", true, S::Block, 16),
        slab(6, "3x1 5x3 17x8", false, S::Block, 25),
    };
}

}  // namespace stagelayout
