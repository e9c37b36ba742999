#include "tools/designs/DesignKit.h"

namespace stagelayout {

namespace {

// The V: a -45° lattice on the left arm, filled from the valley corner; what it cannot hold rides
// on top of it as aliens, heaped from the upper end of the arm, and slides over the right arm's end.
// The fullest stage holds more than the V and its top can carry: the rest starts under the arms'
// outer sides and falls away while the stage settles.
Design vee(uint32_t sub, const char* kinds, int lattice, int over, int drop = 0, float tune = 0) {
    Region l = grid({1.6f, 0.8f, 0.0f, -0.8f, -1.6f}, 0, 5, -45.0f);
    l.monotone = true;
    Region o = grid({-1.6f, -0.8f, 0.0f, 0.8f}, 3.6f, 5, -45.0f);
    o.caps = {5, 4, 3, 2};  // what stays inside the window
    o.monotone = true;
    Region under = grid({-1.42f, -0.62f, 0.18f, 0.98f, 1.78f, 2.58f, 3.38f}, -3.48f, 5);
    under.caps = {5, 4, 3, 2, 2, 3, 4};  // clear of the arms' outer sides
    Design d{sub, kinds, {l, o, under}, {{0, S::StairsDown, lattice}}};
    if (over > 0) d.parts.push_back({1, S::StairsDown, over, true});
    if (drop > 0) d.parts.push_back({2, S::Block, drop, true});
    d.tune = tune;
    return d;
}

}  // namespace

std::vector<Design> set014() {
    const Design buried = patterned(vee(2, "8x1 16x3", 24, 0), "1311 33333 31313 33333 33111",
                                    "normal cartons in the valley, set through the aliens and over them: take "
                                    "the aliens out without throwing a normal carton over the arms");
    return {vee(0, "5x1 16x3 4x8", 25, 0), vee(1, "7x1 9x3", 16, 0, 0, -0.5f), buried,
            vee(3, "7x1 19x3 2x4 4x5", 25, 13, 0, -0.4f), vee(4, "14x1 18x3 3x4 5x5", 25, 4, 19, -0.6f)};
}

}  // namespace stagelayout
