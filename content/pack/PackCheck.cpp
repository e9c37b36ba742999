/*
 * Walks the manifest of a pack and looks up on disk what it lists, gathering a count and one
 * message per fault in a single report. The manifest has to parse first, because the names, sizes
 * and keys to look for come from it. Atlas and font checks read their own description file and
 * then hand the page it leads to over to the shared PNG check. A fault ends at most the check of
 * that one item and the pass goes on, so one run can list many problems; only a manifest that
 * fails to parse stops it.
 */
#include "content/pack/PackCheck.h"

#include "content/pack/AtlasPlist.h"
#include "content/pack/FontFile.h"
#include "content/pack/Manifest.h"
#include "content/pack/PackFile.h"
#include "content/pack/PngSize.h"
#include "content/pack/SourceNames.h"
#include "content/pack/StringTable.h"
#include "engine/Image.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

namespace fs = std::filesystem;

namespace content {
namespace {

std::string sizeText(int w, int h) { return std::to_string(w) + "x" + std::to_string(h); }

// Good for one run per object: m_report is only ever added to, so a second run would count and
// list everything twice.
class PackChecker {
public:
    PackChecker(const std::string& dir, const std::string& sourceRoot) : m_dir(fs::path(dir)), m_sourceRoot(sourceRoot) {}

    CheckReport run() {
        Manifest manifest;
        std::vector<std::string> errors;
        ++m_report.checked;
        // Without a manifest there is nothing to compare with, so the report ends here with a
        // count of 1 and the parser's messages.
        if (!readManifestFile(path("manifest"), manifest, errors)) {
            for (const std::string& e : errors) problem("manifest: " + e);
            return m_report;
        }
        for (const ManifestAtlas& a : manifest.atlases) {
            // Each variant is held to the same frame list, so a localized atlas needs every frame
            // at the same source size in both files.
            for (const std::string& variant : atlasVariants(a)) checkAtlas(variant, a.frames);
        }
        for (const ManifestTexture& t : manifest.textures) checkTexture(t);
        for (const ManifestFont& f : manifest.fonts) checkFont(f.name);
        for (const ManifestSystemFont& f : manifest.systemFonts) checkFile("system font", "fonts/" + f.file);
        for (const std::string& f : manifest.files) {
            // The string tables are read, and reported, by checkStrings.
            if (f != kStringTable && f != localizedName(kStringTable)) checkFile("file", f);
        }
        for (const std::string& s : manifest.sounds) checkSound("sound", s);
        for (const std::string& s : manifest.music) checkSound("music track", s);
        checkStrings(manifest.stringKeys);
        // An empty source root turns this part off, leaving a check of the pack against its
        // manifest alone.
        if (!m_sourceRoot.empty()) checkCodeNames(manifest);
        return m_report;
    }

private:
    std::string path(const std::string& name) const { return (m_dir / name).string(); }
    void problem(const std::string& line) { m_report.problems.push_back(line); }

    // A PNG that exists and decodes whole (the game's own decoder: a file cut short or with
    // flipped bits fails its checksums); with a size given, it must have that size.
    void checkPng(const std::string& what, const std::string& name, int width = 0, int height = 0) {
        ++m_report.checked;
        int w = 0, h = 0;
        if (!readPngSize(path(name), w, h)) return problem("missing " + what);
        // A width of 0 means the caller has no size to compare. The header is compared before
        // decoding, so a page of the wrong size gives one message and is not decoded.
        if (width > 0 && (w != width || h != height)) {
            return problem(what + " is " + sizeText(w, h) + ", expected " + sizeText(width, height));
        }
        std::string bytes;
        std::string error;
        if (!readPackFile(path(name), bytes, error)) return problem("missing " + what);
        engine::Image image;
        const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
        if (!image.initWithPngData(data, bytes.size(), name)) {
            problem("damaged " + what + ": it does not decode as a PNG");
        }
    }

