#pragma once
#include <string>
#include <vector>

#include <tinyxml2.h>

// Helpers for the XML property lists of the pack (atlases, string tables, configuration).
namespace content {

struct PlistEntry {
    std::string key;
    const tinyxml2::XMLElement* value;
};

// Loads path into doc and returns the root <dict> of its <plist>, or null with error set.
const tinyxml2::XMLElement* loadPlistDict(tinyxml2::XMLDocument& doc, const std::string& path, std::string& error);

// The key/value pairs of a <dict>; false with error set when a key has no value element.
bool dictEntries(const tinyxml2::XMLElement* dict, std::vector<PlistEntry>& entries, std::string& error);

// The value of key in dict, or null.
const tinyxml2::XMLElement* dictValue(const tinyxml2::XMLElement* dict, const char* key);

// The text of a <string> element; empty for an empty string or another element.
std::string plistString(const tinyxml2::XMLElement* value);

// Text with &, < and > escaped for XML.
std::string escapeXml(const std::string& text);

}  // namespace content
