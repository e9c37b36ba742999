#pragma once
#include <map>
#include <string>

// A string table of the pack: a property list whose root dictionary maps keys to strings.
namespace content {

using StringTable = std::map<std::string, std::string>;

// False with error set when the file is unreadable, a value is not a <string> or a key repeats.
bool readStringTable(const std::string& path, StringTable& table, std::string& error);

}  // namespace content
