/*
 * Reads property lists with tinyxml2, where a dictionary is a flat run of alternating key and
 * value elements. The elements handed out belong to the XMLDocument the caller passes in, so it
 * must outlive them and every PlistEntry made from them.
 */
#include "content/pack/Plist.h"

#include <cstring>

#include "content/pack/PackFile.h"

namespace content {

const tinyxml2::XMLElement* loadPlistDict(tinyxml2::XMLDocument& doc, const std::string& path, std::string& error) {
    std::string bytes;
    if (!readPackFile(path, bytes, error)) return nullptr;
    if (doc.Parse(bytes.data(), bytes.size()) != tinyxml2::XML_SUCCESS) {
        error = path + ": " + (doc.ErrorStr() ? doc.ErrorStr() : "cannot be read");
        return nullptr;
    }
    const tinyxml2::XMLElement* plist = doc.FirstChildElement("plist");
    const tinyxml2::XMLElement* dict = plist ? plist->FirstChildElement("dict") : nullptr;
    if (!dict) error = path + ": no <plist><dict> root";
    return dict;
}

// Appends to entries without clearing it, and pairs found before an error stay there.
bool dictEntries(const tinyxml2::XMLElement* dict, std::vector<PlistEntry>& entries, std::string& error) {
    for (const tinyxml2::XMLElement* e = dict->FirstChildElement(); e; e = e->NextSiblingElement()) {
        if (std::strcmp(e->Name(), "key") != 0) {
            error = std::string("<") + e->Name() + "> where a <key> belongs";
            return false;
        }
        const tinyxml2::XMLElement* value = e->NextSiblingElement();
        const char* key = e->GetText();
        if (!value) {
            error = std::string("key '") + (key ? key : "") + "' has no value";
            return false;
        }
        entries.push_back({key ? key : "", value});
        // Stepping onto the value makes the loop's own advance land on the next key.
        e = value;
    }
    return true;
}

// The first matching key wins. Null also comes back when that key is the last element and has no
// value after it.
const tinyxml2::XMLElement* dictValue(const tinyxml2::XMLElement* dict, const char* key) {
    for (const tinyxml2::XMLElement* e = dict->FirstChildElement("key"); e; e = e->NextSiblingElement("key")) {
        const char* text = e->GetText();
        if (text && std::strcmp(text, key) == 0) return e->NextSiblingElement();
    }
    return nullptr;
}

std::string plistString(const tinyxml2::XMLElement* value) {
    if (!value || std::strcmp(value->Name(), "string") != 0 || !value->GetText()) return "";
    return value->GetText();
}

// Building a new string one character at a time keeps the ampersands it adds from being escaped
// again.
std::string escapeXml(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '&') out += "&amp;";
        else if (c == '<') out += "&lt;";
        else if (c == '>') out += "&gt;";
        else out += c;
    }
    return out;
}

}  // namespace content
