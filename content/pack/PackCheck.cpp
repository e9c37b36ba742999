#include "content/pack/PackCheck.h"

#include "content/pack/AtlasPlist.h"
#include "content/pack/FontFile.h"
#include "content/pack/Manifest.h"
#include "content/pack/PngSize.h"
#include "content/pack/StringTable.h"

#include <filesystem>
#include <map>

namespace fs = std::filesystem;

namespace content {
namespace {

std::string sizeText(int w, int h) { return std::to_string(w) + "x" + std::to_string(h); }

class PackChecker {
public:
    explicit PackChecker(const std::string& dir) : m_dir(fs::path(dir)) {}

    CheckReport run() {
        Manifest manifest;
        std::vector<std::string> errors;
        ++m_report.checked;
        if (!readManifestFile(path("manifest"), manifest, errors)) {
            for (const std::string& e : errors) problem("manifest: " + e);
            return m_report;
        }
        for (const ManifestAtlas& a : manifest.atlases) {
            for (const std::string& variant : atlasVariants(a)) checkAtlas(variant, a.frames);
        }
        for (const ManifestTexture& t : manifest.textures) checkTexture(t);
        for (const ManifestFont& f : manifest.fonts) checkFont(f.name);
        for (const ManifestSystemFont& f : manifest.systemFonts) checkFile("system font", "fonts/" + f.file);
        for (const std::string& f : manifest.files) {
            // The string tables are read, and reported, by checkStrings.
            if (f != kStringTable && f != localizedName(kStringTable)) checkFile("file", f);
        }
        checkStrings(manifest.stringKeys);
        m_report.soundsNotChecked = static_cast<int>(manifest.sounds.size() + manifest.music.size());
        return m_report;
    }

private:
    std::string path(const std::string& name) const { return (m_dir / name).string(); }
    void problem(const std::string& line) { m_report.problems.push_back(line); }

    // A PNG that exists; with a size given, it must have that size.
    void checkPng(const std::string& what, const std::string& name, int width = 0, int height = 0) {
        ++m_report.checked;
        int w = 0, h = 0;
        if (!readPngSize(path(name), w, h)) return problem("missing " + what);
        if (width > 0 && (w != width || h != height)) {
            problem(what + " is " + sizeText(w, h) + ", expected " + sizeText(width, height));
        }
    }

    void checkAtlas(const std::string& name, const std::vector<ManifestFrame>& frames) {
        ++m_report.checked;
        AtlasPlist atlas;
        std::string error;
        if (!fs::exists(path(name))) return problem("missing atlas " + name);
        if (!readAtlasPlist(path(name), atlas, error)) return problem("unreadable atlas " + error);
        const std::string page = replaceExtension(name, ".png");
        if (atlas.textureFileName != page) problem("atlas " + name + " names page '" + atlas.textureFileName + "'");
        checkPng("page " + page + " of " + name, page, atlas.width, atlas.height);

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
            if (r.width != f.width || r.height != f.height || r.sourceWidth != f.width || r.sourceHeight != f.height) {
                problem("frame " + f.name + " in " + name + " is " + sizeText(r.width, r.height) + " (source " +
                        sizeText(r.sourceWidth, r.sourceHeight) + "), manifest says " + sizeText(f.width, f.height));
            }
        }
    }

    void checkTexture(const ManifestTexture& t) {
        if (t.shape == TextureShape::AtlasPage) return checkPng("texture " + t.name, t.name);
        checkPng("texture " + t.name, t.name, t.width, t.height);
    }

    void checkFont(const std::string& name) {
        ++m_report.checked;
        FontFile font;
        std::string error;
        if (!fs::exists(path(name))) return problem("missing font " + name);
        if (!readFontFile(path(name), font, error)) return problem("unreadable font " + error);
        checkPng("page " + font.pageFile + " of " + name, font.pageFile, font.scaleW, font.scaleH);
    }

    void checkFile(const std::string& what, const std::string& name) {
        ++m_report.checked;
        if (!fs::is_regular_file(path(name))) problem("missing " + what + " " + name);
    }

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
        if (!readable[0] || !readable[1]) return;
        for (int i = 0; i < 2; ++i) {
            for (const auto& entry : tables[i]) {
                if (listed.count(entry.first) || tables[1 - i].count(entry.first)) continue;
                ++m_report.checked;
                problem("key " + entry.first + " of " + names[i] + " is missing in " + names[1 - i]);
            }
        }
    }

    fs::path m_dir;
    CheckReport m_report;
};

}  // namespace

CheckReport checkPack(const std::string& dir) { return PackChecker(dir).run(); }

int runPackCheck(const std::string& dir, std::ostream& out) {
    const CheckReport report = checkPack(dir);
    for (const std::string& p : report.problems) out << p << "\n";
    if (report.soundsNotChecked > 0) {
        out << "note: " << report.soundsNotChecked << " sounds and music tracks are listed but not generated yet\n";
    }
    out << report.checked << " names checked, " << report.problems.size() << " missing\n";
    return report.problems.empty() ? 0 : 1;
}

}  // namespace content
