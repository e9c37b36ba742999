/*
 * Enciphers an integer with two subtractions and two exclusive-ors, and restores it by undoing
 * those four steps in reverse order.
 */
#include "ccx/CCxUserDefaultLLE.h"

namespace ccx {

bool CCxUserDefaultLLE::getCipheredInteger(unsigned* out, unsigned value) const {
    if (!out) return false;
    *out = (((value - m_seedKey.low) ^ m_passKey.low) - m_seedKey.high) ^ m_passKey.high;
    return true;
}

// With S.low 3, P.low 5, S.high 1 and P.high 2, the value 10 goes 7, 2, 1, 3 when enciphered; here
// 3 goes 1, 2, 7 and back to 10.
bool CCxUserDefaultLLE::getRestoredInteger(unsigned* out, unsigned cipher) const {
    if (!out) return false;
    *out = (((cipher ^ m_passKey.high) + m_seedKey.high) ^ m_passKey.low) + m_seedKey.low;
    return true;
}

}  // namespace ccx
