/*
 * Turns an atlas description into property-list XML and reads it back. formatAtlasPlist builds the
 * text by hand, while readAtlasPlist walks a parsed document, taking the metadata first and then
 * each frame through readFrame. Rectangles and sizes travel as brace strings that sizeText helps
 * write and parseRect and parseSize take apart, so the two sides must change together.
 */
#include "content/pack/AtlasPlist.h"

#include "content/pack/Plist.h"

#include <cstdio>
#include <cstring>

namespace content {
namespace {

std::string sizeText(int w, int h) { return "{" + std::to_string(w) + "," + std::to_string(h) + "}"; }

// "{{2,4},{30,20}}" gives x 2, y 4, width 30 and height 20; the blanks in the pattern match any
// run of white space, even none.
bool parseRect(const std::string& text, AtlasFrameRect& f) {
    return std::sscanf(text.c_str(), " {{ %d , %d } , { %d , %d }}", &f.x, &f.y, &f.width, &f.height) == 4;
}

bool parseSize(const std::string& text, int& w, int& h) {
    return std::sscanf(text.c_str(), " { %d , %d }", &w, &h) == 2;
}

bool readFrame(const PlistEntry& entry, AtlasFrameRect& f, std::string& error) {
    // Set first so that the error below can name the frame.
    f.name = entry.key;
    const tinyxml2::XMLElement* rotated = dictValue(entry.value, "rotated");
    if (!parseRect(plistString(dictValue(entry.value, "rect")), f) ||
        !parseSize(plistString(dictValue(entry.value, "sourceSize")), f.sourceWidth, f.sourceHeight) || !rotated) {
        error = "frame " + f.name + " lacks rect, sourceSize or rotated";
        return false;
    }
    // A property list writes a boolean as a true or false element, so the value is the element's
    // name; any other element counts as false.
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
        // The offset is constant because frames aren't trimmed, and readFrame doesn't look at it.
        out += "      <key>offset</key><string>{0,0}</string>\n";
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
    // Clears old content first; after a failure the atlas may hold the parts read so far.
    atlas = AtlasPlist();
    // Owns the elements that root, frames and the entries refer to, so it must live until the last
    // frame is read.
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
