#pragma once
#include <cstdint>
#include <string>

namespace engine {

// The one reader of whole numbers typed on a command line or stored in our text files: decimal
// digits only (no sign, space, point, exponent or base prefix) with a value in [lo, hi]. False, with
// `value` untouched, for anything else, however long.
bool parseWholeNumber(const std::string& text, uint64_t lo, uint64_t hi, uint64_t& value);

// The answer to a value parseWholeNumber refused, the same on every command line:
// "--stage takes a whole number from 0 to 146, not 'abc'".
std::string wholeNumberMistake(const std::string& option, const std::string& text, uint64_t lo, uint64_t hi);

}  // namespace engine
