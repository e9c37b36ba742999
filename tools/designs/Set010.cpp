#include "tools/designs/DesignKit.h"

namespace stagelayout {

namespace {

// Scene A: the plank (at most five rows under the pins) and the gondola; scene B: the lower plank,
// never lighter than the upper one, and the upper plank clear of its pins.
Design pulleyA(uint32_t sub, const char* kinds, S style, int plank, int gondola, float tune = 0) {
    Region p = grid({-2.4f, -1.6f, -0.8f, 0.0f, 0.8f}, 0, 11);
    p.caps = {11, 5, 11, 5, 11};
    Design d{sub, kinds, {p, grid({sub == 3 ? 2.2f : 2.1f}, 3.35f, 6)}, {{0, style, plank}}};
    if (gondola > 0) d.parts.push_back({1, S::Block, gondola});
    d.tune = tune;
    return d;
}

// A plank of scene A drawn cell by cell (half columns from rel x -2.4, top row first).
Design drawnPlank(uint32_t sub, const char* kinds, const char* rows, const char* note) {
    return drawn(sub, kinds, -2.4f, 0.0f, rows, note);
}

Design pulleyB(uint32_t sub, const char* kinds, S style, int lower, int upper, float tune = 0) {
    Design d{sub, kinds, {grid(kEven5, 0, 7), grid(kOdd4, 5.42f, 3)}, {{0, style, lower}, {1, S::Block, upper}}};
    d.tune = tune;
    return d;
}

}  // namespace

std::vector<Design> set010() {
    Design counterweight = drawn(0, "3x1 8x3", {{-2.4f, 0.0f, "..3.3.3../3.3.3.3.3"}, {2.1f, 3.35f, "1/1/1"}});
    counterweight.note = "aliens load the plank against normal cartons in the gondola: once too few are left on "
                         "it the plank shoots up to the pins and throws the rest off";
    Design swing = drawn(5, "4x1 8x3", {{-1.6f, 0.0f, "..3.3.3../3.3.3.3.3"}, {-1.2f, 5.42f, "1.1.1.1"}});
    swing.note = "aliens load the lower plank, normal cartons the upper one: pull enough aliens off and the "
                 "lower plank swings up and spills the rest";
    return {
        counterweight,
        pulleyA(1, "2x1 8x3", S::Pyramid, 9, 1, 0.25f),
        drawnPlank(2, "4x1 6x3", "....3..../..3.1.3.3/3.1.1.1.3",
                   "normal cartons between the ropes hold the plank down; aliens at its ends and on top"),
        pulleyA(3, "5x1 19x3", S::Block, 22, 2, -0.5f),
        pulleyA(4, "5x1 3x3", S::Block, 7, 1),
        swing,
        pulleyB(6, "7x1 7x3", S::Pyramid, 10, 4),
        pulleyB(7, "8x1 8x3", S::Block, 10, 6, -0.5f),
        pulleyB(8, "7x1 8x3", S::Valley, 11, 4, -0.5f),
        pulleyB(9, "9x1 9x3", S::Block, 12, 6, -0.5f),
    };
}

}  // namespace stagelayout
