#pragma once
#include <string>

#include "stages/gen/StageSetText.h"

namespace stagetext {

// The C++ source of a set's compiled tables: one carton list per stage, ended by kCartonListEnd, and
// the metadata table stagedata::kSetNNN (stages/data/StageTables.h) that points at them.
// `sourceName` names the text file it came from in the source's opening comment.
std::string tableSourceOf(const Set& set, const std::string& sourceName);

}  // namespace stagetext
