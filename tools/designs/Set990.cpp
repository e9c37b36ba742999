#include "tools/designs/DesignKit.h"

namespace stagelayout {

namespace {

// Ghosts stacked over a low row of normals and aliens: only a held alien swept through them knocks
// them off the slab's ends.
Design ghosts() {
    return drawn(6, "3x1 5x3 17x8", -2.4f, 0, "..8.8.3.8.8../.8.8.8.8.8.8./8.8.8.8.8.8.8/3.3.1.1.1.3.3",
                 "ghosts stacked on a row of normals and aliens: sweep them off with a held alien");
}

// Three aliens laid like bricks on a row of normals: throw them without knocking the row off.
Design bricks() {
    return drawn(3, "4x1 3x3", -1.2f, 0, ".3.3.3./1.1.1.1", "three aliens laid like bricks on a row of normals");
}

// Two stacks of wide aliens at the ends of the slab, a block of normals between them: push each
// stack off its end in one go.
Design endStacks() {
    return drawn(4, "4x1 2x3 5x4", -2.4f, 0, "..........3../..3.......4../..4..1.1..4../..4..1.1..4..",
                 "two stacks of wide aliens at the ends of the slab round a block of normals: push each stack "
                 "off its end in one go");
}

}  // namespace

std::vector<Design> set990() {
    return {
        slab(1, "1x1 14x3", true, S::Pyramid, 15),
        bricks(),
        endStacks(),
        ghosts(),
    };
}

}  // namespace stagelayout
