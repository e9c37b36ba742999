/*
 * Loads a property list into the map of one shared instance, which getValue then searches by key.
 */
#include "engine/Configuration.h"

#include "engine/FileUtils.h"

namespace engine {

Configuration* Configuration::getInstance() {
    static Configuration instance;
    return &instance;
}

bool Configuration::loadConfigFile(const std::string& path) {
    FileUtils* files = FileUtils::getInstance();
    if (!files->fileExists(path)) {
        // Drops the values of an earlier load, so a missing file leaves no stale settings.
        m_values.clear();
        return false;
    }
    bool ok = false;
    const std::string text = files->readString(path);
    m_values = FileUtils::parseValueMap(text.data(), text.size(), &ok);
    return ok;
}

Value Configuration::getValue(const std::string& key) const {
    auto it = m_values.find(key);
    return it == m_values.end() ? Value() : it->second;
}

}  // namespace engine
