#include "tools/designs/DesignKit.h"

namespace stagelayout {

namespace {

// The tank: two columns each side of the floor gap, and its roof; the mixer: five columns inside.
// The low mixer's stage holds two aliens more than its inside: they start under the frame and fall
// away while the stage settles (on the frame top they would fall once the frame turns).
Design tank(uint32_t sub, const char* kinds, S style, int inside, int roof) {
    Design d{sub, kinds, {grid({-1.8f, -1.0f, 1.0f, 1.8f}, 0, 8), grid(kOdd6, 6.18f, 1)}, {{0, style, inside}}};
    if (roof > 0) d.parts.push_back({1, S::Block, roof});
    return d;
}

// A tank stage drawn cell by cell (the roof first, then the inside, top row first).
Design drawnTank(uint32_t sub, const char* kinds, int inside, int roof, const char* pattern, const char* note) {
    return patterned(tank(sub, kinds, S::Block, inside, roof), pattern, note);
}

Design mixer(uint32_t sub, const char* kinds, S style, int inside) {
    return Design{sub, kinds, {grid(kEven5, 0, 6)}, {{0, style, inside}}};
}

Design drawnMixer(uint32_t sub, const char* kinds, int inside, const char* pattern, const char* note) {
    return patterned(mixer(sub, kinds, S::Block, inside), pattern, note);
}

Design lowMixer(uint32_t sub, const char* kinds, S style, int inside, int under) {
    return Design{sub, kinds, {grid(kEven5, 0, 6), grid({-0.4f, 0.4f}, -1.57f, 1)},
                  {{0, style, inside}, {1, S::Block, under, true}}};
}

}  // namespace

std::vector<Design> set009() {
    return {
        drawnTank(0, "4x1 24x3", 28, 0, "3333 3333 3333 3333 3333 1331 1331",
                  "aliens over two normal cartons in each outer column; the inner columns stand over "
                  "the floor gap's edges"),
        drawnTank(1, "14x1 14x3", 28, 0, "3131 3131 3131 3131 3131 3131 3131",
                  "a column of aliens and one of normal cartons each side: on the left the aliens go out "
                  "past the normal column at the floor gap's edge, on the right from that edge"),
        drawnTank(2, "15x1 13x3", 28, 0, "1331 1331 1331 1331 1331 1331 1131",
                  "normal cartons fill the outer columns, aliens the inner ones over the floor gap's "
                  "edges, but for a normal carton at the bottom of one"),
        drawnTank(3, "14x1 12x3", 26, 0, "33 1331 1331 1331 1331 1331 1111",
                  "aliens in the inner columns, a row higher than the normal cartons beside them, "
                  "over a floor row of normal cartons"),
        drawnTank(4, "16x1 19x3", 32, 3, "333 1331 1331 1331 1331 1331 1331 1331 1331",
                  "normal cartons fill the outer columns, aliens the inner ones at the floor gap's "
                  "edges, three more on the roof"),
        drawnTank(5, "20x1 17x3", 32, 5, "33333 1331 1331 1331 1331 1331 1331 1111 1111",
                  "aliens in the inner columns over normal cartons at the floor gap's edges, five "
                  "more on the roof"),
        drawnTank(6, "5x1 30x3", 32, 3, "333 3333 3333 3333 3333 3333 1333 3113 3113",
                  "aliens fill the tank over four normal cartons stacked at the floor gap's edges and one "
                  "in a corner"),
        drawnMixer(7, "4x1 20x3", 24, "3333 33333 33333 33333 11113",
                   "four normal cartons on the floor under the opening, rows of aliens level with it and "
                   "over it"),
        drawnMixer(8, "11x1 19x3", 30, "13333 33333 33333 33333 11111 11111",
                   "two rows of normal cartons under the opening, rows of aliens level with it and "
                   "over it: out with them before the turning frame spills the heap"),
        patterned(lowMixer(9, "1x1 31x3", S::Block, 30, 2), "33331 33333 33333 33333 33333 33333 33",
                  "a mixer full of aliens with one normal carton in the ceiling corner away from the opening"),
    };
}

}  // namespace stagelayout
