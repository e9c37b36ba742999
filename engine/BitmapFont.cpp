/*
 * Turns the text of a bitmap font description into page, glyph and kerning tables, and keeps every
 * successfully loaded font until the program exits. load answers from its two static maps when it
 * can; otherwise it resolves the name and hands the file's text to parse. parse goes through the
 * text line by line with parseLine and the number readers, and checks glyphs against pages once
 * all lines are in. findGlyph and getKerning then only read the finished tables.
 */
#include "engine/BitmapFont.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <sstream>

#include "engine/Diagnostics.h"
#include "engine/FileUtils.h"

namespace engine {

namespace {

// The key=value pairs of one line after its tag.
using Fields = std::map<std::string, std::string>;

// Takes the first word as the tag, then collects pairs until the line ends; false means a word
// without '=' or an unclosed quote. "char id=65 x=2" gives the tag "char" and the fields id and x.
// A blank line succeeds with an empty tag, which parse matches to nothing. A repeated key keeps
// its last value.
bool parseLine(const std::string& line, std::string* tag, Fields* fields) {
    size_t i = 0;
    const size_t n = line.size();
    auto skipSpace = [&] {
        while (i < n && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    };
    skipSpace();
    size_t start = i;
    while (i < n && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
    *tag = line.substr(start, i - start);
    fields->clear();
    while (true) {
        skipSpace();
        if (i >= n) return true;
        start = i;
        while (i < n && line[i] != '=' && line[i] != ' ' && line[i] != '\t') ++i;
        if (i >= n || line[i] != '=') return false;
        std::string key = line.substr(start, i - start);
        ++i;
        std::string value;
        if (i < n && line[i] == '"') {
            // A quoted value runs to the next quote, so it may hold spaces; a quote inside it
            // cannot be escaped.
            size_t close = line.find('"', i + 1);
            if (close == std::string::npos) return false;
            value = line.substr(i + 1, close - i - 1);
            i = close + 1;
        } else {
            start = i;
            while (i < n && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
            value = line.substr(start, i - start);
        }
        (*fields)[key] = value;
    }
}

// A whole decimal number within the range of an int (every field of the format is one).
bool readNumber(const Fields& fields, const char* key, long* out) {
    auto it = fields.find(key);
    if (it == fields.end() || it->second.empty()) return false;
    char* end = nullptr;
    // strtol sets errno on overflow but never clears it, so a stale ERANGE would reject a good
    // number.
    errno = 0;
    long v = std::strtol(it->second.c_str(), &end, 10);
    // Trailing characters fail the number ("12px"). The int limits matter where long is wider, and
    // keep parse's later casts to int lossless.
    if (*end != '\0' || errno == ERANGE || v < INT_MIN || v > INT_MAX) return false;
    *out = v;
    return true;
}

// Values land in `out` in the order of `keys`, so parse's v[...] indices must change together with
// its key lists.
bool readNumbers(const Fields& fields, std::initializer_list<const char*> keys, std::vector<long>* out) {
    out->clear();
    for (const char* key : keys) {
        long v = 0;
        if (!readNumber(fields, key, &v)) return false;
        out->push_back(v);
    }
    return true;
}

// Keeps the slash, so a file name can be appended directly: "fonts/a.fnt" gives "fonts/", "a.fnt"
// gives an empty string.
std::string folderOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

std::unique_ptr<BitmapFont> BitmapFont::parse(const std::string& text, const std::string& folder,
                                              std::string* error) {
    auto font = std::unique_ptr<BitmapFont>(new BitmapFont());
    bool haveCommon = false;
    // -1 means that no count was declared, which skips the comparison after the loop.
    long pageCount = -1;
    std::map<long, std::string> pages;

    auto fail = [error](const std::string& why, int lineNumber) {
        if (error) *error = "line " + std::to_string(lineNumber) + ": " + why;
        return nullptr;
    };

    std::istringstream lines(text);
    std::string line;
    std::string tag;
    Fields fields;
    int lineNumber = 0;
    std::vector<long> v;
    while (std::getline(lines, line)) {
        ++lineNumber;
        if (!parseLine(line, &tag, &fields)) return fail("unreadable key=value pairs", lineNumber);
        if (tag == "info") {
            long size = 0;
            // Optional: a missing or unreadable size leaves 0. The sign is dropped, so size=-32
            // gives 32.
            if (readNumber(fields, "size", &size)) font->m_fontSize = static_cast<float>(std::labs(size));
        } else if (tag == "common") {
            if (!readNumbers(fields, {"lineHeight", "base"}, &v) || v[0] <= 0) {
                return fail("common needs a positive lineHeight and a base", lineNumber);
            }
            font->m_lineHeight = static_cast<float>(v[0]);
            font->m_base = static_cast<float>(v[1]);
            if (fields.count("pages") && !readNumber(fields, "pages", &pageCount)) {
                return fail("bad page count", lineNumber);
            }
            haveCommon = true;
        } else if (tag == "page") {
            long id = 0;
            auto file = fields.find("file");
            if (!readNumber(fields, "id", &id) || id < 0 || file == fields.end() || file->second.empty()) {
                return fail("page needs an id and a file", lineNumber);
            }
            pages[id] = file->second;
        } else if (tag == "char") {
            // Offsets and advance may be negative, but a negative id, width or height fails the
            // whole font, not just this glyph.
            if (!readNumbers(fields, {"id", "x", "y", "width", "height", "xoffset", "yoffset", "xadvance"}, &v) ||
                v[0] < 0 || v[3] < 0 || v[4] < 0) {
                return fail("char needs id, x, y, width, height, xoffset, yoffset and xadvance", lineNumber);
            }
            BitmapGlyph glyph;
            glyph.rect = Rect(static_cast<float>(v[1]), static_cast<float>(v[2]), static_cast<float>(v[3]),
                              static_cast<float>(v[4]));
            glyph.xOffset = static_cast<float>(v[5]);
            glyph.yOffset = static_cast<float>(v[6]);
            glyph.xAdvance = static_cast<float>(v[7]);
            // A char without a page key belongs to page 0. The range is checked after the loop,
            // since page lines may still follow.
            long page = 0;
            if (fields.count("page") && !readNumber(fields, "page", &page)) return fail("bad char page", lineNumber);
            glyph.page = static_cast<int>(page);
            font->m_glyphs[static_cast<char32_t>(v[0])] = glyph;
        } else if (tag == "kerning") {
            if (!readNumbers(fields, {"first", "second", "amount"}, &v) || v[0] < 0 || v[1] < 0) {
                return fail("kerning needs first, second and amount", lineNumber);
            }
            font->m_kernings[{static_cast<char32_t>(v[0]), static_cast<char32_t>(v[1])}] = static_cast<float>(v[2]);
        }
    }

    if (!haveCommon) return fail("no common line", lineNumber);
    if (pages.empty()) return fail("no page", lineNumber);
    // Page ids must run 0..n-1 (and match the declared count when there is one).
    if (pages.rbegin()->first != static_cast<long>(pages.size()) - 1 ||
        (pageCount >= 0 && pageCount != static_cast<long>(pages.size()))) {
        // Ids are unique and not negative, so the highest equals the count minus one only when
        // there are no gaps: ids 0 and 2 compare 2 with 1 and fail.
        return fail("page ids do not run from 0 to the page count", lineNumber);
    }
    // The map iterates in id order, so a file's index in m_pageFiles equals its page id, as
    // glyph.page expects.
    for (const auto& page : pages) {
        const std::string& file = page.second;
        font->m_pageFiles.push_back(FileUtils::isAbsolutePath(file) ? file : folder + file);
    }
    // Pointers to unordered_map elements survive rehashing but not erasure, so the index stays
    // valid as long as no glyph is removed from m_glyphs.
    for (const auto& glyph : font->m_glyphs) {
        if (glyph.second.page < 0 || glyph.second.page >= static_cast<int>(pages.size())) {
            return fail("char " + std::to_string(glyph.first) + " on a missing page", lineNumber);
        }
        if (glyph.first < kIndexedCodes) font->m_indexedGlyphs[glyph.first] = &glyph.second;
    }
    return font;
}

const BitmapFont* BitmapFont::load(const std::string& file) {
    static std::map<std::string, std::unique_ptr<BitmapFont>> cache;  // by resolved path
    // By the name as asked for, while the search paths stay as they were: no lookup on disk.
    struct Resolved {
        unsigned searchPathsVersion;
        const BitmapFont* font;
    };
    static std::unordered_map<std::string, Resolved> resolved;
    FileUtils* files = FileUtils::getInstance();
    const unsigned version = files->getSearchPathsVersion();
    auto known = resolved.find(file);
    if (known != resolved.end() && known->second.searchPathsVersion == version) return known->second.font;

    const std::string path = files->fullPath(file);
    if (path.empty()) {
        // A failure is not remembered in either map: the next call tries the file again, while the
        // report is made only once.
        reportProblemOnce("bitmap font '" + file + "' not found");
        return nullptr;
    }
    auto it = cache.find(path);
    // Another name, or the same name after a search path change, can lead to a file already
    // parsed; both then share one font.
    if (it != cache.end()) {
        resolved[file] = Resolved{version, it->second.get()};
        return it->second.get();
    }

    std::string error;
    // Pages sit next to the font: relative to the name as given, so they resolve through the same
    // search paths as the font itself.
    std::unique_ptr<BitmapFont> font = parse(FileUtils::getInstance()->readString(path), folderOf(file), &error);
    if (!font) {
        reportProblemOnce("bitmap font '" + file + "' cannot be read: " + error);
        return nullptr;
    }
    // Taken before the move, which empties `font`; the object itself keeps its address, so the
    // pointer remains good.
    const BitmapFont* result = font.get();
    cache[path] = std::move(font);
    resolved[file] = Resolved{version, result};
    return result;
}

const BitmapGlyph* BitmapFont::findGlyph(char32_t code) const {
    // The array answers fully for these codes, with null for an absent glyph, so there is no
    // fallback to the map.
    if (code < kIndexedCodes) return m_indexedGlyphs[code];
    auto it = m_glyphs.find(code);
    return it == m_glyphs.end() ? nullptr : &it->second;
}

// The pair is ordered: an amount stored for (A, V) is not found for (V, A).
float BitmapFont::getKerning(char32_t first, char32_t second) const {
    if (m_kernings.empty()) return 0;
    auto it = m_kernings.find({first, second});
    return it == m_kernings.end() ? 0.0f : it->second;
}

}  // namespace engine
