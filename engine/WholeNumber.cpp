#include "engine/WholeNumber.h"

namespace engine {

bool parseWholeNumber(const std::string& text, uint64_t lo, uint64_t hi, uint64_t& value) {
    if (text.empty()) return false;
    uint64_t v = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return false;
        const uint64_t digit = uint64_t(c - '0');
        // Past `hi` already: no need to read on (and no way to overflow).
        if (digit > hi || v > (hi - digit) / 10) return false;
        v = v * 10 + digit;
    }
    if (v < lo) return false;
    value = v;
    return true;
}

std::string wholeNumberMistake(const std::string& option, const std::string& text, uint64_t lo, uint64_t hi) {
    return option + " takes a whole number from " + std::to_string(lo) + " to " + std::to_string(hi) + ", not '" +
           text + "'";
}

}  // namespace engine
