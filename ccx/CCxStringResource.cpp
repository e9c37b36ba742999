/*
 * Holds a key-to-text map that load replaces whole and the two getters search. A null path empties
 * the map, and an absent key reads the same as an entry with empty text.
 */
#include "ccx/CCxStringResource.h"

#include <cassert>

#include "engine/FileUtils.h"

namespace ccx {

CCxStringResource CCxStringResource::m_thisGlobal;

void CCxStringResource::load(const char* path) {
    m_strings = path ? engine::FileUtils::getInstance()->readValueMap(path) : engine::ValueMap();
}

std::string CCxStringResource::getString(const char* key) const {
    assert(key);
    if (!key) return std::string();
    auto it = m_strings.find(key);
    return it == m_strings.end() ? std::string() : it->second.asString();
}

std::string CCxStringResource::getStringNoAssert(const char* key) const {
    return key ? getString(key) : std::string();
}

}  // namespace ccx
