#include "tools/designs/DesignKit.h"

namespace stagelayout {

namespace {

// The V: a -45° lattice on the left arm, filled from the valley corner; what it cannot hold rides
// on top of it as aliens, heaped from the upper end of the arm, and slides over the right arm's end.
Design vee(uint32_t sub, const char* kinds, int lattice, int over) {
    Region l = grid({1.6f, 0.8f, 0.0f, -0.8f, -1.6f}, 0, 5, -45.0f);
    l.monotone = true;
    Region o = grid({-1.6f, -0.8f, 0.0f, 0.8f, 1.6f}, 3.6f, 5, -45.0f);
    o.monotone = true;
    Design d{sub, kinds, {l, o}, {{0, S::StairsDown, lattice}}};
    if (over > 0) d.parts.push_back({1, S::StairsDown, over, true});
    return d;
}

}  // namespace

std::vector<Design> set014() {
    return {vee(0, "5x1 16x3 4x8", 25, 0), vee(1, "7x1 9x3", 16, 0), vee(2, "8x1 16x3", 24, 0),
            vee(3, "7x1 19x3 2x4 4x5", 25, 13), vee(4, "14x1 18x3 3x4 5x5", 25, 23)};
}

}  // namespace stagelayout
