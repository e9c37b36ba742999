#pragma once
#include <string>

#include <cairo.h>

namespace contentgen {

struct Rgb {
    double r, g, b;  // 0..1
};

// A rectangle of pixels, origin at the top-left.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// A transparent ARGB page to draw on with Cairo, written out as a PNG.
class Surface {
public:
    Surface(int width, int height);
    ~Surface();
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    cairo_t* cr() const { return m_cr; }

    // Lays colour over the page through a coverage mask (one byte per pixel, rows of `pitch` bytes)
    // whose top-left corner goes to (x, y); parts outside the page are dropped.
    void blendMask(const unsigned char* mask, int maskWidth, int maskHeight, int pitch, int x, int y, Rgb colour);

    // Copies the outermost pixels of the w x h rectangle at (x, y) one pixel outwards, so a frame
    // sampled with filtering at its edge blends with its own colour instead of the page's gap.
    void extrudeEdges(int x, int y, int w, int h);

    // The smallest rectangle holding every pixel that is not fully transparent; empty (0 x 0) when
    // the whole page is.
    PixelRect visibleBounds() const;
    // Replaces the pixels of the page at (x, y) with those of `area` of `source`.
    void copyFrom(const Surface& source, const PixelRect& area, int x, int y);

    // As an RGBA PNG that decodes fast (PngFile.h).
    bool writePng(const std::string& path) const;

private:
    int m_width;
    int m_height;
    cairo_surface_t* m_surface;
    cairo_t* m_cr;
};

}  // namespace contentgen
