#pragma once
#include <string>

namespace contentgen {

// Copies a file, replacing the target; false with error set.
bool copyFile(const std::string& from, const std::string& to, std::string& error);

// Writes the engine configuration property list: an empty dictionary (the game reads no key).
bool writeConfiguration(const std::string& path, std::string& error);

}  // namespace contentgen
