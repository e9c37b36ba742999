/*
 * Turns a property list into a key-to-string map by splitting the root dictionary into entries and
 * copying the text of each one.
 */
#include "content/pack/StringTable.h"

#include "content/pack/Plist.h"

#include <cstring>
#include <vector>

namespace content {

bool readStringTable(const std::string& path, StringTable& table, std::string& error) {
    // The table is emptied and then filled in place, so a failure midway leaves the entries read
    // before it.
    table.clear();
    tinyxml2::XMLDocument doc;
    const tinyxml2::XMLElement* root = loadPlistDict(doc, path, error);
    std::vector<PlistEntry> entries;
    if (!root) return false;
    if (!dictEntries(root, entries, error)) {
        error = path + ": " + error;
        return false;
    }
    for (const PlistEntry& e : entries) {
        if (std::strcmp(e.value->Name(), "string") != 0) {
            error = path + ": key '" + e.key + "' is not a <string>";
            return false;
        }
        if (!table.emplace(e.key, plistString(e.value)).second) {
            error = path + ": key '" + e.key + "' is listed twice";
            return false;
        }
    }
    return true;
}

}  // namespace content