    // Compares one atlas file with the manifest's frames. A wrong page name is reported but does
    // not end the check: the page looked up is the one derived from the atlas's own name, so
    // "common.plist" is checked with "common.png" whatever the file says.
    void checkAtlas(const std::string& name, const std::vector<ManifestFrame>& frames) {
        ++m_report.checked;
        AtlasPlist atlas;
        std::string error;
        if (!fs::exists(path(name))) return problem("missing atlas " + name);
        if (!readAtlasPlist(path(name), atlas, error)) return problem("unreadable atlas " + error);
        const std::string page = replaceExtension(name, ".png");
        if (atlas.textureFileName != page) problem("atlas " + name + " names page '" + atlas.textureFileName + "'");
        checkPng("page " + page + " of " + name, page, atlas.width, atlas.height);

        // The map points into atlas.frames, which must not change while it is in use. If a frame
        // name repeats, the last entry wins.
        std::map<std::string, const AtlasFrameRect*> byName;
        for (const AtlasFrameRect& r : atlas.frames) byName[r.name] = &r;
        for (const ManifestFrame& f : frames) {
            ++m_report.checked;
            const auto it = byName.find(f.name);
            if (it == byName.end()) {
                problem("missing frame " + f.name + " in " + name);
                continue;
            }
            const AtlasFrameRect& r = *it->second;
            // The trimmed rectangle must be non-empty and lie within its source picture. With a
            // 100x80 source, a 60x70 cut at (10,5) passes, since 70 <= 100 and 75 <= 80; the same
            // cut at (50,5) reaches 110 and fails.
            const bool inside = r.width > 0 && r.height > 0 && r.trimX >= 0 && r.trimY >= 0 &&
                                r.trimX + r.width <= r.sourceWidth && r.trimY + r.height <= r.sourceHeight;
            // Only a frame marked whole must keep its full size. Together with the inside test
            // this forces its trim offset to (0,0).
            const bool kept = !f.whole || (r.width == f.width && r.height == f.height);
            if (r.sourceWidth != f.width || r.sourceHeight != f.height || !inside || !kept) {
                const std::string at = "(" + std::to_string(r.trimX) + "," + std::to_string(r.trimY) + ")";
                problem("frame " + f.name + " in " + name + " is " + sizeText(r.width, r.height) + " at " + at +
                        " of its source " + sizeText(r.sourceWidth, r.sourceHeight) + ", manifest says " +
                        sizeText(f.width, f.height) + (f.whole ? " whole" : ""));
            }
        }
    }

    void checkTexture(const ManifestTexture& t) {
        // The manifest gives no size for an atlas page, so here it only has to exist and decode;
        // checkAtlas compares its size with the plist.
        if (t.shape == TextureShape::AtlasPage) return checkPng("texture " + t.name, t.name);
        checkPng("texture " + t.name, t.name, t.width, t.height);
    }

    void checkFont(const std::string& name) {
        ++m_report.checked;
        FontFile font;
        std::string error;
        if (!fs::exists(path(name))) return problem("missing font " + name);
        if (!readFontFile(path(name), font, error)) return problem("unreadable font " + error);
        // The expected page size comes from the font file itself, not from the manifest.
        checkPng("page " + font.pageFile + " of " + name, font.pageFile, font.scaleW, font.scaleH);
    }

    void checkFile(const std::string& what, const std::string& name) {
        ++m_report.checked;
        if (!fs::is_regular_file(path(name))) problem("missing " + what + " " + name);
    }

    // An MP3 file: it starts with an ID3 tag or an MPEG audio frame header.
    void checkSound(const std::string& what, const std::string& name) {
        ++m_report.checked;
        std::string bytes;
        std::string error;
        // Three bytes are needed before the header tests below may index head[0] to head[2].
        if (!readPackFile(path(name), bytes, error) || bytes.size() < 3) return problem("missing " + what + " " + name);
        const auto* head = reinterpret_cast<const unsigned char*>(bytes.data());
        const bool tagged = head[0] == 'I' && head[1] == 'D' && head[2] == '3';
        // An MPEG frame opens with eleven set bits: all of the first byte and the top three of the
        // second. FF FB passes, as FB & E0 is E0; FF 1B does not.
        const bool frame = head[0] == 0xFF && (head[1] & 0xE0) == 0xE0;
        if (!tagged && !frame) problem(what + " " + name + " is not an MP3 file");
    }

