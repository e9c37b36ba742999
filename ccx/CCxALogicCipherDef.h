#pragma once
#include "ccx/CCxValue64.h"

namespace ccx {

// One-call operations around the ALogic cipher, the key fold and the two digests. No state.
class CCxALogicCipherDef {
public:
    CCxALogicCipherDef() = delete;

    // Folds bytes into a key: four passes XOR the data into the 8 key bytes from fixed start
    // positions. Empty data gives 0; a null `out` or `data` leaves `out` untouched.
    static void makePasscode(CCxValue64* out, const void* data, unsigned len);
    // Enciphers (deciphers) `len` bytes with a fresh cipher begun with the two keys. True when the
    // cipher began and processed all `len` bytes; `out` is not written otherwise.
    static bool encode(void* out, const void* in, unsigned len, const CCxValue64* key1, const CCxValue64* key2);
    static bool decode(void* out, const void* in, unsigned len, const CCxValue64* key1, const CCxValue64* key2);
    // Digest V1 (unused by the game) and digest V2 (the save data's). A null `out` or `data` leaves
    // `out` untouched; empty data gives the initial value. A check against accidental damage and
    // casual edits: both are XOR folds, not cryptographic digests.
    static void getDigest(CCxValue64* out, const void* data, unsigned len);
    static void getDigestV2(CCxValue64* out, const void* data, unsigned len);
};

}  // namespace ccx
