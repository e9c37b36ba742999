#include "physics/data/BarrierPolygons.h"

namespace {

const b2Vec2 kGround120[] = {{40, 50}, {40, 110}, {160, 110}, {160, 50}};

const b2Vec2 kGround400[] = {{117, 748}, {117, 808}, {523, 808}, {523, 748}};

const b2Vec2 kGround500[] = {{16, 11}, {16, 124}, {540, 124}, {540, 11}};

const b2Vec2 kPlate500[] = {{60, 90}, {60, 140}, {578, 140}, {578, 90}};

const b2Vec2 kPole[] = {{275, 140}, {275, 360}, {366, 360}, {366, 140}};

const b2Vec2 kVessel[] = {
    {90, 760}, {90, 780}, {550, 780}, {550, 760},   // bottom
    {90, 316}, {90, 760}, {110, 760}, {110, 316},   // left wall
    {530, 316}, {530, 760}, {550, 760}, {550, 316}, // right wall
};

const b2Vec2 kPot[] = {
    {90, 760}, {90, 780}, {550, 780}, {550, 760},   // bottom
    {90, 322}, {90, 760}, {110, 760}, {110, 318},   // left wall
    {530, 316}, {530, 760}, {550, 760}, {550, 316}, // right wall
};

// A plank 460 × 20 lying on top of the pot's walls.
const b2Vec2 kPotLid[] = {{90, 296}, {90, 316}, {550, 316}, {550, 296}};

const b2Vec2 kRoof[] = {
    {260, 82}, {260, 370}, {381, 370}, {380, 82},   // centre
    {36, 270}, {36, 370}, {260, 370}, {260, 137},   // left slope
    {380, 135}, {380, 370}, {605, 370}, {605, 258}, // right slope
};

const b2Vec2 kTruck[] = {
    {16, 133}, {16, 294}, {565, 294}, {565, 133},
    {394, 16}, {394, 230}, {578, 230}, {546, 16},
    {540, 230}, {578, 230}, {578, 108}, {540, 94},
};

const b2Vec2 kShelf[] = {
    {30, 180}, {30, 780}, {50, 780}, {50, 180},     // back
    {30, 180}, {30, 200}, {434, 200}, {434, 180},   // top board
    {30, 760}, {30, 780}, {434, 780}, {434, 760},   // bottom board
};

const b2Vec2 kDrawer[] = {
    {0, 0}, {0, 181}, {21, 181}, {21, 0},           // left
    {361, 0}, {361, 181}, {382, 181}, {382, 0},     // right
    {0, 160}, {0, 181}, {382, 181}, {382, 161},     // bottom
};

// Reaches 382 × 522 while converted in a 380 × 520 box.
const b2Vec2 kDrawerBig[] = {
    {0, 0}, {0, 522}, {21, 522}, {21, 0},           // left
    {361, 0}, {361, 522}, {382, 522}, {382, 0},     // right
    {0, 500}, {0, 522}, {382, 522}, {382, 500},     // bottom
};

const b2Vec2 kSlope[] = {{38, 761}, {38, 858}, {598, 858}, {598, 710}};

// The bottom has a gap between x 160 and 320.
const b2Vec2 kTank[] = {
    {0, 0}, {0, 20}, {480, 20}, {480, 0},           // top
    {0, 20}, {0, 620}, {20, 620}, {20, 20},         // left wall
    {460, 20}, {460, 620}, {480, 620}, {480, 20},   // right wall
    {0, 620}, {0, 648}, {160, 648}, {160, 620},     // bottom left
    {320, 620}, {320, 648}, {480, 648}, {480, 620}, // bottom right
};

// The bottom has a gap between x 160 and 320.
const b2Vec2 kMixer[] = {
    {-5, -7}, {20, 20}, {460, 20}, {485, -7},       // top
    {-5, -7}, {-5, 487}, {20, 460}, {20, 20},       // left
    {460, 20}, {460, 460}, {485, 487}, {485, -7},   // right
    {20, 460}, {-5, 487}, {160, 487}, {160, 460},   // bottom left
    {320, 460}, {320, 487}, {485, 487}, {460, 460}, // bottom right
};

const b2Vec2 kPlate180[] = {{0, 0}, {0, 30}, {180, 30}, {180, 0}};

const b2Vec2 kPulleyPlate[] = {{1, 9}, {1, 39}, {401, 39}, {401, 9}};

const b2Vec2 kPulleyGondola[] = {
    {0, 0}, {0, 162}, {20, 142}, {20, 0},           // left
    {141, 0}, {141, 142}, {161, 162}, {161, 0},     // right
    {20, 142}, {0, 162}, {161, 162}, {141, 142},    // bottom
};

// One pentagon: a low wedge whose tip carries the board.
const b2Vec2 kSeesawBase[] = {{605, 860}, {605, 795}, {320, 762}, {35, 795}, {35, 860}};

const b2Vec2 kSeesawBoard[] = {{29, 719}, {29, 760}, {611, 760}, {611, 719}};

// Open on the right.
const b2Vec2 kCage[] = {
    {260, 250}, {260, 780}, {280, 780}, {280, 250}, // left wall
    {260, 250}, {260, 270}, {353, 270}, {353, 250}, // top
    {260, 760}, {260, 782}, {350, 782}, {350, 760}, // bottom
};

// Two arms meeting at the shift point: the left one 300 pixels long each way, the right one 240.
const b2Vec2 kV[] = {
    {0, 0}, {20, -20}, {-280, -320}, {-300, -300},
    {0, 0}, {240, -240}, {220, -260}, {-20, -20},
};

// A cross of two bars centred on the shift point.
const b2Vec2 kWing[] = {
    {-15, -260}, {-15, 260}, {15, 260}, {15, -260}, // vertical bar
    {-260, -15}, {-260, 15}, {260, 15}, {260, -15}, // horizontal bar
};

// The lid is a separate bar, with openings between it and the side walls.
const b2Vec2 kCapsule[] = {
    {0, 0}, {0, 15}, {120, 15}, {120, 0},           // lid
    {0, 90}, {0, 250}, {15, 235}, {15, 90},         // left wall
    {105, 90}, {105, 235}, {120, 250}, {120, 90},   // right wall
    {15, 235}, {0, 250}, {120, 250}, {105, 235},    // bottom
};

template <unsigned N>
constexpr BarrierPolygons polygons(const b2Vec2 (&vertices)[N], float width, float height, float shiftX = 0,
                                   float shiftY = 0, unsigned perPolygon = 4) {
    return BarrierPolygons{vertices, N, perPolygon, width, height, shiftX, shiftY};
}

}  // namespace

