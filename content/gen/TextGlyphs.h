#pragma once
#include <string>
#include <vector>

#include "content/pack/StringTable.h"

namespace contentgen {

// The characters a "text" bitmap font carries: printable ASCII and every character of the given
// string tables' texts, in code point order, without control characters.
std::u32string textGlyphSet(const std::vector<content::StringTable>& tables);

}  // namespace contentgen
