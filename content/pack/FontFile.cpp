/*
 * Writes a bitmap font's description as text lines and reads it back. The reader loads the whole
 * file, splits each line into a tag and its fields, and fills the font according to the tag; lines
 * with other tags are passed over. A bad number stops it at once with the line's number, while the
 * checks that concern the whole file wait until the last line is read, so the order of the lines
 * does not matter.
 */
#include "content/pack/FontFile.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <map>
#include <sstream>

#include "content/pack/PackFile.h"

namespace content {
namespace {

using Fields = std::map<std::string, std::string>;

// "char id=65 x=2 ..." -> tag "char" and its key=value fields; values may be double-quoted.
std::string splitLine(const std::string& line, Fields& fields) {
    // A line without a space is all tag: i is then npos, substr takes the whole line and the loop
    // is not entered. An empty line gives an empty tag, which the reader ignores.
    size_t i = line.find(' ');
    const std::string tag = line.substr(0, i);
    while (i != std::string::npos && i < line.size()) {
        i = line.find_first_not_of(' ', i);
        if (i == std::string::npos) break;
        const size_t eq = line.find('=', i);
        if (eq == std::string::npos) break;
        const std::string key = line.substr(i, eq - i);
        size_t end;
        // A quoted value runs to the next quote and may therefore contain spaces, as a face name
        // often does. If the closing quote is absent, the rest of the line is the value and the
        // npos in end stops the loop.
        if (eq + 1 < line.size() && line[eq + 1] == '"') {
            end = line.find('"', eq + 2);
            fields[key] = line.substr(eq + 2, end == std::string::npos ? std::string::npos : end - eq - 2);
            if (end != std::string::npos) ++end;
        } else {
            end = line.find(' ', eq + 1);
            fields[key] = line.substr(eq + 1, end == std::string::npos ? std::string::npos : end - eq - 1);
        }
        i = end;
    }
    return tag;
}

// Takes a whole decimal int or nothing: value is written only on success, so a failed field keeps
// its earlier content. Negative numbers pass, which the glyph offsets need.
bool number(const Fields& f, const char* key, int& value) {
    const auto it = f.find(key);
    if (it == f.end() || it->second.empty()) return false;
    const char* text = it->second.c_str();
    char* end = nullptr;
    // strtol sets errno on overflow but does not clear it on success, so an old error would
    // otherwise be taken for a new one.
    errno = 0;
    const long v = std::strtol(text, &end, 10);
    // A character left over at end refuses text such as "12px". The range test matters where long
    // is wider than int.
    if (errno != 0 || *end != '\0' || v < INT_MIN || v > INT_MAX) return false;
    value = static_cast<int>(v);
    return true;
}

// All eight fields are required, and reading stops at the first that is absent or bad. The page
// and chnl fields are not looked at.
bool readGlyph(const Fields& f, FontGlyph& g) {
    return number(f, "id", g.id) && number(f, "x", g.x) && number(f, "y", g.y) && number(f, "width", g.width) &&
           number(f, "height", g.height) && number(f, "xoffset", g.xoffset) && number(f, "yoffset", g.yoffset) &&
           number(f, "xadvance", g.xadvance);
}

}  // namespace

// The chars count comes from the glyph list itself and pages is fixed at 1, which is what
// readFontFile checks for. The face and page file go between quotes unescaped, so neither may
// contain a double quote.
std::string formatFontFile(const FontFile& font) {
    std::string out = "info face=\"" + font.face + "\" size=" + std::to_string(font.size) +
                      " bold=0 italic=0 charset=\"\" unicode=1 stretchH=100 smooth=1 aa=1 padding=0,0,0,0"
                      " spacing=2,2 outline=" + std::to_string(font.outline) + "\n";
    out += "common lineHeight=" + std::to_string(font.lineHeight) + " base=" + std::to_string(font.base) +
           " scaleW=" + std::to_string(font.scaleW) + " scaleH=" + std::to_string(font.scaleH) + " pages=1 packed=0\n";
    out += "page id=0 file=\"" + font.pageFile + "\"\n";
    out += "chars count=" + std::to_string(font.glyphs.size()) + "\n";
    for (const FontGlyph& g : font.glyphs) {
        out += "char id=" + std::to_string(g.id) + " x=" + std::to_string(g.x) + " y=" + std::to_string(g.y) +
               " width=" + std::to_string(g.width) + " height=" + std::to_string(g.height) +
               " xoffset=" + std::to_string(g.xoffset) + " yoffset=" + std::to_string(g.yoffset) +
               " xadvance=" + std::to_string(g.xadvance) + " page=0 chnl=15\n";
    }
    return out;
}

bool readFontFile(const std::string& path, FontFile& font, std::string& error) {
    font = FontFile();
    std::string text;
    if (!readPackFile(path, text, error)) return false;
    std::istringstream in(text);
    // With -1 a file that has no chars line fails the final count check even if it has no glyphs
    // either.
    int count = -1;
    int pages = 0;
    bool common = false;
    int lineNumber = 0;
    for (std::string line; std::getline(in, line);) {
        ++lineNumber;
        Fields f;
        const std::string tag = splitLine(line, f);
        bool ok = true;
        if (tag == "info") {
            // Indexing the map yields an empty string for an absent field, so a font without a
            // face is accepted. A page line without a file is caught after the loop by the empty
            // pageFile.
            font.face = f["face"];
            ok = number(f, "size", font.size);
        } else if (tag == "common") {
            common = true;
            ok = number(f, "lineHeight", font.lineHeight) && number(f, "base", font.base) &&
                 number(f, "scaleW", font.scaleW) && number(f, "scaleH", font.scaleH) && number(f, "pages", pages);
        } else if (tag == "page") {
            font.pageFile = f["file"];
        } else if (tag == "chars") {
            ok = number(f, "count", count);
        } else if (tag == "char") {
            FontGlyph g;
            ok = readGlyph(f, g);
            font.glyphs.push_back(g);
        }
        if (!ok) {
            error = path + ": line " + std::to_string(lineNumber) + ": bad '" + tag + "' line";
            return false;
        }
    }
    if (!common || pages != 1 || font.pageFile.empty()) {
        error = path + ": needs a common line, one page and its file";
        return false;
    }
    // Catches a list that was cut short: count=95 with 94 char lines is refused.
    if (count != static_cast<int>(font.glyphs.size())) {
        error = path + ": chars count=" + std::to_string(count) + " but " + std::to_string(font.glyphs.size()) +
                " char lines";
        return false;
    }
    return true;
}

}  // namespace content
