#pragma once
#include "ccx/CCxUserDefaultKeyed.h"

// The store of the save data: an XML key-value file whose unsigned integers are kept either as they
// are (direct keys) or enciphered with the ALogic cipher under the pass key and the seed key
// (ciphered keys). Every key name is put after m_keyPrefix.
//
// Use for one file: initWithFilePath, setPassCode, then per group of keys an assignment of
// m_keyPrefix followed by direct and ciphered writes or reads and getDigest; at the end flush()
// (when writing) and purge().
class CxUserDefaultALC : public ccx::CCxUserDefaultKeyed {
public:
    CxUserDefaultALC() = default;
    virtual ~CxUserDefaultALC() = default;

    // The ALogic cipher of `value` under the two keys; *out is written only on success.
    bool getCipheredInteger(unsigned* out, unsigned value) const { return encipherWithKeys(out, value); }
    bool getRestoredInteger(unsigned* out, unsigned cipher) const { return decipherWithKeys(out, cipher); }
    // The value under m_keyPrefix + name, written as the signed decimal of its 32 bits.
    void setDirectIntegerForKey(const char* name, unsigned value) { setDirectInteger(name, value); }
    // *out = the value under m_keyPrefix + name, 0 when missing.
    void getDirectIntegerForKey(unsigned* out, const char* name) const { getDirectInteger(out, name); }
    // Enciphers and writes; false (and nothing written) when the cipher refuses.
    bool setCipheredIntegerForKey(const char* name, unsigned value);
    // Reads the raw value (0 when missing) and deciphers it. A missing key restores to an unrelated
    // number and still succeeds: the digests of the save data catch that.
    bool getRestoredIntegerForKey(unsigned* out, const char* name) const;
};
