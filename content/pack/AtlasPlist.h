#pragma once
#include <string>
#include <vector>

// The atlas property list the engine's sprite-frame cache reads: frames by name with their
// rectangle on the page (pixels, origin top-left), never rotated. A frame may be trimmed: its
// rectangle then holds part of its picture, whose whole size is the source size; the list writes
// where that part sits as the "offset" of its centre from the picture's centre (x right, y up).
namespace content {

struct AtlasFrameRect {
    std::string name;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int sourceWidth = 0;
    int sourceHeight = 0;
    int trimX = 0;  // the rectangle's top-left corner within the source picture
    int trimY = 0;
    bool rotated = false;
};

struct AtlasPlist {
    std::string textureFileName;  // the page, next to the property list
    int width = 0;                // page size
    int height = 0;
    std::vector<AtlasFrameRect> frames;
};

std::string formatAtlasPlist(const AtlasPlist& atlas);
bool readAtlasPlist(const std::string& path, AtlasPlist& atlas, std::string& error);

}  // namespace content
