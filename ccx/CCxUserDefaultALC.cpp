/*
 * Chains the integer steps of the ciphered store: a write enciphers and then stores, a read
 * fetches and then deciphers. Each step is a virtual method that hands its work to the non-virtual
 * helpers of the base class.
 */
#include "ccx/CCxUserDefaultALC.h"

namespace ccx {

bool CCxUserDefaultALC::setCipheredIntegerForKey(const char* name, unsigned value) {
    unsigned cipher = 0;
    const bool ok = getCipheredInteger(&cipher, value);
    // A failed cipher step leaves the stored entry as it was.
    if (ok) setDirectIntegerForKey(name, cipher);
    return ok;
}

bool CCxUserDefaultALC::getCipheredInteger(unsigned* out, unsigned value) const {
    return encipherWithKeys(out, value);
}

void CCxUserDefaultALC::setDirectIntegerForKey(const char* name, unsigned value) {
    setDirectInteger(name, value);
}

bool CCxUserDefaultALC::getRestoredIntegerForKey(unsigned* out, const char* name) {
    unsigned raw = 0;
    // An absent key gives 0 here, and that 0 goes through the decipher step like any stored
    // number.
    getDirectIntegerForKey(&raw, name);
    return getRestoredInteger(out, raw);
}

bool CCxUserDefaultALC::getRestoredInteger(unsigned* out, unsigned cipher) const {
    return decipherWithKeys(out, cipher);
}

void CCxUserDefaultALC::getDirectIntegerForKey(unsigned* out, const char* name) {
    getDirectInteger(out, name);
}

}  // namespace ccx
