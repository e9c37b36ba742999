#pragma once
#include <array>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Math.h"

namespace engine {

// One glyph of a bitmap font: its rectangle on its page (pixels, origin top-left) and its placement
// relative to the pen (x offset right, y offset down from the line's top).
struct BitmapGlyph {
    Rect rect;
    float xOffset = 0;
    float yOffset = 0;
    float xAdvance = 0;
    int page = 0;
};

// A bitmap font description in the AngelCode BMFont text format: "info", "common", "page", "chars",
// "char", "kernings" and "kerning" lines of key=value pairs (values may be quoted). Unknown lines and
// keys are skipped. A description without a common line height, without pages, with a page id out of
// range, or with a char line missing one of its fields is malformed; so is a number beyond an int's
// range where the format needs one.
class BitmapFont {
public:
    BitmapFont() = default;
    // Not copied: the index points into the font's own glyph table.
    BitmapFont(const BitmapFont&) = delete;
    BitmapFont& operator=(const BitmapFont&) = delete;

    // The font at `file` (resolved through FileUtils), parsed once and cached by resolved path; null
    // when the file is missing or malformed (reported). Page files are named relative to `file`'s
    // folder (so "font_01.fnt" has the page "font_01.png", found through the search paths); the
    // pictures are not loaded here.
    static const BitmapFont* load(const std::string& file);
    // Parses description text; page files are resolved against `folder` (empty or ending in '/').
    // Null on malformed input; `error` tells why.
    static std::unique_ptr<BitmapFont> parse(const std::string& text, const std::string& folder, std::string* error);

    float getLineHeight() const { return m_lineHeight; }
    float getBase() const { return m_base; }
    float getFontSize() const { return m_fontSize; }
    // Picture files, by page id.
    const std::vector<std::string>& getPageFiles() const { return m_pageFiles; }
    // Null when the font has no such glyph.
    const BitmapGlyph* findGlyph(char32_t code) const;
    // The kerning amount for the pair; 0 when none.
    float getKerning(char32_t first, char32_t second) const;

private:
    // Codes below this are looked up by index: the text of every label, comment and counter in
    // English, asked for several times per character each time a label lays its text out.
    static constexpr char32_t kIndexedCodes = 128;

    float m_lineHeight = 0;
    float m_base = 0;
    float m_fontSize = 0;
    std::vector<std::string> m_pageFiles;
    std::unordered_map<char32_t, BitmapGlyph> m_glyphs;
    std::array<const BitmapGlyph*, kIndexedCodes> m_indexedGlyphs{};  // into m_glyphs; null: none
    std::map<std::pair<char32_t, char32_t>, float> m_kernings;
};

}  // namespace engine
