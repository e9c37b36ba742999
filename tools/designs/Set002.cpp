#include "tools/designs/DesignKit.h"

namespace stagelayout {

namespace {

// The roof ridge holds two columns (rel x ±0.4). Heaps wider than that are laid like bricks: a carton
// hanging past the ridge is held by the one resting on its inner half, so pulling that one lets the
// hanging carton tip onto the slope and slide away. Half columns from rel x -1.2.
Design roof(uint32_t sub, const char* kinds, const char* rows, const char* note) {
    return drawn(sub, kinds, -1.2f, 0, rows, note);
}

}  // namespace

std::vector<Design> set002() {
    return {
        roof(0, "1x1 6x3", "...3.../..3.3../...3.../..3.3../...1...",
             "a card house of aliens on one normal carton: pull a low card and the house slides off"),
        roof(1, "4x1 3x3", "...3.../..3.3../..1.1../..1.1..", "three aliens capping a block of normals"),
        roof(2, "6x1 2x3", "...3.../...3.../..1.1../..1.1../..1.1..",
             "two aliens stacked on a block of normals: take the lower one and the upper drops in place"),
        roof(3, "3x1 9x3", "...3.../..3.3../..1.3../..3.3../.3.3.3./..1.1..",
             "two brick towers of aliens, one on the other, a normal set in the upper one: take the upper "
             "tower first"),
        roof(4, "1x1 12x3", "..3.3../.3.3.3./..3.3../.3.3.3./..3.3../...1...",
             "a brick tower of aliens on one normal carton: one pull at its foot brings it all down"),
        roof(5, "4x1 4x3", "..3.3../..3.3../..1.1../..1.1..", "a column pair, aliens on normals"),
        roof(6, "5x1 4x3", "...3.../...1.../...3.../...1.../...3.../...1.../...3.../..1.1..",
             "a column of aliens and normals in turn on a pair of normals: pull each alien out so that "
             "the normal above it drops into its place"),
        roof(7, "11x1 12x3", "..3.3../..3.3../.3.1.3./3.1.1.3/.3.1.3./3.1.1.3/.1.1.1./..1.1..",
             "a bonded heap: alien wings hang on a spine of normals that stands once they are gone"),
        roof(8, "4x1 19x3", "..3.3../.3.3.3./3.3.3.3/.3.3.3./3.3.3.3/.3.3.3./..1.1../..1.1..",
             "a bonded heap of aliens on a block of normals: pull the right keys and whole wings slide off"),
        roof(9, "1x1 22x3", "..3.3../..3.3../.3.3.3./3.3.3.3/.3.3.3./3.3.3.3/.3.3.3./..1.3..",
             "a bonded heap of aliens beside one normal: pull the ridge alien and it all slides off"),
    };
}

}  // namespace stagelayout