    // Looks for the names used by the code, first among the frames of all atlases taken together
    // and then as files of the pack. The frame names come from the manifest, so a frame missing
    // from its atlas file is left to checkAtlas.
    void checkCodeNames(const Manifest& manifest) {
        std::set<std::string> frames;
        for (const ManifestAtlas& a : manifest.atlases) {
            for (const ManifestFrame& f : a.frames) frames.insert(f.name);
        }
        ++m_report.checked;
        const bool anyFolder = std::any_of(std::begin(kGameSourceFolders), std::end(kGameSourceFolders),
                                           [&](const char* f) { return fs::is_directory(fs::path(m_sourceRoot) / f); });
        // A wrong root would leave no folder to scan, and finding no names there could pass for a
        // good result.
        if (!anyFolder) return problem("no game sources below " + m_sourceRoot);
        std::set<std::string> reported;
        for (const CodeName& n : scanSourceNames(m_sourceRoot)) {
            ++m_report.checked;
            std::vector<std::string> wanted;
            // A name that is a frame needs no file, but its "-ja" variant is still wanted when the
            // code localizes it. For a localized "a.png" that is a frame, only "a-ja.png" is
            // looked up.
            if (!frames.count(n.name)) wanted.push_back(n.name);
            if (n.localized) wanted.push_back(localizedName(n.name));
            for (const std::string& name : wanted) {
                // The insert comes last so that only missing names enter the set; a name used in
                // several places is reported once, with the first place found.
                if (frames.count(name) || fs::is_regular_file(path(name)) || !reported.insert(name).second) continue;
                problem("missing " + name + " used by the code (" + n.where + ")");
            }
        }
    }

    // Works in two passes: every manifest key must be in each readable table, then the tables are
    // compared with each other for keys the manifest does not list.
    void checkStrings(const std::vector<std::string>& keys) {
        const std::string names[2] = {kStringTable, localizedName(kStringTable)};
        StringTable tables[2];
        bool readable[2];
        for (int i = 0; i < 2; ++i) {
            ++m_report.checked;
            std::string error;
            readable[i] = readStringTable(path(names[i]), tables[i], error);
            if (!readable[i]) problem(fs::exists(path(names[i])) ? "unreadable string table " + error
                                                                 : "missing string table " + names[i]);
        }
        std::map<std::string, bool> listed;
        for (const std::string& key : keys) {
            listed[key] = true;
            for (int i = 0; i < 2; ++i) {
                if (!readable[i]) continue;
                ++m_report.checked;
                if (!tables[i].count(key)) problem("missing key " + key + " in " + names[i]);
            }
        }
        // Comparing with a table that failed to load would report the other table's unlisted keys
        // as missing.
        if (!readable[0] || !readable[1]) return;
        for (int i = 0; i < 2; ++i) {
            for (const auto& entry : tables[i]) {
                // Listed keys were already reported above if absent. The index 1 - i picks the
                // other table, 1 for 0 and 0 for 1.
                if (listed.count(entry.first) || tables[1 - i].count(entry.first)) continue;
                ++m_report.checked;
                problem("key " + entry.first + " of " + names[i] + " is missing in " + names[1 - i]);
            }
        }
    }

    fs::path m_dir;
    std::string m_sourceRoot;
    CheckReport m_report;
};

}  // namespace

CheckReport checkPack(const std::string& dir, const std::string& sourceRoot) {
    return PackChecker(dir, sourceRoot).run();
}

int runPackCheck(const std::string& dir, std::ostream& out, const std::string& sourceRoot) {
    const CheckReport report = checkPack(dir, sourceRoot);
    for (const std::string& p : report.problems) out << p << "\n";
    out << report.checked << " names checked, " << report.problems.size() << " missing\n";
    // The result follows the problem list, not the count, so it can serve as a process exit code.
    return report.problems.empty() ? 0 : 1;
}

}  // namespace content
