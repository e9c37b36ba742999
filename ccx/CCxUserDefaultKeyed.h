#pragma once
#include <string>

#include "ccx/CCxALogicCipher.h"
#include "ccx/CCxUserDefault.h"
#include "ccx/CCxValue64.h"

namespace ccx {

// What the two ciphered stores (the game's CxUserDefaultALC and the toolkit's CCxUserDefaultALC)
// share: the two cipher keys, the key prefix, and the plain steps of their integer operations.
// The stores themselves decide which of their operations are virtual.
class CCxUserDefaultKeyed : public CCxUserDefault {
public:
    // Folds the pass code's characters into the pass key and the 8 bytes of `seed` into the seed
    // key (CCxALogicCipherDef::makePasscode). Comes before any ciphered operation, for every file.
    void setPassCode(const char* passCode, CCxValue64 seed);
    // Digest V2 of the bytes; independent of the keys and of any other state.
    CCxValue64 getDigest(const void* data, unsigned len) const;

    // Put before the key name by every direct and ciphered operation.
    std::string m_keyPrefix;

protected:
    CCxUserDefaultKeyed();
    ~CCxUserDefaultKeyed() = default;

    // The ALogic cipher of the 4 bytes of `value` (little-endian) under the pass key and the seed key,
    // as CCxALogicCipherDef::encode and decode give it, begun from the state kept for the keys.
    bool encipherWithKeys(unsigned* out, unsigned value) const;
    bool decipherWithKeys(unsigned* out, unsigned cipher) const;
    // The integer of m_keyPrefix + name, stored as the signed decimal of the same 32 bits.
    void setDirectInteger(const char* name, unsigned value);
    void getDirectInteger(unsigned* out, const char* name) const;

    // Written by setPassCode only (it keeps m_cipherStart in step with them).
    CCxValue64 m_passKey;
    CCxValue64 m_seedKey;

private:
    // The cipher state right after set-up with the two keys, made again by every setPassCode.
    CCxALogicCipher::StartState m_cipherStart;
};

}  // namespace ccx
