#pragma once
#include <cstdint>

namespace ccx {

// A 64-bit value as two 32-bit words, the low word first. Wherever it becomes bytes (a key fold,
// a cipher state slot, a digest) the low word comes first and each word is little-endian.
struct CCxValue64 {
    uint32_t low = 0;
    uint32_t high = 0;

    friend bool operator==(const CCxValue64& a, const CCxValue64& b) { return a.low == b.low && a.high == b.high; }
    friend bool operator!=(const CCxValue64& a, const CCxValue64& b) { return !(a == b); }
};

}  // namespace ccx
