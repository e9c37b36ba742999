/*
 * Draws the slab stages as text pictures and returns them as one list. The wrapper fixes the
 * origin, and drawn turns every row that holds a carton into a region and collects the digits into
 * the pattern. The kinds string is written apart from the picture, so changing a digit means
 * changing its counts too: sub 0 draws 24 ones and 6 threes.
 */
#include "tools/designs/DesignKit.h"

namespace stagelayout {

namespace {

// The slab: six columns on the odd grid (rel x -2.0 … 2.0), open at both ends. Half columns from
// rel x -2.0, so odd characters fall on the even grid (rel x -1.6 … 1.6).
Design ground(uint32_t sub, const char* kinds, const char* rows, const char* note) {
    // Character i lies at rel x -2.0 + 0.4 i, so eleven characters end at 2.0. The last line lies
    // at rel y 0; with five lines the top one is at 2.88.
    return drawn(sub, kinds, -2.0f, 0, rows, note);
}

}  // namespace

// List position is not the sub number: the last entry, at index 8, carries sub 9.
std::vector<Design> set000() {
    return {
        ground(0, "24x1 6x3", "3.1.1.1.1.3/1.1.3.3.1.1/1.1.1.1.1.1/3.1.1.1.1.3/1.1.1.1.1.1",
               "a wall of normals: aliens at its ends and two wedged under its crown"),
        ground(1, "14x1 4x3", "1.1.3.3.1.1/3.1.1.1.1.3/1.1.1.1.1.1",
               "a low wall of normals, aliens at its ends and wedged in the middle of its top"),
        ground(2, "3x1 18x3", ".1.3...3.1./3.3.3.3.3.3/.3.3.1.3.3./3.3.3.3.3.3",
               "a bonded heap of aliens with three normals set in it"),
        ground(3, "11x1 10x3", "..3.1.1.3../.3.3.1.3.3./1.3.1.1.3.1/3.1.1.1.1.3",
               "a brick heap with aliens all through it: normals lean on them at every row"),
        ground(4, "11x1 7x3", "...3...3.../.1.3.3.3.1./.3.1.1.1.3./1.1.1.1.1.1",
               "aliens in a low heap, fenced by normals at its edges"),
        ground(5, "14x1 7x3", ".....3...../....3.3..../...3.1.3.../..1.3.3.1../.1.1.1.1.1./1.1.1.1.1.1",
               "a pyramid: aliens at its peak round one normal, normals at its foot"),
        ground(6, "10x1 20x3", ".3.......3./3.3.3.3.3.3/.3.1.3.1.3./3.1.3.3.1.3/.3.3.3.3.3./1.1.1.1.1.1",
               "a bonded heap of aliens on a base of normals, more normals set in it"),
        ground(7, "30x1 6x3", "...3.1.3.../.1.1.1.1.1./3.1.1.1.1.3/.1.1.1.1.1./3.1.1.1.1.3/.1.1.1.1.1./1.1.1.1.1.1",
               "a bonded wall of normals: aliens hang at its ends, held by the rows above, and crown it"),
        ground(9, "2x1 12x3", ".....3...../....3.3..../.3.3.3.3.3./1.3.3.3.3.1",
               "a pyramid of aliens between two normals at the ends of the slab: sweep it off and they "
               "go with it"),
    };
}

}  // namespace stagelayout
