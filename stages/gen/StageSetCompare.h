#pragma once
#include <string>
#include <vector>

#include "stages/data/StageTables.h"
#include "stages/gen/StageSetText.h"

namespace stagetext {

// Where a set read from its file differs from a compiled set table, one line per difference
// ("stage 2: carton 4 is 3 -0.4 0.72 0 in the file, 1 -0.4 0.72 0 in the table"); empty when every
// stage has the same origin, touch par, five-star score and cartons, bit for bit.
std::vector<std::string> differencesOf(const Set& set, const stagedata::SetTable& table);

}  // namespace stagetext
