#include "tools/designs/DesignKit.h"

namespace stagelayout {

namespace {

// The shelf: two rows in each of the three drawers, or six in the big drawer.
Design shelf(uint32_t sub, const char* kinds, float tune = 0) {
    const Region drawers = rowsAt(kOdd4, {-0.23f, 0.49f, 1.57f, 2.29f, 3.37f, 4.09f});
    Design d{sub, kinds, {sub < 6 ? drawers : grid(kOdd4, 0, 6)}, {{0, S::Block, 24}}};
    d.tune = tune;
    return d;
}

// A drawer shut under the one above (or under the top board) only gives up its cartons when it is
// pulled out: a drawer of aliens goes in one pull, and once it is gone the drawer below lies open.
// The top board's cartons are in the open. Drawers are drawn bottom first, two rows each.
Design drawers(uint32_t sub, const char* kinds, const char* board, const char* top, const char* middle,
               const char* bottom, const char* note) {
    std::vector<Layer> layers = {{-1.6f, 5.37f, board}, {-1.2f, 3.37f, top}, {-1.2f, 1.57f, middle},
                                 {-1.2f, -0.23f, bottom}};
    return drawn(sub, kinds, layers, note);
}

Design bigDrawer(uint32_t sub, const char* kinds, const char* board, const char* drawer, const char* note) {
    return drawn(sub, kinds, {{-1.6f, 5.57f, board}, {-1.2f, 0.0f, drawer}}, note);
}

}  // namespace

std::vector<Design> set006() {
    return {
        shelf(0, "4x1 20x3"),
        drawers(1, "16x1 8x3", "....3..../1.3.3.3.1", "......./3.3.3.3", "1.1.1.1/1.1.1.1", "1.1..../1.1.1.1",
                "four aliens on the top board between two normal cartons, over a drawer of aliens: pull "
                "it off whole"),
        drawers(2, "12x1 12x3", "3...3...3/3.1.3.1.3", "1.1.1.3/1.1.1.3", "......3/1.1...3", "......3/1.1...3",
                "three pairs of aliens on the top board between normal cartons, and two at the open end "
                "of every drawer: pull each drawer out just far enough"),
        drawers(3, "18x1 6x3", "1.3.1.3.1", "1.1.1.3/1.1.1.3", "......./1.1.1.3", "1.1.1../1.1.1.3",
                "two aliens on the top board between normal cartons and one or two at the open end of "
                "every drawer: pull each drawer out just far enough"),
        drawers(4, "1x1 23x3", "3.3.3.3.3", "3.3.3.3/3.3.3.3", "3.3.3.3/3.3.3.3", "......./1...3.3",
                "a row of aliens on the top board and two drawers of aliens over a normal carton in the "
                "bottom drawer: pull the upper drawers off, then lift the last two aliens out"),
        drawers(5, "21x1 3x3", "..3....../1.3.1.3.1", "......./1.1....", "1.1.1.1/1.1.1.1", "1.1.1.1/1.1.1.1",
                "three aliens on the top board among three normal cartons; every drawer holds normal "
                "cartons"),
        bigDrawer(6, "21x1 3x3", "3.1.3.1.3", "1.1.1../1.1.1.1/1.1.1.1/1.1.1.1/1.1.1.1",
                  "three aliens on the top board between two normal cartons, over a big drawer of "
                  "normal cartons"),
        bigDrawer(7, "12x1 12x3", "3.3.3.3.3/3.3.3.3.3", "......3/......3/1.1.1.1/1.1.1.1/1.1.1.1",
                  "two rows of aliens on the top board and two aliens at the open end of the big "
                  "drawer, on its normal cartons: pull the drawer out just far enough to lift them"),
        bigDrawer(8, "19x1 5x3", "3...3...3/1.3.1.3.1", "1.1.1.1/1.1.1.1/1.1.1.1/1.1.1.1",
                  "five aliens on the top board, on and between three normal cartons, over a big "
                  "drawer of normal cartons"),
        bigDrawer(9, "13x1 11x3", "3...3...3/1.3.1.3.1", "......3/......3/1.....3/1.1.1.3/1.1.1.3/1.1.1.3",
                  "aliens on and between normal cartons on the top board, and a column of aliens at the "
                  "open end of the big drawer beside its normal cartons"),
    };
}

}  // namespace stagelayout
