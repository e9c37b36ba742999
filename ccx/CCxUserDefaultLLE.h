#pragma once
#include "ccx/CCxUserDefaultALC.h"

namespace ccx {

// The ciphered store with a light arithmetic cipher in place of the ALogic cipher. With P the pass
// key and S the seed key: enciphered = (((value - S.low) ^ P.low) - S.high) ^ P.high, modulo 2^32.
class CCxUserDefaultLLE : public CCxUserDefaultALC {
public:
    bool getCipheredInteger(unsigned* out, unsigned value) const override;
    bool getRestoredInteger(unsigned* out, unsigned cipher) const override;
};

}  // namespace ccx
