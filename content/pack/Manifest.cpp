/*
 * Reads the line-based list of a content pack into a Manifest and gathers the errors it finds,
 * each with its line number, instead of stopping at the first. Parser hands each line to the
 * method for its first word, which checks the words and appends an entry only if they pass. Frame
 * lines belong to the atlas line above them, so there order counts; links from textures to atlases
 * are checked at the end and may point forward. The free functions at the bottom derive file names
 * from the names listed.
 */
#include "content/pack/Manifest.h"

#include <set>
#include <sstream>

#include "content/pack/PackFile.h"

namespace content {
namespace {

using Words = std::vector<std::string>;

constexpr int kMaxPictureSide = 4096;

// A '#' starts a comment anywhere in a line, and white space separates words, so no name in the
// list can contain either.
Words splitWords(const std::string& line) {
    std::istringstream in(line.substr(0, line.find('#')));
    Words words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// The comparison is strict so that a bare ".png", an extension with no name before it, is refused.
bool endsWith(const std::string& s, const std::string& suffix) {
    return s.size() > suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// "WxH" with both sides in 1..kMaxPictureSide.
bool parseSize(const std::string& word, int& width, int& height) {
    const size_t x = word.find('x');
    if (x == std::string::npos || x == 0 || x + 1 == word.size()) return false;
    // Only digits and a single 'x' get through, at most four digits a side, so std::stoi below can
    // neither throw nor overflow. "4096x4096" passes; "5000x10" passes here too and is refused by
    // the range test at the end, with width and height already set.
    if (word.find_first_not_of("0123456789x") != std::string::npos || word.find('x', x + 1) != std::string::npos ||
        x > 4 || word.size() - x - 1 > 4) {
        return false;
    }
    width = std::stoi(word.substr(0, x));
    height = std::stoi(word.substr(x + 1));
    return width >= 1 && height >= 1 && width <= kMaxPictureSide && height <= kMaxPictureSide;
}

// Works on one text: parseLine for each line in order, then finish once. It keeps references to
// the caller's manifest and error list, so both must outlive it.
class Parser {
public:
    Parser(Manifest& manifest, std::vector<std::string>& errors) : m_manifest(manifest), m_errors(errors) {}

    void parseLine(int number, const std::string& line) {
        m_line = number;
        const Words words = splitWords(line);
        if (words.empty()) return;
        struct Entry {
            const char* keyword;
            void (Parser::*parse)(const Words&);
        };
        static const Entry kEntries[] = {
            {"atlas", &Parser::atlas},     {"frame", &Parser::frame},   {"texture", &Parser::texture},
            {"font", &Parser::font},       {"sysfont", &Parser::sysfont}, {"sound", &Parser::sound},
            {"music", &Parser::music},     {"file", &Parser::file},     {"string", &Parser::stringKey},
        };
        for (const Entry& e : kEntries) {
            if (words[0] == e.keyword) {
                // Any known entry other than a frame ends the current atlas. Closing it before the
                // handler runs matters for a bad atlas line: the frames after it are then reported
                // as outside an atlas instead of being added to the previous one.
                if (words[0] != "frame") m_atlasOpen = false;
                (this->*e.parse)(words);
                return;
            }
        }
        fail("unknown entry '" + words[0] + "'");
    }

    // Checks that need the whole file: atlas pages named by textures, atlases without frames.
    void finish() {
        // Runs after the last line because a texture may be listed before its atlas. Setting
        // m_line back makes fail name the texture's own line.
        for (const PageRef& ref : m_pageRefs) {
            m_line = ref.line;
            const ManifestTexture& t = m_manifest.textures[ref.texture];
            if (!m_atlasNames.count(t.atlas)) {
                // The page must share the atlas's path and stem: for "ui/game.plist" only the
                // texture "ui/game.png" is accepted.
                fail("texture " + t.name + " names unknown atlas " + t.atlas);
            } else if (replaceExtension(t.atlas, ".png") != t.name) {
                fail("texture " + t.name + " is not the page of " + t.atlas);
            }
        }
        for (size_t i = 0; i < m_manifest.atlases.size(); ++i) {
            m_line = m_atlasLines[i];
            if (m_manifest.atlases[i].frames.empty()) fail("atlas " + m_manifest.atlases[i].name + " has no frames");
        }
    }

private:
    struct PageRef {
        int line;
        // An index and not a pointer, since the texture vector may move its elements as it grows.
        size_t texture;
    };

    void fail(const std::string& message) { m_errors.push_back("line " + std::to_string(m_line) + ": " + message); }

    // The limits count the keyword too, so an entry with one name has two words.
    bool wordCount(const Words& w, size_t least, size_t most) {
        if (w.size() >= least && w.size() <= most) return true;
        fail("wrong number of words for '" + w[0] + "'");
        return false;
    }

    bool named(const std::string& name, const char* extension) {
        if (endsWith(name, extension)) return true;
        fail("'" + name + "' does not end in " + extension);
        return false;
    }

    // A name is claimed as soon as it is checked here, even if a later check refuses its line. A
    // second line with that name is then still reported as a repeat.
    bool unique(std::set<std::string>& seen, const std::string& name) {
        if (seen.insert(name).second) return true;
        fail("'" + name + "' is listed twice");
        return false;
    }

    bool size(const std::string& word, int& width, int& height) {
        if (parseSize(word, width, height)) return true;
        fail("bad size '" + word + "' (WxH, sides 1.." + std::to_string(kMaxPictureSide) + ")");
        return false;
    }

    // The name is recorded before the flag is checked, so an atlas refused for its flag does not
    // also make its page texture report an unknown atlas.
    void atlas(const Words& w) {
        if (!wordCount(w, 2, 3) || !named(w[1], ".plist") || !unique(m_atlasNames, w[1])) return;
        ManifestAtlas a;
        a.name = w[1];
        if (w.size() == 3) {
            if (w[2] != "localized") return fail("unknown atlas flag '" + w[2] + "'");
            a.localized = true;
        }
        m_manifest.atlases.push_back(a);
        m_atlasLines.push_back(m_line);
        // Frame names need to be unique only within their atlas; two atlases may use the same one.
        m_frameNames.clear();
        m_atlasOpen = true;
    }

    void frame(const Words& w) {
        if (!m_atlasOpen) return fail("frame outside an atlas");
        ManifestFrame f;
        if (!wordCount(w, 3, 5) || !named(w[1], ".png") || !size(w[2], f.width, f.height)) return;
        for (size_t i = 3; i < w.size(); ++i) {
            // Every word but "tint" selects whole for the moment; the next line refuses unknown
            // words before the flag is read or set.
            bool& flag = w[i] == "tint" ? f.tinted : f.whole;
            if (w[i] != "tint" && w[i] != "whole") return fail("unknown frame flag '" + w[i] + "'");
            if (flag) return fail("frame flag '" + w[i] + "' given twice");
            flag = true;
        }
        // Checked last, so a frame line refused for its size or flags does not claim the name.
        if (!unique(m_frameNames, w[1])) return;
        f.name = w[1];
        // back() is the right atlas because m_atlasOpen becomes true only just after one has been
        // appended.
        m_manifest.atlases.back().frames.push_back(f);
    }

    void texture(const Words& w) {
        if (!wordCount(w, 4, 4) || !named(w[1], ".png") || !unique(m_textureNames, w[1])) return;
        ManifestTexture t;
        t.name = w[1];
        // The word "page" stands where other textures have their size, and the atlas name where
        // they have their shape. No size is read for such a texture.
        if (w[2] == "page") {
            t.shape = TextureShape::AtlasPage;
            t.atlas = w[3];
            // The size before the push is the index the texture is about to get, so this line must
            // come before the push_back.
            m_pageRefs.push_back({m_line, m_manifest.textures.size()});
            m_manifest.textures.push_back(t);
            return;
        }
        static const std::pair<const char*, TextureShape> kShapes[] = {
            {"blob", TextureShape::Blob},   {"star", TextureShape::Star},   {"smoke", TextureShape::Smoke},
            {"ring", TextureShape::Ring},   {"petal", TextureShape::Petal},
        };
        if (!size(w[2], t.width, t.height)) return;
        for (const auto& [word, shape] : kShapes) {
            if (w[3] == word) {
                t.shape = shape;
                m_manifest.textures.push_back(t);
                return;
            }
        }
        fail("unknown texture shape '" + w[3] + "'");
    }

    void font(const Words& w) {
        if (!wordCount(w, 5, 5) || !named(w[1], ".fnt") || !unique(m_fontNames, w[1])) return;
        ManifestFont f;
        f.name = w[1];
        // At most three digits keeps std::stoi in range. Together with the test below, sizes from
        // 8 to 999 are accepted.
        if (w[2].find_first_not_of("0123456789") != std::string::npos || w[2].size() > 3) {
            return fail("bad font size '" + w[2] + "'");
        }
        f.pixelSize = std::stoi(w[2]);
        if (f.pixelSize < 8) return fail("bad font size '" + w[2] + "'");
        if (w[3] == "text") f.glyphs = GlyphSet::Text;
        else if (w[3] == "digits") f.glyphs = GlyphSet::Digits;
        else return fail("unknown glyph set '" + w[3] + "'");
        if (w[4] == "fill") f.style = GlyphStyle::Fill;
        else if (w[4] == "outline") f.style = GlyphStyle::Outline;
        else if (w[4] == "halo") f.style = GlyphStyle::Halo;
        else return fail("unknown glyph style '" + w[4] + "'");
        m_manifest.fonts.push_back(f);
    }

    void sysfont(const Words& w) {
        if (!wordCount(w, 3, 3) || !named(w[1], ".ttf") || !unique(m_systemFontNames, w[1])) return;
        ManifestSystemFont f;
        f.file = w[1];
        if (w[2] == "mono") f.role = SystemFontRole::Mono;
        else if (w[2] == "fallback") f.role = SystemFontRole::Fallback;
        else return fail("unknown system font role '" + w[2] + "'");
        m_manifest.systemFonts.push_back(f);
    }

    void sound(const Words& w) {
        // Sounds and music share one set of names, so the same file cannot be listed as both.
        if (wordCount(w, 2, 2) && named(w[1], ".mp3") && unique(m_soundNames, w[1])) m_manifest.sounds.push_back(w[1]);
    }

    void music(const Words& w) {
        if (wordCount(w, 2, 2) && named(w[1], ".mp3") && unique(m_soundNames, w[1])) m_manifest.music.push_back(w[1]);
    }

    void file(const Words& w) {
        if (wordCount(w, 2, 2) && unique(m_fileNames, w[1])) m_manifest.files.push_back(w[1]);
    }

    void stringKey(const Words& w) {
        if (wordCount(w, 2, 2) && unique(m_stringKeys, w[1])) m_manifest.stringKeys.push_back(w[1]);
    }

    Manifest& m_manifest;
    std::vector<std::string>& m_errors;
    int m_line = 0;
    bool m_atlasOpen = false;
    // Runs parallel to the manifest's atlases: both get their element in atlas(), and finish uses
    // the same index for the two.
    std::vector<int> m_atlasLines;
    std::vector<PageRef> m_pageRefs;
    // m_frameNames is emptied for each new atlas; the other sets last for the whole text.
    std::set<std::string> m_atlasNames, m_frameNames, m_textureNames, m_fontNames, m_systemFontNames, m_soundNames,
        m_fileNames, m_stringKeys;
};

}  // namespace

bool parseManifest(const std::string& text, Manifest& manifest, std::vector<std::string>& errors) {
    manifest = Manifest();
    // The list may already hold errors from earlier calls, so success means that this text added
    // none. After a failure the manifest still holds the entries that passed.
    const size_t before = errors.size();
    Parser parser(manifest, errors);
    std::istringstream in(text);
    int number = 0;
    for (std::string line; std::getline(in, line);) parser.parseLine(++number, line);
    parser.finish();
    return errors.size() == before;
}

// If the file cannot be read, the manifest keeps its former content, since only parseManifest
// clears it.
bool readManifestFile(const std::string& path, Manifest& manifest, std::vector<std::string>& errors) {
    std::string text;
    std::string error;
    if (!readPackFile(path, text, error)) {
        errors.push_back(error);
        return false;
    }
    return parseManifest(text, manifest, errors);
}

std::string localizedName(const std::string& name) {
    const size_t slash = name.find_last_of('/');
    const size_t dot = name.find_last_of('.');
    // A dot before the last slash belongs to a folder: "a.b/game" becomes "a.b/game-ja", while
    // "ui/game.plist" becomes "ui/game-ja.plist".
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return name + "-ja";
    return name.substr(0, dot) + "-ja" + name.substr(dot);
}

// The new extension is given with its dot. A name without a dot has it appended.
std::string replaceExtension(const std::string& name, const std::string& extension) {
    const size_t dot = name.find_last_of('.');
    return (dot == std::string::npos ? name : name.substr(0, dot)) + extension;
}

// The plain name comes first and the "-ja" one, if there is one, second.
std::vector<std::string> atlasVariants(const ManifestAtlas& atlas) {
    if (!atlas.localized) return {atlas.name};
    return {atlas.name, localizedName(atlas.name)};
}

}  // namespace content
