/*
 * Supplies the shared steps behind the ciphered stores: making the keys, running the cipher on one
 * 32-bit integer, and storing integers under prefixed names. setPassCode derives both keys and the
 * start state, and each cipher run begins from that state, so a number can be restored only under
 * the keys that enciphered it.
 */
#include "ccx/CCxUserDefaultKeyed.h"

#include <cstring>

#include "ccx/CCxALogicCipherDef.h"

namespace ccx {

namespace {

// Lowest byte first, whatever the byte order of the machine: 0x12345678 becomes 78 56 34 12.
void toBytes(unsigned char out[4], unsigned value) {
    for (int i = 0; i < 4; ++i) out[i] = static_cast<unsigned char>(value >> (8 * i));
}

unsigned fromBytes(const unsigned char in[4]) {
    // The bytes are widened to unsigned before the shift, since shifting a byte of 0x80 or more by
    // 24 as an int would reach the sign bit.
    return unsigned(in[0]) | unsigned(in[1]) << 8 | unsigned(in[2]) << 16 | unsigned(in[3]) << 24;
}

}  // namespace

// The two keys are declared before m_cipherStart in the class and so are initialized before it
// reads them.
CCxUserDefaultKeyed::CCxUserDefaultKeyed()
    : m_cipherStart(CCxALogicCipher::makeStartState(m_passKey, m_seedKey)) {}

void CCxUserDefaultKeyed::setPassCode(const char* passCode, CCxValue64 seed) {
    const unsigned passLength = passCode ? static_cast<unsigned>(std::strlen(passCode)) : 0;
    CCxALogicCipherDef::makePasscode(&m_passKey, passCode, passLength);
    unsigned char seedBytes[8];
    toBytes(seedBytes, seed.low);
    toBytes(seedBytes + 4, seed.high);
    CCxALogicCipherDef::makePasscode(&m_seedKey, seedBytes, sizeof seedBytes);
    m_cipherStart = CCxALogicCipher::makeStartState(m_passKey, m_seedKey);
}

CCxValue64 CCxUserDefaultKeyed::getDigest(const void* data, unsigned len) const {
    CCxValue64 digest;
    CCxALogicCipherDef::getDigestV2(&digest, data, len);
    return digest;
}

bool CCxUserDefaultKeyed::encipherWithKeys(unsigned* out, unsigned value) const {
    unsigned char plain[4], cipher[4];
    toBytes(plain, value);
    CCxALogicCipher run;
    // *out is written only when the full 4 bytes came through; on failure the caller's variable is
    // unchanged.
    if (!out || !run.begin(plain, 4, m_cipherStart) || run.encode(cipher, 4) != 4) return false;
    *out = fromBytes(cipher);
    return true;
}

bool CCxUserDefaultKeyed::decipherWithKeys(unsigned* out, unsigned cipher) const {
    unsigned char enciphered[4], plain[4];
    toBytes(enciphered, cipher);
    CCxALogicCipher run;
    if (!out || !run.begin(enciphered, 4, m_cipherStart) || run.decode(plain, 4) != 4) return false;
    *out = fromBytes(plain);
    return true;
}

void CCxUserDefaultKeyed::setDirectInteger(const char* name, unsigned value) {
    if (!name) return;
    // 4294967295 is stored as "-1", and getDirectInteger's cast back to unsigned gives the same 32
    // bits again.
    setIntegerForKey((m_keyPrefix + name).c_str(), static_cast<int>(value));
}

void CCxUserDefaultKeyed::getDirectInteger(unsigned* out, const char* name) const {
    if (!out) return;
    *out = name ? static_cast<unsigned>(getIntegerForKey((m_keyPrefix + name).c_str(), 0)) : 0;
}

}  // namespace ccx
