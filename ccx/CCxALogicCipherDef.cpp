/*
 * Wraps the cipher in single calls and folds byte buffers into 64-bit values. Enciphering and
 * deciphering share runCipher(), which builds a new cipher each time, so no call depends on an
 * earlier one. The key fold and the digests collect their XORs in a Bytes8 and write the result to
 * out only at the end. Their constants and their order of bytes are part of the result, so a
 * change to either alters keys and digests.
 */
#include "ccx/CCxALogicCipherDef.h"

#include <cstdint>

#include "ccx/CCxALogicCipher.h"
#include "ccx/CCxALogicConstants.h"

namespace ccx {

namespace {

// An 8-byte accumulator: bytes 0..3 are the low word, 4..7 the high word, each little-endian.
struct Bytes8 {
    unsigned char b[8];

    explicit Bytes8(uint64_t v) {
        for (int i = 0; i < 8; ++i) b[i] = static_cast<unsigned char>(v >> (8 * i));
    }
    CCxValue64 value() const {
        CCxValue64 v;
        for (int i = 0; i < 4; ++i) {
            v.low |= uint32_t(b[i]) << (8 * i);
            v.high |= uint32_t(b[4 + i]) << (8 * i);
        }
        return v;
    }
};

// step selects the direction. A refused run gives 0, which cannot equal len because begin() has
// already turned away a length of 0. in and out may be the same buffer but must not overlap
// partly.
template <class Step>
bool runCipher(void* out, const void* in, unsigned len, const CCxValue64* key1, const CCxValue64* key2, Step step) {
    CCxALogicCipher cipher;
    return cipher.begin(in, len, key1, key2) && (cipher.*step)(out, len) == len;
}

}  // namespace

void CCxALogicCipherDef::makePasscode(CCxValue64* out, const void* data, unsigned len) {
    if (!out || !data) return;
    const auto* bytes = static_cast<const unsigned char*>(data);
    Bytes8 key(0);
    for (unsigned start : alogic::kPasscodeStart) {
        unsigned p = start;
        for (unsigned i = 0; i < len; ++i) {
            // Byte i of the data lands in key byte (start + i) & 7. A single byte 0xAB reaches key
            // bytes 5, 2, 0 and 4, so low is 0x00AB00AB and high is 0x0000ABAB.
            if (p >= 8) p = 0;
            key.b[p] ^= bytes[i];
            ++p;
        }
    }
    *out = key.value();
}

bool CCxALogicCipherDef::encode(void* out, const void* in, unsigned len, const CCxValue64* key1,
                                const CCxValue64* key2) {
    return runCipher(out, in, len, key1, key2, &CCxALogicCipher::encode);
}

bool CCxALogicCipherDef::decode(void* out, const void* in, unsigned len, const CCxValue64* key1,
                                const CCxValue64* key2) {
    return runCipher(out, in, len, key1, key2, &CCxALogicCipher::decode);
}

void CCxALogicCipherDef::getDigest(CCxValue64* out, const void* data, unsigned len) {
    if (!out || !data) return;
    const auto* bytes = static_cast<const unsigned char*>(data);
    Bytes8 acc(alogic::kDigestV1Initial);
    // Each group of four bytes (the last one padded with zero bytes) XORs into byte (group & 7).
    for (unsigned g = 0; g * 4 < len; ++g) {
        unsigned char folded = 0;
        // The order of bytes within a group does not affect the fold: 01 02 03 04 05 gives 04 for
        // accumulator byte 0 and 05 for byte 1.
        for (unsigned i = g * 4; i < g * 4 + 4 && i < len; ++i) folded ^= bytes[i];
        acc.b[g & 7] ^= folded;
    }
    *out = acc.value();
}

void CCxALogicCipherDef::getDigestV2(CCxValue64* out, const void* data, unsigned len) {
    if (!out || !data) return;
    const auto* bytes = static_cast<const unsigned char*>(data);
    Bytes8 acc(alogic::kDigestV2Initial);
    unsigned c = 0;
    for (unsigned i = 0; i < len; ++i) {
        // The offsets are distinct, so a data byte never cancels itself. c is 0 for the first
        // byte, which goes to 0, 1, 3, 4 and 6, and 3 for the second, which goes to 3, 4, 6, 7 and
        // 1. c may wrap around, since only its low three bits count.
        for (unsigned o : alogic::kDigestV2Offset) acc.b[(c + o) & 7] ^= bytes[i];
        c += alogic::kDigestV2StepAddend + ((i % alogic::kDigestV2StepModulus) & alogic::kDigestV2StepMask);
    }
    *out = acc.value();
}

}  // namespace ccx
