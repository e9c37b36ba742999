#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "stages/CxStageCarton.h"

// One stage set as its text file in stages/sets/ holds it (the format is in stages/README.md): what
// the build turns into the set's compiled carton lists and metadata table.
namespace stagetext {

// The class ids a carton may have: CxCartonNormal (1) to CxCartonAlienGhost (8).
constexpr uint32_t kFirstClassId = 1;
constexpr uint32_t kLastClassId = 8;

struct Stage {
    float originX = 0;  // metres
    float originY = 0;  // metres
    uint32_t touchPar = 0;
    uint32_t scoreOnStar5 = 0;
    std::string note;                    // one line for designers; empty: none
    std::vector<CxStageCarton> cartons;  // in list order, without the end record
};

struct Set {
    uint32_t setId = 0;
    std::string name;           // what its barriers are, for the reader: "ground", "truck", …
    std::vector<Stage> stages;  // by sub-index
};

// The set in `text`; false, with "line N: what is wrong" in `error`, for anything the format does not
// allow: an unknown word, a number that does not read whole, a class id out of range, a stage out of
// order, a field missing or given twice, a stage without cartons.
bool parseSet(const std::string& text, Set& set, std::string& error);

// The file name of a set in stages/sets/: "set000.txt" for set 0.
std::string fileNameOf(uint32_t setId);

}  // namespace stagetext
