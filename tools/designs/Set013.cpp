/*
 * Stacks cartons in caged columns and on blocks beside them, for five stages. Each part gives a
 * region index, a style and a count, and a stage's counts add up to its kinds string: stage 2
 * places 6+3+3 cartons for 5x1 and 7x3.
 */
#include "tools/designs/DesignKit.h"

namespace stagelayout {

// Cages hold one column of six; blocks beside the cage take one or two columns.
std::vector<Design> set013() {
    const Region cage0 = grid({0.0f}, 0, 6);
    const Region cageL = grid({-2.0f}, 0, 6);
    // Pattern digits run top row first across the regions, so in stage 3 single cage digits and
    // pairs for the block alternate after the two leading 3s.
    return {
        patterned(Design{0, "1x1 5x3", {cage0}, {{0, S::Block, 6}}}, "313333",
                  "a column of aliens with one normal carton under the top one"),
        Design{1, "2x1 4x3", {cage0}, {{0, S::Block, 6}}},
        Design{2, "5x1 7x3", {cageL, rowsAt({1.6f}, {-0.09f, 0.63f, 1.35f}), grid({1.6f}, 3.11f, 5)},
               {{0, S::Block, 6}, {1, S::Block, 3}, {2, S::Block, 3}}},
        patterned(Design{3, "5x1 10x3", {cageL, grid({1.2f, 2.0f}, 0.41f, 9)}, {{0, S::Block, 6}, {1, S::Block, 9}}},
                  "3 3 1 33 1 33 1 33 1 33 1",
                  "a tower of aliens on the narrow block, to be toppled off it; in the cage one alien on a "
                  "column of normal cartons"),
        patterned(Design{4, "4x1 20x3", {grid({-1.55f, -0.55f, 0.55f, 1.55f}, 0, 6)}, {{0, S::Block, 24}}},
                  "3333 3333 1333 1333 1333 1333",
                  "four cages open on the right, each against the next: empty them from the right, and the "
                  "last two aliens sit on four normal cartons in the left cage"),
    };
}

}  // namespace stagelayout
