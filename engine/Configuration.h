#pragma once
#include <string>

#include "engine/Value.h"

namespace engine {

// Settings read from a property list at launch. A missing file leaves the settings empty.
class Configuration {
public:
    static Configuration* getInstance();

    // Replaces the settings with the file's dictionary; false when it is missing or unreadable.
    bool loadConfigFile(const std::string& path);
    // The setting, or a null value.
    Value getValue(const std::string& key) const;

private:
    Configuration() = default;

    ValueMap m_values;
};

}  // namespace engine
