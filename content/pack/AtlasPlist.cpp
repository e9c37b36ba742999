/*
 * Turns an atlas description into property-list text and reads such a list back from a file.
 * Writing is one pass over the frames, followed by the metadata. Reading takes the metadata first
 * and then the frame entries one by one, stopping at the first bad one with the path put before
 * the reason. In memory a trimmed frame is placed by its top-left corner, in the list by the
 * distance between two centres, so offsetText and parseOffset must stay exact inverses.
 */
#include "content/pack/AtlasPlist.h"

#include "content/pack/Plist.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace content {
namespace {

std::string sizeText(int w, int h) { return "{" + std::to_string(w) + "," + std::to_string(h) + "}"; }

// Each space in the format matches any run of white space or none, so "{{1,2},{3,4}}" and a
// spaced-out form both give four numbers.
bool parseRect(const std::string& text, AtlasFrameRect& f) {
    return std::sscanf(text.c_str(), " {{ %d , %d } , { %d , %d }}", &f.x, &f.y, &f.width, &f.height) == 4;
}

bool parseSize(const std::string& text, int& w, int& h) {
    return std::sscanf(text.c_str(), " { %d , %d }", &w, &h) == 2;
}

// The offset is the kept rectangle's centre less the source's centre, x right and y up, so it is
// a whole or a half pixel.
std::string offsetText(const AtlasFrameRect& f) {
    // Working with doubled distances keeps the sum in integers. With a source 100 wide and 61
    // columns kept from trimX 10, 20 + 61 - 100 = -19, written as -9.5.
    const int twiceX = 2 * f.trimX + f.width - f.sourceWidth;
    // The sign is turned because trimY counts down while the offset counts up. For a source 80
    // high with 50 rows kept from trimY 4, 80 - 8 - 50 = 22, so the offset is 11.
    const int twiceY = f.sourceHeight - 2 * f.trimY - f.height;
    const auto half = [](int twice) {
        char text[32];
        std::snprintf(text, sizeof text, "%g", twice / 2.0);
        return std::string(text);
    };
    return "{" + half(twiceX) + "," + half(twiceY) + "}";
}

// The top-left corner of the kept rectangle from the offset; false unless it lands on whole pixels
// no farther from the source's corner than the source is wide and high (the pack check holds the
// rectangle inside its source).
bool parseOffset(const std::string& text, AtlasFrameRect& f) {
    double x = 0, y = 0;
    if (std::sscanf(text.c_str(), " { %lf , %lf }", &x, &y) != 2) return false;
    // Undoes offsetText: -9.5 + (100 - 61) / 2 gives 10 again, and below (80 - 50) / 2 - 11 gives
    // 4.
    const double left = x + (f.sourceWidth - f.width) / 2.0;
    const double top = (f.sourceHeight - f.height) / 2.0 - y;
    // Written as a negated "within range" so that a NaN, which %lf can read, is refused too. The
    // bound also keeps the casts to int below in range.
    if (!(std::fabs(left) <= f.sourceWidth && std::fabs(top) <= f.sourceHeight)) return false;
    // An offset of 0 for 61 columns out of 100 would put the corner at 19.5, which no trim can
    // have.
    if (left != std::floor(left) || top != std::floor(top)) return false;
    f.trimX = static_cast<int>(left);
    f.trimY = static_cast<int>(top);
    return true;
}

// The rectangle and the source size must be read before the offset, because parseOffset computes
// with both. The error names the frame only; readAtlasPlist adds the path.
bool readFrame(const PlistEntry& entry, AtlasFrameRect& f, std::string& error) {
    f.name = entry.key;
    const tinyxml2::XMLElement* rotated = dictValue(entry.value, "rotated");
    if (!parseRect(plistString(dictValue(entry.value, "rect")), f) ||
        !parseSize(plistString(dictValue(entry.value, "sourceSize")), f.sourceWidth, f.sourceHeight) || !rotated) {
        error = "frame " + f.name + " lacks rect, sourceSize or rotated";
        return false;
    }
    if (!parseOffset(plistString(dictValue(entry.value, "offset")), f)) {
        error = "frame " + f.name + " has no offset to a whole pixel of its source";
        return false;
    }
    // A property list writes a boolean as the element itself, <true/> or <false/>, so the
    // element's name is compared and not its text.
    f.rotated = std::strcmp(rotated->Name(), "true") == 0;
    return true;
}

}  // namespace

std::string formatAtlasPlist(const AtlasPlist& atlas) {
    std::string out =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<plist version=\"1.0\"><dict>\n"
        "  <key>frames</key><dict>\n";
    for (const AtlasFrameRect& f : atlas.frames) {
        out += "    <key>" + escapeXml(f.name) + "</key><dict>\n";
        out += "      <key>rect</key><string>{{" + std::to_string(f.x) + "," + std::to_string(f.y) + "}," +
               sizeText(f.width, f.height) + "}</string>\n";
        out += "      <key>offset</key><string>" + offsetText(f) + "</string>\n";
        // The explicit std::string is needed: two character pointers cannot be joined with +.
        out += std::string("      <key>rotated</key>") + (f.rotated ? "<true/>" : "<false/>") + "\n";
        out += "      <key>sourceSize</key><string>" + sizeText(f.sourceWidth, f.sourceHeight) + "</string>\n";
        out += "    </dict>\n";
    }
    out += "  </dict>\n";
    out += "  <key>metadata</key><dict>\n";
    out += "    <key>textureFileName</key><string>" + escapeXml(atlas.textureFileName) + "</string>\n";
    out += "    <key>size</key><string>" + sizeText(atlas.width, atlas.height) + "</string>\n";
    out += "  </dict>\n";
    out += "</dict></plist>\n";
    return out;
}

bool readAtlasPlist(const std::string& path, AtlasPlist& atlas, std::string& error) {
    // Cleared first, so after a failure the caller finds only what was read from this file up to
    // the error.
    atlas = AtlasPlist();
    // Owns the elements that the pointers below refer to, so it has to live until the last frame
    // is read.
    tinyxml2::XMLDocument doc;
    const tinyxml2::XMLElement* root = loadPlistDict(doc, path, error);
    if (!root) return false;
    const tinyxml2::XMLElement* frames = dictValue(root, "frames");
    const tinyxml2::XMLElement* metadata = dictValue(root, "metadata");
    const auto isDict = [](const tinyxml2::XMLElement* e) { return e && std::strcmp(e->Name(), "dict") == 0; };
    if (!isDict(frames) || !isDict(metadata)) {
        error = path + ": no frames or metadata dictionary";
        return false;
    }
    atlas.textureFileName = plistString(dictValue(metadata, "textureFileName"));
    if (!parseSize(plistString(dictValue(metadata, "size")), atlas.width, atlas.height)) {
        error = path + ": metadata has no size";
        return false;
    }
    std::vector<PlistEntry> entries;
    if (!dictEntries(frames, entries, error)) {
        error = path + ": " + error;
        return false;
    }
    for (const PlistEntry& entry : entries) {
        AtlasFrameRect f;
        if (!readFrame(entry, f, error)) {
            error = path + ": " + error;
            return false;
        }
        atlas.frames.push_back(f);
    }
    return true;
}

}  // namespace content
