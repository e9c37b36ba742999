#include "tools/designs/DesignKit.h"

namespace stagelayout {

namespace {

// The pot: five columns (rel x -1.6 … 1.6) under the lid, six rows; on the lid rows from rel y 4.62.
// The lid layer's half columns start at rel x -2.0, so its even characters fall on the odd grid
// (±0.4 … ±2.0, the outer pair just past the lid's ends) and its odd ones on the even grid. The
// normals shut in the pot are safe; the ones on the lid fall with any careless throw.
Design pot(uint32_t sub, const char* kinds, const char* inside, const char* lid, const char* note) {
    return drawn(sub, kinds, {{-1.6f, 0, inside}, {-2.0f, 4.62f, lid}}, note);
}

}  // namespace

std::vector<Design> set004() {
    return {
        pot(0, "10x1 6x3", "1...1...1/1.1.1.1.1", "..3.....3../3.1.3.3.1.3",
            "aliens on the lid between two normals that ride on it"),
        pot(1, "5x1 20x3", "....3.3.3/....3.3.3/....3.3.3/1.1.1.1.1", ".3.3.3.3.3./3.3.3.3.3.3",
            "aliens on the lid and stacked in the pot at its free end"),
        pot(2, "20x1 5x3", "1.1.1.3.3/1.1.3.3.3/1.1.1.1.1/1.1.1.1.1/1.1.1.1.1", "",
            "aliens shut in among the load, towards the free end of the lid"),
        pot(3, "22x1 2x3", "1.1.1.3/1.1.1.1.3/1.1.1.1.1/1.1.1.1.1/1.1.1.1.1", "",
            "two aliens shut in at the free end of the lid, one of them on a normal"),
        pot(4, "25x1 4x3", "1.1.1.1/1.1.1.1.3/1.1.1.3.3/1.1.1.1.3/1.1.1.1.1/1.1.1.1.1", "",
            "a brimful pot: four aliens shut in among the load at the free end of the lid"),
        pot(5, "1x1 10x3", "....1....", ".....3...../.3...3...3./.3...3...3./.3...3...3.",
            "three alien towers on the lid, one normal in the pot"),
        pot(6, "3x1 3x3", "", ".....3...../.1.3.1.3.1.",
            "the pot stands empty: aliens between and on normals on its lid, to be lifted off one by one"),
        pot(7, "5x1 17x3", "....3.3.3/....3.3.3/1.1.1.1.1", ".3.3.3.3.3./3.3.3.3.3.3",
            "aliens in a brick heap on the lid and in the pot at its free end"),
        pot(8, "4x1 11x3", "......3.3/1.1.1.1.3", "..3.....3../3.3.3.3.3.3", "aliens on the lid and three shut in at its free end"),
        pot(9, "10x1 3x3", "....3.3.3/1.1.1.1.1/1.1.1.1.1", "", "three aliens shut in on the load, towards the free end of the lid"),
    };
}

}  // namespace stagelayout
