#pragma once
#include <string>
#include <vector>

// Bitmap fonts in the AngelCode BMFont text format, one page per font.
namespace content {

struct FontGlyph {
    int id = 0;  // Unicode code point
    int x = 0;   // rectangle on the page, origin top-left
    int y = 0;
    int width = 0;
    int height = 0;
    int xoffset = 0;  // from the pen position to the rectangle's top-left, y down from the line top
    int yoffset = 0;
    int xadvance = 0;
};

struct FontFile {
    std::string face;
    int size = 0;
    int outline = 0;
    int lineHeight = 0;
    int base = 0;
    int scaleW = 0;  // page size
    int scaleH = 0;
    std::string pageFile;
    std::vector<FontGlyph> glyphs;
};

std::string formatFontFile(const FontFile& font);
bool readFontFile(const std::string& path, FontFile& font, std::string& error);

}  // namespace content