const BarrierPolygons kPolygonsGround120 = polygons(kGround120, 200, 160);
const BarrierPolygons kPolygonsGround400 = polygons(kGround400, 640, 960);
const BarrierPolygons kPolygonsGround500 = polygons(kGround500, 556, 124);
const BarrierPolygons kPolygonsPlate500 = polygons(kPlate500, 640, 400);
const BarrierPolygons kPolygonsPole = polygons(kPole, 640, 400);
const BarrierPolygons kPolygonsVessel = polygons(kVessel, 640, 960);
const BarrierPolygons kPolygonsPot = polygons(kPot, 640, 960);
const BarrierPolygons kPolygonsPotLid = polygons(kPotLid, 640, 960);
const BarrierPolygons kPolygonsRoof = polygons(kRoof, 640, 420);
const BarrierPolygons kPolygonsTruck = polygons(kTruck, 592, 303);
const BarrierPolygons kPolygonsShelf = polygons(kShelf, 640, 960);
const BarrierPolygons kPolygonsDrawer = polygons(kDrawer, 382, 181);
const BarrierPolygons kPolygonsDrawerBig = polygons(kDrawerBig, 380, 520);
const BarrierPolygons kPolygonsSlope = polygons(kSlope, 640, 960);
const BarrierPolygons kPolygonsTank = polygons(kTank, 640, 960, 80, 108);
const BarrierPolygons kPolygonsMixer = polygons(kMixer, 640, 862, 79, 192);
const BarrierPolygons kPolygonsPlate180 = polygons(kPlate180, 183, 33, 1, 1);
const BarrierPolygons kPolygonsPulleyPlate = polygons(kPulleyPlate, 402, 40);
const BarrierPolygons kPolygonsPulleyGondola = polygons(kPulleyGondola, 161, 162);
const BarrierPolygons kPolygonsSeesawBase = polygons(kSeesawBase, 640, 960, 0, 0, 5);
const BarrierPolygons kPolygonsSeesawBoard = polygons(kSeesawBoard, 640, 960);
const BarrierPolygons kPolygonsCage = polygons(kCage, 640, 960);
const BarrierPolygons kPolygonsV = polygons(kV, 640, 960, 340, 810);
const BarrierPolygons kPolygonsWing = polygons(kWing, 640, 960, 320, 440);
const BarrierPolygons kPolygonsCapsule = polygons(kCapsule, 120, 250);
