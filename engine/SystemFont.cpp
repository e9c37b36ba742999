/*
 * Measures and draws single characters through FreeType, trying a chain of faces until one has the
 * glyph. One library object, built on first use, owns FreeType, the faces and the fonts; finding a
 * font resolves its name to a path and builds its chain once. Fonts share faces, and a face
 * carries its current size and last loaded glyph, so every measurement or drawing sets the size
 * first and reads the result before the next call. For the same reason, two threads must not use
 * fonts at once.
 */
#include "engine/SystemFont.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

#include <ft2build.h>
#include FT_FREETYPE_H

#include "engine/Diagnostics.h"
#include "engine/FileUtils.h"

namespace engine {

namespace {

// The FreeType library and every face loaded from it, released together at exit.
struct FontLibrary {
    FT_Library library = nullptr;
    std::map<std::string, FT_Face> faces;  // by resolved path
    std::map<std::string, std::unique_ptr<SystemFont>> fonts;

    FontLibrary() {
        // Without the library, face() gives null for every path, and so find gives no font.
        if (FT_Init_FreeType(&library) != 0) library = nullptr;
    }
    ~FontLibrary() {
        // The order matters: fonts point to faces, and FT_Done_FreeType also destroys faces still
        // open, so they must be closed before it and not after.
        fonts.clear();
        for (auto& entry : faces) FT_Done_Face(entry.second);
        if (library) FT_Done_FreeType(library);
    }

    FT_Face face(const std::string& path) {
        auto it = faces.find(path);
        if (it != faces.end()) return it->second;
        FT_Face f = nullptr;
        // Only successful loads are stored, so a path that failed is tried again at the next call.
        if (!library || FT_New_Face(library, path.c_str(), 0, &f) != 0) return nullptr;
        faces[path] = f;
        return f;
    }
};

FontLibrary& fontLibrary() {
    static FontLibrary lib;
    return lib;
}

bool endsWith(const std::string& s, const char* suffix) {
    const std::string tail(suffix);
    // The length test keeps the subtraction from wrapping on short names. The match is
    // case-sensitive: "A.TTF" is taken as a font name and becomes "fonts/A.TTF.ttf".
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

std::string fontFileFor(const std::string& name) {
    if (endsWith(name, ".ttf") || endsWith(name, ".otf")) return name;
    std::string compact;
    for (char c : name) {
        if (c != ' ') compact.push_back(c);
    }
    return compact.empty() ? std::string() : "fonts/" + compact + ".ttf";
}

FT_Face asFace(void* face) {
    return static_cast<FT_Face>(face);
}

}  // namespace

SystemFont* SystemFont::find(const std::string& name) {
    FontLibrary& lib = fontLibrary();
    FileUtils* files = FileUtils::getInstance();

    const std::string defaultPath = files->fullPath(DEFAULT_FONT_FILE);
    // The default face is loaded first because it stands in for a named font that fails and also
    // supplies glyphs the named one lacks.
    FT_Face defaultFace = defaultPath.empty() ? nullptr : lib.face(defaultPath);
    if (!defaultFace) {
        reportProblemOnce(std::string("default font '") + DEFAULT_FONT_FILE + "' cannot be loaded");
        return nullptr;
    }
    const std::string file = fontFileFor(name);
    std::string path = file.empty() ? std::string() : files->fullPath(file);
    if (path.empty()) path = defaultPath;
    // Fonts are stored by resolved path, so all unknown names share the default's entry.
    auto it = lib.fonts.find(path);
    if (it != lib.fonts.end()) return it->second.get();

    FT_Face named = lib.face(path);
    if (!named) {
        reportProblemOnce("font '" + path + "' cannot be loaded: the default is used");
        // The default then heads the chain, and append drops its second occurrence.
        named = defaultFace;
    }
    std::vector<void*> faces{named};
    auto append = [&faces](FT_Face face) {
        if (face && std::find(faces.begin(), faces.end(), face) == faces.end()) faces.push_back(face);
    };
    append(defaultFace);
    const std::string latinPath = files->fullPath(LATIN_FONT_FILE);
    if (!latinPath.empty()) append(lib.face(latinPath));
    // The entry is made even when the default replaced the named face, so later calls return it
    // without another attempt. The library keeps ownership of the font.
    auto& font = lib.fonts[path];
    font.reset(new SystemFont(std::move(faces)));
    return font.get();
}

namespace {

bool setSize(FT_Face face, float size) {
    // FreeType takes sizes in 1/64 point, and at 72 dpi a point is a pixel: 12.5 becomes 800.
    // Sizes below 1 count as 1.
    const auto charSize = static_cast<FT_F26Dot6>(std::lround(std::max(1.0f, size) * 64.0f));
    return FT_Set_Char_Size(face, 0, charSize, 72, 72) == 0;
}

}  // namespace

float SystemFont::lineHeight(float size) const {
    // The chain has at least one face, since find starts it with a face that is not null.
    FT_Face face = asFace(m_faces[0]);
    if (!setSize(face, size)) return 0;
    // Metrics are in 1/64 pixel too: 2432 gives 38.
    return static_cast<float>(face->size->metrics.height) / 64.0f;
}

float SystemFont::ascender(float size) const {
    FT_Face face = asFace(m_faces[0]);
    if (!setSize(face, size)) return 0;
    return static_cast<float>(face->size->metrics.ascender) / 64.0f;
}

void* SystemFont::faceFor(char32_t c, unsigned* glyphIndex) const {
    // Glyph index 0 is FreeType's mark for a missing character, so the search goes on to the next
    // face.
    for (void* face : m_faces) {
        *glyphIndex = FT_Get_Char_Index(asFace(face), c);
        if (*glyphIndex != 0) return face;
    }
    return nullptr;
}

float SystemFont::advance(char32_t c, float size) const {
    unsigned index = 0;
    FT_Face face = asFace(faceFor(c, &index));
    if (!face || !setSize(face, size)) return 0;
    if (FT_Load_Glyph(face, index, FT_LOAD_DEFAULT) != 0) return 0;
    return static_cast<float>(face->glyph->advance.x) / 64.0f;
}

void SystemFont::drawGlyph(char32_t c, float size, float penX, float baselineY, std::vector<uint8_t>& pixels,
                           int width, int height) const {
    unsigned index = 0;
    FT_Face face = asFace(faceFor(c, &index));
    if (!face || !setSize(face, size)) return;
    if (FT_Load_Glyph(face, index, FT_LOAD_RENDER) != 0) return;
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    // The loop below reads one byte per pixel, which fits only the 8-bit grey format.
    if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) return;
    const int left = static_cast<int>(std::lround(penX)) + face->glyph->bitmap_left;
    // bitmap_top counts upwards from the baseline while rows here grow downwards, hence the
    // subtraction: baseline 30 and bitmap_top 22 put the first row at 8.
    const int top = static_cast<int>(std::lround(baselineY)) - face->glyph->bitmap_top;
    for (int row = 0; row < static_cast<int>(bitmap.rows); ++row) {
        const int y = top + row;
        // Rows and columns outside the buffer are skipped, so a glyph across the edge is cut.
        // `pixels` must hold width × height bytes.
        if (y < 0 || y >= height) continue;
        // Rows are pitch bytes apart, which can differ from the bitmap's width.
        const unsigned char* src = bitmap.buffer + row * bitmap.pitch;
        for (int col = 0; col < static_cast<int>(bitmap.width); ++col) {
            const int x = left + col;
            if (x < 0 || x >= width) continue;
            uint8_t& dst = pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
            dst = std::max(dst, static_cast<uint8_t>(src[col]));
        }
    }
}

}  // namespace engine
