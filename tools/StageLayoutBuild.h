#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "tools/StageLayout.h"

namespace stagelayout {

// How a part's cells spread over its region's columns.
enum class Style { Block, Pyramid, Valley, Towers, StairsUp, StairsDown };

// A grid of carton cells on one surface of a set: columns (gx) and rows (gy, bottom first) relative
// to the stage origin, turned together by `angle` degrees about the origin; cartons take that angle.
struct Region {
    std::vector<float> cols;
    std::vector<float> rows;
    float angle = 0;
    std::vector<int> caps;  // rows per column; empty: every row
    bool monotone = false;  // heights never grow away from the first column (a heap in a corner)
};

// Some cells of one region, filled from the bottom with the given profile.
struct Part {
    int region;
    Style style;
    int count;
    bool aliensOnly = false;  // cells where a normal carton would not survive
};

struct Design {
    uint32_t sub;
    const char* kinds;  // "count x class id" pairs, as in the stage table: "24x1 6x3"
    std::vector<Region> regions;
    std::vector<Part> parts;
    float tune = 0;                // added to the entanglement
    int balance = 0;               // +1 / -1: the load's moment about x 0 must point that way
    std::string pattern = "";      // class ids cell by cell, top row first, left to right; empty: none
    const char* note = nullptr;
    uint32_t seed = 0;
};

bool build(uint32_t setId, const Design& design, Stage* out, std::string* error);
// The stage index of a set's sub-index in play order; -1 if none.
int stageIndex(uint32_t setId, uint32_t sub);

}  // namespace stagelayout
