/*
 * Finds files by name, reads them whole, keeps the save folder and turns XML property lists into
 * value maps. A read goes through fullPath, which resolves the name, and then readRegularFile,
 * whose refusal is reported and leaves the caller with empty data. Property lists are parsed by
 * parseDict and parseElement calling each other; both share one ok flag that they only ever clear,
 * so the caller has to start it at true.
 */
#include "engine/FileUtils.h"

#include <sys/stat.h>
#include <tinyxml2.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "engine/Diagnostics.h"
#include "engine/FileRead.h"

namespace engine {

namespace {

// stat follows symbolic links, so a link to a regular file counts; a folder or a failed stat gives
// false.
bool isRegularFile(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// An empty path stays empty, since adding the slash would turn it into the root folder.
std::string withSlash(std::string path) {
    if (!path.empty() && path.back() != '/') path += '/';
    return path;
}

// `path` from the working folder, unless it is empty or the working folder cannot be told.
std::string absoluteFromHere(const std::string& path) {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    return path.empty() || error ? path : absolute.string();
}

// mkdir -p; failures are left for the first write to report.
void makeFolders(const std::string& path) {
    // Starts at 1 so that the leading '/' never yields an empty name. "/a/b/" makes "/a", then
    // "/a/b", then tries "/a/b/", which fails harmlessly because it exists.
    for (size_t i = 1; i <= path.size(); ++i) {
        if (i == path.size() || path[i] == '/') ::mkdir(path.substr(0, i).c_str(), 0755);
    }
}

Value parseElement(const tinyxml2::XMLElement* e, bool* ok);

// Keys and values are siblings, read in pairs. On a stray element or a key without a value it
// returns the entries so far with ok cleared.
Value parseDict(const tinyxml2::XMLElement* dict, bool* ok) {
    ValueMap map;
    for (const tinyxml2::XMLElement* k = dict->FirstChildElement(); k; k = k->NextSiblingElement()) {
        if (std::strcmp(k->Name(), "key") != 0) {
            *ok = false;
            return Value(std::move(map));
        }
        const tinyxml2::XMLElement* v = k->NextSiblingElement();
        if (!v) {
            *ok = false;
            return Value(std::move(map));
        }
        // A key without text is stored under "", and a repeated key keeps its last value.
        map[k->GetText() ? k->GetText() : ""] = parseElement(v, ok);
        // Stands on the value, so that the loop's own step reaches the next key.
        k = v;
    }
    return Value(std::move(map));
}

Value parseElement(const tinyxml2::XMLElement* e, bool* ok) {
    const char* name = e->Name();
    // GetText is null for an element without text: an empty string element becomes "" and an empty
    // integer 0.
    const char* text = e->GetText() ? e->GetText() : "";
    if (std::strcmp(name, "dict") == 0) return parseDict(e, ok);
    if (std::strcmp(name, "array") == 0) {
        ValueVector items;
        for (const tinyxml2::XMLElement* c = e->FirstChildElement(); c; c = c->NextSiblingElement())
            items.push_back(parseElement(c, ok));
        return Value(std::move(items));
    }
    // Dates and data stay as their raw text; nothing is decoded.
    if (std::strcmp(name, "string") == 0 || std::strcmp(name, "date") == 0 || std::strcmp(name, "data") == 0)
        return Value(std::string(text));
    if (std::strcmp(name, "integer") == 0) {
        // Beyond an int it would wrap to another number.
        errno = 0;
        const long v = std::strtol(text, nullptr, 10);
        // 2147483648 fits a 64-bit long but not an int, so the range check catches it; ERANGE
        // catches what even a long cannot hold. errno is zeroed first because strtol never clears
        // it.
        if (errno == ERANGE || v < INT_MIN || v > INT_MAX) *ok = false;
        return Value(static_cast<int>(v));
    }
    if (std::strcmp(name, "real") == 0) return Value(std::strtod(text, nullptr));
    if (std::strcmp(name, "true") == 0) return Value(true);
    if (std::strcmp(name, "false") == 0) return Value(false);
    *ok = false;
    return Value();
}

}  // namespace

FileUtils* FileUtils::getInstance() {
    static FileUtils instance;
    return &instance;
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    m_searchPaths.clear();
    // Counted here as well as in addSearchPath, so that setting an empty list also invalidates
    // cached names.
    ++m_searchPathsVersion;
    for (const std::string& p : paths) addSearchPath(p);
}

void FileUtils::addSearchPath(const std::string& path) {
    // Kept absolute: a found file's path is then found again as it stands (readers look a full
    // path up once more), and a later change of the working folder does not move the pack.
    m_searchPaths.push_back(withSlash(absoluteFromHere(path)));
    ++m_searchPathsVersion;
}

std::string FileUtils::defaultWritablePath() {
    std::string path;
    // A variable that is set but empty counts as unset.
    if (const char* dir = std::getenv("ZELLRUN_DATA_DIR"); dir && *dir) {
        path = dir;
    } else if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        path = withSlash(xdg) + "zellrun";
    } else {
        const char* home = std::getenv("HOME");
        path = withSlash(home && *home ? home : "/tmp") + ".local/share/zellrun";
    }
    return absoluteFromHere(path);
}

std::string FileUtils::getWritablePath() {
    if (m_writablePath.empty()) setWritablePath(defaultWritablePath());
    return m_writablePath;
}

void FileUtils::setWritablePath(const std::string& path) {
    // Relative names are looked up in the content pack only: a relative save folder would make an
    // existing save look missing, and the first save would write over it.
    m_writablePath = withSlash(absoluteFromHere(path));
    makeFolders(m_writablePath);
}

bool FileUtils::isAbsolutePath(const std::string& path) {
    return !path.empty() && path[0] == '/';
}

// The first search path holding the name wins, so an earlier folder overrides a later one.
std::string FileUtils::fullPath(const std::string& name) const {
    if (name.empty()) return {};
    if (isAbsolutePath(name)) return isRegularFile(name) ? name : std::string();
    for (const std::string& dir : m_searchPaths) {
        std::string candidate = dir + name;
        if (isRegularFile(candidate)) return candidate;
    }
    // Only without search paths is a relative name tried from the working folder.
    if (m_searchPaths.empty() && isRegularFile(name)) return name;
    return {};
}

bool FileUtils::fileExists(const std::string& name) const {
    return !fullPath(name).empty();
}

Data FileUtils::readData(const std::string& name, size_t maxBytes) const {
    const std::string path = fullPath(name);
    if (path.empty()) return Data();
    std::vector<unsigned char> bytes;
    std::string error;
    if (!readRegularFile(path, maxBytes, bytes, error)) {
        reportProblemOnce(error);
        return Data();
    }
    return Data(std::move(bytes));
}

std::string FileUtils::readString(const std::string& name) const {
    const Data d = readData(name);
    return std::string(reinterpret_cast<const char*>(d.getBytes()), d.getSize());
}

ValueMap FileUtils::parseValueMap(const char* text, size_t size, bool* okOut, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (okOut) *okOut = false;
        if (error) *error = why;
        return ValueMap();
    };
    tinyxml2::XMLDocument doc;
    if (doc.Parse(text, size) != tinyxml2::XML_SUCCESS) return fail(std::string("not XML: ") + doc.ErrorStr());
    const tinyxml2::XMLElement* root = doc.RootElement();
    // Accepts both a dictionary wrapped in a plist element and a bare one.
    if (root && std::strcmp(root->Name(), "plist") == 0) root = root->FirstChildElement();
    if (!root || std::strcmp(root->Name(), "dict") != 0) return fail("the root is not a dictionary");
    bool ok = true;
    Value v = parseDict(root, &ok);
    // Entries parsed before the fault are dropped, so callers never get a partial map.
    if (!ok) return fail("malformed dictionary");
    if (okOut) *okOut = true;
    return v.asValueMap();
}

ValueMap FileUtils::readValueMap(const std::string& name) const {
    const std::string path = fullPath(name);
    if (path.empty()) {
        reportProblemOnce("property list '" + name + "' not found");
        return {};
    }
    // An empty or refused file arrives here as no bytes, which the parser rejects, so it is
    // reported as unreadable.
    const Data d = readData(path);
    bool ok = false;
    std::string error;
    ValueMap map = parseValueMap(reinterpret_cast<const char*>(d.getBytes()), d.getSize(), &ok, &error);
    if (!ok) reportProblemOnce("property list '" + name + "' cannot be read: " + error);
    return map;
}

}  // namespace engine
