#pragma once
#include <string>

#include "engine/Value.h"

namespace ccx {

// The table of localized display texts, read once at start-up and looked up by key.
class CCxStringResource {
public:
    static CCxStringResource m_thisGlobal;

    virtual ~CCxStringResource() = default;

    // Replaces the whole table with the property list at `path`; a missing or unreadable file
    // leaves the table empty.
    void load(const char* path);
    // The entry's text, or the empty string when the key is absent. `key` must not be null.
    std::string getString(const char* key) const;
    // The same, and a null key also yields the empty string.
    std::string getStringNoAssert(const char* key) const;

    engine::ValueMap m_strings;
};

}  // namespace ccx
