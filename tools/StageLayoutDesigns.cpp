// The design table of the carton lists: for every stage not laid out by hand, which surfaces of its
// set it fills, how many cells on each and with which profile. Positions follow the set geometry:
// the 0.8 m × 0.72 m grid from the origin, turned with the surface where the set's surface is tilted
// (slope 5.2037°, seesaw ±7°, V arms -45°), and the resting rows of the second surfaces (truck cab,
// pot lid, drawers, tank roof, gondola, upper planks, blocks, capsules, wing bar).
#include <cstdio>

#include "tools/StageLayoutBuild.h"

namespace stagelayout {

namespace {

using S = Style;

std::vector<float> rowsFrom(float base, int count) {
    std::vector<float> rows;
    for (int k = 0; k < count; ++k) rows.push_back(base + 0.72f * k);
    return rows;
}

Region grid(std::vector<float> cols, float base, int rows, float angle = 0) {
    Region r;
    r.cols = std::move(cols);
    r.rows = rowsFrom(base, rows);
    r.angle = angle;
    return r;
}

Region rowsAt(std::vector<float> cols, std::vector<float> rows) {
    Region r;
    r.cols = std::move(cols);
    r.rows = std::move(rows);
    return r;
}

const std::vector<float> kEven5 = {-1.6f, -0.8f, 0.0f, 0.8f, 1.6f};
const std::vector<float> kEven7 = {-2.4f, -1.6f, -0.8f, 0.0f, 0.8f, 1.6f, 2.4f};
const std::vector<float> kOdd6 = {-2.0f, -1.2f, -0.4f, 0.4f, 1.2f, 2.0f};
const std::vector<float> kOdd4 = {-1.2f, -0.4f, 0.4f, 1.2f};

// Set 0 and the tutorial slab.
Design slab(uint32_t sub, const char* kinds, bool odd, S style, int count, float tune = 0) {
    Design d{sub, kinds, {grid(odd ? kOdd6 : kEven5, 0, 9)}, {{0, style, count}}};
    d.tune = tune;
    return d;
}

std::vector<Design> set000() {
    return {
        slab(0, "24x1 6x3", true, S::Pyramid, 30),
        slab(1, "14x1 4x3", false, S::Towers, 18),
        slab(2, "3x1 18x3", true, S::Block, 21),
        slab(3, "11x1 10x3", false, S::Pyramid, 21),
        slab(4, "11x1 7x3", true, S::Valley, 18),
        slab(5, "14x1 7x3", false, S::StairsUp, 21),
        slab(6, "10x1 20x3", true, S::Block, 30),
        slab(7, "30x1 6x3", true, S::Pyramid, 36),
        slab(9, "2x1 12x3", false, S::Pyramid, 14),
    };
}

// The truck: bed columns against the cab wall, and the cab roof.
Design truck(uint32_t sub, const char* kinds, S style, int bed, int cab, bool sub4 = false) {
    const float cabX = sub4 ? 1.69f : 1.79f;
    Design d{sub, kinds, {grid({-2.0f, -1.2f, -0.4f, 0.4f}, 0, 8), grid({cabX}, 1.16f, 7)}, {{0, style, bed}}};
    if (cab > 0) d.parts.push_back({1, S::Block, cab});
    return d;
}

std::vector<Design> set001() {
    return {
        truck(0, "8x1 8x3", S::Block, 16, 0),        truck(1, "8x1 8x3", S::Pyramid, 14, 2),
        truck(2, "14x1 6x3", S::StairsUp, 20, 0),    truck(3, "16x1 6x3", S::Valley, 19, 3),
        truck(4, "16x1 2x3", S::Block, 18, 0, true), truck(5, "4x1 16x3", S::Towers, 17, 3),
        truck(6, "9x1 16x3", S::StairsUp, 21, 4),    truck(7, "14x1 6x3", S::Towers, 20, 0),
        truck(8, "15x1 10x3", S::Block, 22, 3),      truck(9, "15x1 10x3", S::Pyramid, 21, 4),
    };
}

// The roof ridge: two columns with their centres on it, or one.
// Past eight rows a two-wide tower rises out of the view: only aliens stand up there.
Design ridge(uint32_t sub, const char* kinds, bool single, int count) {
    Design d{sub, kinds, {single ? grid({0.0f}, 0, 8) : grid({-0.4f, 0.4f}, 0, 8), grid({-0.4f, 0.4f}, 5.76f, 4)},
             {{0, S::Block, count > 16 ? 16 : count}}};
    if (count > 16) d.parts.push_back({1, S::Block, count - 16, true});
    return d;
}

std::vector<Design> set002() {
    return {
        ridge(0, "1x1 6x3", false, 7),  ridge(1, "4x1 3x3", true, 7),   ridge(2, "6x1 2x3", false, 8),
        ridge(3, "3x1 9x3", false, 12), ridge(4, "1x1 12x3", false, 13), ridge(5, "4x1 4x3", false, 8),
        ridge(6, "5x1 4x3", false, 9),  ridge(7, "11x1 12x3", false, 23), ridge(8, "4x1 19x3", false, 23),
        ridge(9, "1x1 22x3", false, 23),
    };
}

Design vessel(uint32_t sub, const char* kinds, S style, int count) {
    return Design{sub, kinds, {grid(kEven5, 0, 11)}, {{0, style, count}}};
}

std::vector<Design> set003() {
    return {
        vessel(0, "5x1 10x3", S::Block, 15),    vessel(1, "5x1 30x3", S::Block, 35),
        vessel(2, "13x1 12x3", S::Pyramid, 25), vessel(3, "20x1 5x3", S::Valley, 25),
        vessel(4, "21x1 6x3", S::Block, 27),    vessel(5, "11x1 6x3", S::StairsUp, 17),
        vessel(6, "23x1 2x3", S::Towers, 25),   vessel(7, "13x1 26x3", S::Pyramid, 39),
        vessel(8, "20x1 19x3", S::Valley, 39),  vessel(9, "20x1 2x3", S::StairsDown, 22),
    };
}

// The pot: inside under the lid, and on the lid.
Design pot(uint32_t sub, const char* kinds, S style, int inside, int lid) {
    Design d{sub, kinds, {grid(kEven5, 0, 6), grid(kOdd6, 4.62f, 5)}, {{0, style, inside}}};
    if (lid > 0) d.parts.push_back({1, S::Block, lid});
    return d;
}

std::vector<Design> set004() {
    return {
        pot(0, "10x1 6x3", S::Block, 16, 0),    pot(1, "5x1 20x3", S::Block, 25, 0),
        pot(2, "20x1 5x3", S::Block, 19, 6),    pot(3, "22x1 2x3", S::Valley, 20, 4),
        pot(4, "25x1 4x3", S::Block, 23, 6),    pot(5, "1x1 10x3", S::Pyramid, 11, 0),
        pot(6, "3x1 3x3", S::Block, 6, 0),      pot(7, "5x1 17x3", S::Pyramid, 22, 0),
        pot(8, "4x1 11x3", S::StairsUp, 15, 0), pot(9, "10x1 3x3", S::Block, 10, 3),
    };
}

// The plate on the pole: loads stay symmetric about the pole.
Design plate(uint32_t sub, const char* kinds, bool odd, S style, int count, float shift = 0) {
    std::vector<float> cols = odd ? kOdd6 : kEven5;
    for (float& c : cols) c += shift;
    return Design{sub, kinds, {grid(cols, 0, 10)}, {{0, style, count}}};
}

std::vector<Design> set005() {
    return {
        plate(0, "3x1 15x3", true, S::Block, 18),    plate(1, "5x1 10x3", false, S::Pyramid, 15),
        plate(2, "5x1 20x3", true, S::Valley, 25),   plate(3, "6x1 6x3", true, S::Block, 12),
        plate(4, "13x1 17x3", true, S::Pyramid, 30), plate(5, "1x1 10x3", false, S::Pyramid, 11),
        plate(6, "5x1 10x3", false, S::Valley, 15),  plate(7, "2x1 10x3", true, S::Towers, 12),
        plate(8, "7x1 29x3", true, S::Block, 36),    plate(9, "6x1 14x3", true, S::Towers, 20, 0.4f),
    };
}

// The shelf: two rows in each of the three drawers, or six in the big drawer.
Design shelf(uint32_t sub, const char* kinds, float tune = 0) {
    const Region drawers = rowsAt(kOdd4, {-0.23f, 0.49f, 1.57f, 2.29f, 3.37f, 4.09f});
    Design d{sub, kinds, {sub < 6 ? drawers : grid(kOdd4, 0, 6)}, {{0, S::Block, 24}}};
    d.tune = tune;
    return d;
}

std::vector<Design> set006() {
    return {
        shelf(0, "4x1 20x3"),  shelf(1, "16x1 8x3"), shelf(2, "12x1 12x3"), shelf(3, "18x1 6x3"),
        shelf(4, "1x1 23x3"),  shelf(5, "21x1 3x3"), shelf(6, "21x1 3x3"),  shelf(7, "12x1 12x3"),
        shelf(8, "19x1 5x3"),  shelf(9, "13x1 11x3"),
    };
}

// The slope: the grid turned with the surface.
constexpr float kSlope = 5.2037f;

Design slope(uint32_t sub, const char* kinds, bool odd, S style, int count) {
    return Design{sub, kinds, {grid(odd ? kOdd6 : kEven7, 0, 8, kSlope)}, {{0, style, count}}};
}

std::vector<Design> set007() {
    return {
        slope(0, "6x1 9x3", false, S::Block, 15),    slope(1, "12x1 18x3", false, S::Pyramid, 30),
        slope(2, "17x1 13x3", true, S::Block, 30),   slope(3, "8x1 16x3", false, S::Valley, 24),
        slope(4, "9x1 15x3", true, S::Pyramid, 24),  slope(5, "12x1 6x3", false, S::Towers, 18),
        slope(6, "7x1 14x3", true, S::StairsDown, 21), slope(7, "8x1 4x3", false, S::Pyramid, 12),
        slope(8, "5x1 10x3", true, S::Block, 15),    slope(9, "8x1 6x3", false, S::StairsUp, 14),
    };
}

// The planks on props: the odd grid across three planks, or the well between raised outer planks.
Design planks(uint32_t sub, const char* kinds, S style, int count) {
    const float base = sub <= 4 ? 0.01f : 0.0f;
    std::vector<float> cols = kOdd6;
    if (sub == 1)
        for (float& c : cols) c += 0.1f;
    return Design{sub, kinds, {grid(cols, base, 10)}, {{0, style, count}}};
}

Design well(uint32_t sub, const char* kinds, S style, int count) {
    return Design{sub, kinds, {grid({-0.4f, 0.4f}, 0, 2), grid(kOdd6, 1.44f, 8)},
                  {{0, S::Block, 4}, {1, style, count - 4}}};
}

std::vector<Design> set008() {
    return {
        planks(0, "3x1 20x3", S::Pyramid, 23), planks(1, "3x1 8x3", S::Block, 11),
        planks(2, "6x1 19x3", S::Valley, 25),  planks(3, "20x1 5x3", S::Block, 25),
        planks(4, "8x1 17x3", S::Towers, 25),  planks(5, "15x1 1x3", S::Pyramid, 16),
        planks(6, "8x1 8x3", S::Valley, 16),   well(7, "14x1 8x3", S::Block, 22),
        well(8, "23x1 11x3", S::Pyramid, 34),  well(9, "26x1 10x3", S::Block, 36),
    };
}

// The tank: two columns each side of the floor gap, and its roof; the mixer: five columns inside
// and the frame top, whose cartons slide off once the frame turns.
Design tank(uint32_t sub, const char* kinds, S style, int inside, int roof) {
    Design d{sub, kinds, {grid({-1.8f, -1.0f, 1.0f, 1.8f}, 0, 8), grid(kOdd6, 6.18f, 1)}, {{0, style, inside}}};
    if (roof > 0) d.parts.push_back({1, S::Block, roof});
    return d;
}

Design mixer(uint32_t sub, const char* kinds, S style, int inside, int top, float topRow) {
    Design d{sub, kinds, {grid(kEven5, 0, 6), grid(kOdd6, topRow, 1)}, {{0, style, inside}}};
    if (top > 0) d.parts.push_back({1, S::Block, top, true});
    return d;
}

std::vector<Design> set009() {
    return {
        tank(0, "4x1 24x3", S::Block, 28, 0),     tank(1, "14x1 14x3", S::Block, 28, 0),
        tank(2, "15x1 13x3", S::Block, 28, 0),    tank(3, "14x1 12x3", S::Valley, 26, 0),
        tank(4, "16x1 19x3", S::Block, 32, 3),    tank(5, "20x1 17x3", S::Block, 32, 5),
        tank(6, "5x1 30x3", S::Block, 32, 3),     mixer(7, "4x1 20x3", S::Pyramid, 24, 0, 4.64f),
        mixer(8, "11x1 19x3", S::Block, 30, 0, 4.64f), mixer(9, "1x1 31x3", S::Block, 30, 2, 4.66f),
    };
}

// Scene A: the plank (at most five rows under the pins) and the gondola; scene B: the lower plank,
// never lighter than the upper one, and the upper plank clear of its pins.
Design pulleyA(uint32_t sub, const char* kinds, S style, int plank, int gondola) {
    Region p = grid({-2.4f, -1.6f, -0.8f, 0.0f, 0.8f}, 0, 11);
    p.caps = {11, 5, 11, 5, 11};
    Design d{sub, kinds, {p, grid({sub == 3 ? 2.2f : 2.1f}, 3.35f, 6)}, {{0, style, plank}}};
    if (gondola > 0) d.parts.push_back({1, S::Block, gondola});
    return d;
}

Design pulleyB(uint32_t sub, const char* kinds, S style, int lower, int upper) {
    return Design{sub, kinds, {grid(kEven5, 0, 7), grid(kOdd4, 5.42f, 3)}, {{0, style, lower}, {1, S::Block, upper}}};
}

std::vector<Design> set010() {
    return {
        pulleyA(0, "3x1 8x3", S::Block, 11, 0),   pulleyA(1, "2x1 8x3", S::Pyramid, 9, 1),
        pulleyA(2, "4x1 6x3", S::Valley, 10, 0),  pulleyA(3, "5x1 19x3", S::Block, 22, 2),
        pulleyA(4, "5x1 3x3", S::Block, 7, 1),    pulleyB(5, "4x1 8x3", S::Block, 8, 4),
        pulleyB(6, "7x1 7x3", S::Pyramid, 10, 4), pulleyB(7, "8x1 8x3", S::Block, 10, 6),
        pulleyB(8, "7x1 8x3", S::Valley, 11, 4),  pulleyB(9, "9x1 9x3", S::Block, 12, 6),
    };
}

std::vector<Design> set011() {
    Design pot1{1, "19x1 3x4 2x5", {grid(kEven5, 0, 6), grid(kOdd6, 4.62f, 5)}, {{0, S::Block, 25}, {1, S::Block, 4}}};
    return {
        Design{0, "10x1 1x3 5x4", {grid(kOdd6, 0, 9)}, {{0, S::Block, 21}}},
        pot1,
        Design{2, "10x1 3x4 6x5 6x7", {grid(kOdd6, 0, 10)}, {{0, S::Block, 34}}},
        Design{3, "4x1 2x7", {grid({-0.4f, 0.4f}, 0, 8)}, {{0, S::Block, 6}}},
    };
}

// The seesaw: the grid turned with the board; the load must lean towards the board's low end.
Design seesaw(uint32_t sub, const char* kinds, S style, int count, bool odd = false) {
    const float angle = (sub == 0 || sub == 4) ? -7.0f : 7.0f;
    Design d{sub, kinds, {grid(odd ? kOdd6 : kEven7, 0, 8, angle)}, {{0, style, count}}};
    d.balance = angle < 0 ? 1 : -1;
    return d;
}

std::vector<Design> set012() {
    Design first{0, "5x1 20x3", {grid(kEven5, 0, 5, -7.0f)}, {{0, S::Block, 25}}};
    first.pattern = "13331 33333 31313 33133 33333";
    first.note = "a 5 × 5 block of aliens with five normal cartons set in it; one well-aimed throw "
                 "tips the seesaw's load off";
    return {
        first,
        seesaw(1, "10x1 2x3", S::Pyramid, 12),
        seesaw(2, "8x1 4x3 9x4", S::Block, 30),
        seesaw(3, "8x1 11x3 1x8", S::Pyramid, 20),
        seesaw(4, "15x1 1x3 9x4", S::Block, 34),
        seesaw(5, "9x1 2x3 9x4", S::Block, 29),
    };
}

// Cages hold one column of six; blocks beside the cage take one or two columns.
std::vector<Design> set013() {
    const Region cage0 = grid({0.0f}, 0, 6);
    const Region cageL = grid({-2.0f}, 0, 6);
    return {
        Design{0, "1x1 5x3", {cage0}, {{0, S::Block, 6}}},
        Design{1, "2x1 4x3", {cage0}, {{0, S::Block, 6}}},
        Design{2, "5x1 7x3", {cageL, rowsAt({1.6f}, {-0.09f, 0.63f, 1.35f}), grid({1.6f}, 3.11f, 5)},
               {{0, S::Block, 6}, {1, S::Block, 3}, {2, S::Block, 3}}},
        Design{3, "5x1 10x3", {cageL, grid({1.2f, 2.0f}, 0.41f, 9)}, {{0, S::Block, 6}, {1, S::Block, 9}}},
        Design{4, "4x1 20x3", {grid({-1.55f, -0.55f, 0.55f, 1.55f}, 0, 6)}, {{0, S::Block, 24}}},
    };
}

// The V: a -45° lattice on the left arm, filled from the valley corner; what it cannot hold rides
// on top of it as aliens, heaped from the upper end of the arm, and slides over the right arm's end.
Design vee(uint32_t sub, const char* kinds, int lattice, int over) {
    Region l = grid({1.6f, 0.8f, 0.0f, -0.8f, -1.6f}, 0, 5, -45.0f);
    l.monotone = true;
    Region o = grid({-1.6f, -0.8f, 0.0f, 0.8f, 1.6f}, 3.6f, 5, -45.0f);
    o.monotone = true;
    Design d{sub, kinds, {l, o}, {{0, S::StairsDown, lattice}}};
    if (over > 0) d.parts.push_back({1, S::StairsDown, over, true});
    return d;
}

std::vector<Design> set014() {
    return {vee(0, "5x1 16x3 4x8", 25, 0), vee(1, "7x1 9x3", 16, 0), vee(2, "8x1 16x3", 24, 0),
            vee(3, "7x1 19x3 2x4 4x5", 25, 13), vee(4, "14x1 18x3 3x4 5x5", 25, 23)};
}

// Under the wing's bar (clear of its vertical bar) and on the bar, symmetric.
Design wing(uint32_t sub, const char* kinds, int under, int on) {
    Design d{sub, kinds, {grid({-1.6f, -0.8f, 0.8f, 1.6f}, 0, 4), grid({-2.4f, -1.6f, -0.8f, 0.8f, 1.6f, 2.4f}, 3.24f, 6)},
             {{0, S::Block, under}}};
    if (on > 0) d.parts.push_back({1, S::Pyramid, on});
    return d;
}

std::vector<Design> set015() {
    return {wing(0, "1x1 6x3", 7, 0), wing(1, "3x1 4x3 1x4 2x8", 11, 0), wing(2, "6x1 12x3 4x6", 16, 6),
            wing(3, "7x1 14x3 1x8", 16, 6), wing(4, "11x1 17x3", 16, 12)};
}

// Capsules: three cartons each, in the lower and the upper capsule of a stack; ground beside them,
// the upper lids, and for sub 4 the support row between the capsule stacks.
std::vector<Design> set016() {
    auto capsules = [](std::vector<float> cols, std::vector<float> rows) { return rowsAt(std::move(cols), rows); };
    const std::vector<float> lower = {0.21f, 0.93f, 1.65f};
    const std::vector<float> upper = {2.72f, 3.44f, 4.16f};
    Design d0{0, "2x1 4x3", {capsules({0.0f}, lower), capsules({0.0f}, upper)}, {{0, S::Block, 3}, {1, S::Block, 3}}};
    Design d1{1, "6x1 20x3 4x8",
              {capsules({-1.42f, 1.42f}, lower), capsules({-1.42f, 1.42f}, upper), grid({-0.4f, 0.4f}, 0.04f, 11),
               grid({-1.42f, 1.42f}, 5.07f, 4)},
              {{0, S::Block, 6}, {1, S::Block, 6}, {2, S::Block, 12}, {3, S::Block, 6}}};
    Design d2{2, "6x1 12x3",
              {capsules({-1.22f, 0.0f, 1.22f}, lower), capsules({-1.22f, 0.0f, 1.22f}, upper)},
              {{0, S::Block, 9}, {1, S::Block, 9}}};
    Design d3{3, "3x1 12x3",
              {capsules({-0.62f, 0.62f}, lower), capsules({0.0f}, upper), grid({-1.63f, 1.63f}, 0.04f, 11),
               grid({0.0f}, 5.07f, 4)},
              {{0, S::Block, 6}, {1, S::Block, 3}, {2, S::Block, 4}, {3, S::Block, 2}}};
    Design d4{4, "4x1 18x3",
              {capsules({-0.62f, 0.62f}, lower), rowsAt({-0.8f, 0.0f, 0.8f}, {2.52f}),
               capsules({-0.62f, 0.62f}, {3.44f, 4.16f, 4.88f}), grid({-1.63f, 1.63f}, 0.04f, 11),
               grid({-0.62f, 0.62f}, 5.79f, 3)},
              {{0, S::Block, 6}, {1, S::Block, 3}, {2, S::Block, 6}, {3, S::Block, 4}, {4, S::Block, 3}}};
    return {d0, d1, d2, d3, d4};
}

std::vector<Design> set990() {
    return {
        slab(1, "1x1 14x3", true, S::Pyramid, 15),
        slab(3, "4x1 3x3", false, S::Block, 7),
        slab(4, "4x1 2x3 5x4", true, S::Block, 16),
        slab(6, "3x1 5x3 17x8", false, S::Block, 25),
    };
}

std::vector<Design> designsOf(uint32_t setId) {
    switch (setId) {
        case 0: return set000();
        case 1: return set001();
        case 2: return set002();
        case 3: return set003();
        case 4: return set004();
        case 5: return set005();
        case 6: return set006();
        case 7: return set007();
        case 8: return set008();
        case 9: return set009();
        case 10: return set010();
        case 11: return set011();
        case 12: return set012();
        case 13: return set013();
        case 14: return set014();
        case 15: return set015();
        case 16: return set016();
        case 990: return set990();
        default: return {};
    }
}

}  // namespace

std::vector<Stage> buildSet(uint32_t setId) {
    std::vector<Stage> stages;
    for (const Design& d : designsOf(setId)) {
        Stage stage;
        std::string error;
        if (!build(setId, d, &stage, &error)) {
            std::fprintf(stderr, "stage %u sub %u: %s\n", setId, d.sub, error.c_str());
            return {};
        }
        stages.push_back(stage);
    }
    return stages;
}

std::vector<uint32_t> designedSets() {
    return {990, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
}

}  // namespace stagelayout
