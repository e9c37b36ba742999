#pragma once
#include <string>
#include <vector>

// The content manifest (content/manifest): every name of the pack, with what the generator needs
// to draw it. The format is described at the top of the manifest itself.
namespace content {

struct ManifestFrame {
    std::string name;
    int width = 0;
    int height = 0;
    bool tinted = false;  // tinted at run time, so drawn white/light
    bool whole = false;   // kept at its listed size in the atlas, transparent margin and all
};

struct ManifestAtlas {
    std::string name;  // "common.plist"; its page is "common.png"
    bool localized = false;
    std::vector<ManifestFrame> frames;
};

enum class TextureShape { Blob, Star, Smoke, Ring, Petal, AtlasPage };

struct ManifestTexture {
    std::string name;
    TextureShape shape = TextureShape::Blob;
    int width = 0;      // not used for AtlasPage
    int height = 0;
    std::string atlas;  // AtlasPage only: the atlas whose page this is
};

enum class GlyphSet { Text, Digits };
// Fill: white glyphs, tinted at run time. Outline: dark glyphs grown by a rim, laid under a fill font.
// Halo: a white rim with a thin dark edge, laid under a fill font so its colour reads on any picture.
enum class GlyphStyle { Fill, Outline, Halo };

struct ManifestFont {
    std::string name;  // "font_01.fnt"; its page is "font_01.png"
    int pixelSize = 0;
    GlyphSet glyphs = GlyphSet::Text;
    GlyphStyle style = GlyphStyle::Fill;
};

enum class SystemFontRole { Mono, Fallback };

struct ManifestSystemFont {
    std::string file;  // below "fonts/" in the pack
    SystemFontRole role = SystemFontRole::Mono;
};

struct Manifest {
    std::vector<ManifestAtlas> atlases;
    std::vector<ManifestTexture> textures;
    std::vector<ManifestFont> fonts;
    std::vector<ManifestSystemFont> systemFonts;
    std::vector<std::string> sounds;
    std::vector<std::string> music;
    std::vector<std::string> files;
    std::vector<std::string> stringKeys;
};

// Parses manifest text. On failure returns false and adds one "line N: ..." message per bad line.
bool parseManifest(const std::string& text, Manifest& manifest, std::vector<std::string>& errors);
bool readManifestFile(const std::string& path, Manifest& manifest, std::vector<std::string>& errors);

// The Japanese variant of a file name: "-ja" before the last '.' ("string.xml" -> "string-ja.xml").
std::string localizedName(const std::string& name);
// The name with its last extension replaced: ("common.plist", ".png") -> "common.png".
std::string replaceExtension(const std::string& name, const std::string& extension);
// The atlas files to write for an atlas: its own name and, when localized, the "-ja" variant.
std::vector<std::string> atlasVariants(const ManifestAtlas& atlas);

// The English string table; its Japanese twin is localizedName(kStringTable).
inline constexpr const char* kStringTable = "string.xml";

}  // namespace content
