#pragma once
#include "ccx/CCxUserDefaultKeyed.h"

namespace ccx {

// The ciphered store with its integer operations virtual: setCipheredIntegerForKey and
// getRestoredIntegerForKey reach the other four through the virtual table, so a subclass that
// replaces getCipheredInteger and getRestoredInteger changes the cipher of every ciphered key.
class CCxUserDefaultALC : public CCxUserDefaultKeyed {
public:
    CCxUserDefaultALC() = default;
    virtual ~CCxUserDefaultALC() = default;

    // c = 0; if getCipheredInteger(&c, value) succeeds, setDirectIntegerForKey(name, c). The cipher's result.
    virtual bool setCipheredIntegerForKey(const char* name, unsigned value);
    // The ALogic cipher of `value` under the two keys.
    virtual bool getCipheredInteger(unsigned* out, unsigned value) const;
    virtual void setDirectIntegerForKey(const char* name, unsigned value);
    // raw = 0; getDirectIntegerForKey(&raw, name); then getRestoredInteger(out, raw).
    virtual bool getRestoredIntegerForKey(unsigned* out, const char* name);
    virtual bool getRestoredInteger(unsigned* out, unsigned cipher) const;
    virtual void getDirectIntegerForKey(unsigned* out, const char* name);
};

}  // namespace ccx
