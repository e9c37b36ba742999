#include "tools/designs/DesignKit.h"

namespace stagelayout {

namespace {

// The plate on the pole: loads stay symmetric about the pole, normals low over it and aliens round
// them, so that the plate keeps its balance while the aliens leave. Half columns from `x0`: rel x
// -2.0 puts even characters on the odd grid (±0.4 … ±2.0) and odd ones on the even grid.
Design plate(uint32_t sub, const char* kinds, float x0, const char* rows, const char* note) {
    return drawn(sub, kinds, x0, 0, rows, note);
}

}  // namespace

std::vector<Design> set005() {
    return {
        plate(0, "3x1 15x3", -1.6f, "..3.3.3../3.3.3.3.3/3.3.3.3.3/3.1.1.1.3",
              "a block of aliens on three normals over the pole"),
        plate(1, "5x1 10x3", -1.6f, "3...1...3/3...3...3/1...1...1/3...3...3/3...1...3",
              "three towers of aliens and normals in turn: clear the outer towers side by side, or the "
              "plate tips"),
        plate(2, "5x1 20x3", -1.6f,
              "....3..../3...3...3/3...3...3/3...1...3/3...3...3/1...3...1/3...1...3/3...3...3/3...1...3",
              "three tall towers of aliens with normals set in them: clear the outer towers side by side, "
              "or the plate tips"),
        plate(3, "6x1 6x3", -2.0f, "1.3.1.1.3.1/3.1.3.3.1.3",
              "aliens and normals in turn on two rows: four aliens under normals, two between them on top"),
        plate(4, "13x1 17x3", -2.0f, ".3.......3./3.3.3.3.3.3/.3.3.3.3.3./3.3.1.1.3.3/.1.1.1.1.1./1.1.1.1.1.1",
              "a bonded heap: normals low over the pole, aliens above"),
        plate(5, "1x1 10x3", -1.6f, "..3...3../.3.3.3.3./3.3.1.3.3", "a pyramid of aliens round one normal"),
        plate(6, "5x1 10x3", -1.6f, "....3..../.3.3.3.3./3.3.3.3.3/1.1.1.1.1", "a pyramid of aliens on normals"),
        plate(7, "2x1 10x3", -2.0f, "...3.3.3.../..3.3.3.3../...3.3.3.../....1.1....",
              "a diamond of aliens balanced on two normals over the pole"),
        plate(8, "7x1 29x3", -2.0f,
              "...3.3.3.../.3.3.1.3.3./3.3.3.3.3.3/.3.1.3.1.3./3.3.3.3.3.3/.3.1.3.1.3./1.3.3.3.3.1",
              "a bonded heap of aliens over the plate, normals set all through it"),
        plate(9, "6x1 14x3", -1.6f, "..3.....3../3.1.3.3.1.3/3.3.3.3.3.3/1.1.3.3.1.1",
              "aliens with normals set among them, the origin a column to the left"),
    };
}

}  // namespace stagelayout
