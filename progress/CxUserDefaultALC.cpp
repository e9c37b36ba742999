/*
 * Stores ciphers through the direct-key calls, so reading back needs the same prefix, pass key and
 * seed key.
 */
#include "progress/CxUserDefaultALC.h"

bool CxUserDefaultALC::setCipheredIntegerForKey(const char* name, unsigned value) {
    unsigned cipher = 0;
    const bool ok = getCipheredInteger(&cipher, value);
    if (ok) setDirectIntegerForKey(name, cipher);
    return ok;
}

bool CxUserDefaultALC::getRestoredIntegerForKey(unsigned* out, const char* name) const {
    unsigned raw = 0;
    getDirectIntegerForKey(&raw, name);
    // The name takes no part in deciphering.
    return getRestoredInteger(out, raw);
}
