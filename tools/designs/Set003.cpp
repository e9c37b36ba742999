/*
 * Builds the vessel stages from text pictures, all on one origin, so that only the number of lines
 * decides whether a load stays under the rim. Five lines end at rel y 2.88, while the seventh and
 * eighth of a tall heap lie at 4.32 and 5.04, above the six rows the walls enclose.
 */
#include "tools/designs/DesignKit.h"

namespace stagelayout {

namespace {

// The vessel: five columns (rel x -1.6 … 1.6) between the walls, six rows under the rim and more
// above it; every alien leaves over the rim. Half columns from rel x -1.6.
Design vessel(uint32_t sub, const char* kinds, const char* rows, const char* note) {
    // Nine characters span the vessel, from -1.6 to 1.6; a tenth would land at 2.0, outside its
    // columns. A row like ".3.3.3.3." gives -1.2, -0.4, 0.4 and 1.2, half a carton off a full row.
    return drawn(sub, kinds, -1.6f, 0, rows, note);
}

}  // namespace

// The counts in the kinds match the digits drawn: sub 2 has 3 + 5 + 5 ones and 5 + 5 + 2 threes.
std::vector<Design> set003() {
    return {
        vessel(0, "5x1 10x3", "3.3.3.3.3/3.3.3.3.3/1.1.1.1.1", "two rows of aliens on a floor of normals"),
        vessel(1, "5x1 30x3", ".3.3.3.../3.3.3.3.3/.3.3.3.3./3.3.3.3.3/.3.3.3.3./3.3.3.3.3/.3.3.3.3./1.1.1.1.1",
               "the vessel brimful of aliens laid like bricks over a floor of normals"),
        vessel(2, "13x1 12x3", "3.3.3.3.3/3.3.3.3.3/3.1.1.1.3/1.1.1.1.1/1.1.1.1.1",
               "aliens over a bed of normals, two of them wedged at the walls"),
        vessel(3, "20x1 5x3", "3.3.3.3.3/1.1.1.1.1/1.1.1.1.1/1.1.1.1.1/1.1.1.1.1", "a lid of aliens on a full load"),
        vessel(4, "21x1 6x3", "..3...3../3.3.1.3.3/1.1.1.1.1/1.1.1.1.1/1.1.1.1.1/1.1.1.1.1",
               "aliens round a normal on top of a full load"),
        vessel(5, "11x1 6x3", "..3...3../3.3.1.3.3/1.1.1.1.1/1.1.1.1.1", "aliens round a normal on two rows"),
        vessel(6, "23x1 2x3", "1.3.1.3.1/1.1.1.1.1/1.1.1.1.1/1.1.1.1.1/1.1.1.1.1",
               "two aliens set between normals on a full load"),
        vessel(7, "13x1 26x3",
               "3.3...3.3/3.3.3.3.3/3.3.3.3.3/3.3.3.3.3/3.3.3.3.3/1.3.1.3.1/1.1.1.1.1/1.1.1.1.1",
               "a tall heap of aliens rising over the rim, on normals"),
        vessel(8, "20x1 19x3", "3.3...3.3/3.3.3.3.3/3.1.3.1.3/1.3.1.3.1/3.1.3.1.3/1.3.1.3.1/1.1.1.1.1/1.1.1.1.1",
               "aliens piled over the rim on a load they are checkered into"),
        vessel(9, "20x1 2x3", "..3...3../1.1.1.1.1/1.1.1.1.1/1.1.1.1.1/1.1.1.1.1", "two aliens on a full load"),
    };
}

}  // namespace stagelayout
