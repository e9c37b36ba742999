/*
 * Keeps one in-memory Cairo image and the context that draws on it, and adds the pixel work Cairo
 * has no call for: tinted mask blending, edge extrusion and a search for visible pixels. Drawing
 * goes through the context, while those methods read or write the image's 32-bit words directly.
 * They therefore flush pending drawing first, and the ones that change pixels mark the image dirty
 * afterwards so Cairo drops what it had cached. Colours stay premultiplied by alpha until writePng
 * converts them.
 */
#include "content/gen/Surface.h"

#include "content/gen/PngFile.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace contentgen {

// The initialisers run in the order the header declares the members, so m_surface has to stay
// declared before m_cr, which is created from it.
Surface::Surface(int width, int height)
    : m_width(width),
      m_height(height),
      m_surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      m_cr(cairo_create(m_surface)) {}

Surface::~Surface() {
    cairo_destroy(m_cr);
    cairo_surface_destroy(m_surface);
}

void Surface::blendMask(const unsigned char* mask, int maskWidth, int maskHeight, int pitch, int x, int y,
                        Rgb colour) {
    // The stride comes from Cairo because a row may be padded beyond width * 4 bytes.
    cairo_surface_flush(m_surface);
    unsigned char* data = cairo_image_surface_get_data(m_surface);
    const int stride = cairo_image_surface_get_stride(m_surface);
    for (int row = 0; row < maskHeight; ++row) {
        const int py = y + row;
        if (py < 0 || py >= m_height) continue;
        auto* line = reinterpret_cast<uint32_t*>(data + py * stride);
        for (int col = 0; col < maskWidth; ++col) {
            const int px = x + col;
            const unsigned cover = mask[row * pitch + col];
            if (px < 0 || px >= m_width || cover == 0) continue;
            // Premultiplied "over": result = source * cover + destination * (1 - cover).
            const double a = cover / 255.0;
            // Reads the old pixel once, before the write below. With cover 128, a colour channel
            // of 0 over a stored 255 gives 255 * (1 - 128/255) = 127. The alpha channel uses a
            // source of 1.0, so full cover leaves the pixel opaque.
            const uint32_t d = line[px];
            auto channel = [&](int shift, double source) {
                const double dest = ((d >> shift) & 0xff) / 255.0;
                return static_cast<uint32_t>((source * a + dest * (1.0 - a)) * 255.0 + 0.5) << shift;
            };
            line[px] = channel(24, 1.0) | channel(16, colour.r) | channel(8, colour.g) | channel(0, colour.b);
        }
    }
    cairo_surface_mark_dirty(m_surface);
}

// The rectangle itself must lie inside the page, as only the pixels written around it are checked
// against the page's sides.
void Surface::extrudeEdges(int x, int y, int w, int h) {
    cairo_surface_flush(m_surface);
    unsigned char* data = cairo_image_surface_get_data(m_surface);
    const int stride = cairo_image_surface_get_stride(m_surface);
    auto pixel = [&](int px, int py) -> uint32_t& { return reinterpret_cast<uint32_t*>(data + py * stride)[px]; };
    const int left = x - 1, right = x + w, top = y - 1, bottom = y + h;
    for (int py = y; py < y + h; ++py) {
        if (left >= 0) pixel(left, py) = pixel(x, py);
        if (right < m_width) pixel(right, py) = pixel(x + w - 1, py);
    }
    // Runs after the side columns and spans them too, so the four corner pixels are filled from
    // the columns just written. Swapping the loops would copy corners not yet extruded.
    for (int px = std::max(left, 0); px <= std::min(right, m_width - 1); ++px) {
        if (top >= 0) pixel(px, top) = pixel(px, y);
        if (bottom < m_height) pixel(px, bottom) = pixel(px, y + h - 1);
    }
    cairo_surface_mark_dirty(m_surface);
}

PixelRect Surface::visibleBounds() const {
    cairo_surface_flush(m_surface);
    const unsigned char* data = cairo_image_surface_get_data(m_surface);
    const int stride = cairo_image_surface_get_stride(m_surface);
    // Starts inside out, so the first visible pixel sets all four sides; right still at -1 after
    // the scan means none was found. Both ends are inclusive, hence the + 1 below: columns 3 to 5
    // give a width of 3.
    int left = m_width, right = -1, top = m_height, bottom = -1;
    for (int py = 0; py < m_height; ++py) {
        const auto* line = reinterpret_cast<const uint32_t*>(data + py * stride);
        for (int px = 0; px < m_width; ++px) {
            if ((line[px] >> 24) == 0) continue;  // ARGB32: alpha in the top byte
            left = std::min(left, px);
            right = std::max(right, px);
            top = std::min(top, py);
            bottom = std::max(bottom, py);
        }
    }
    if (right < 0) return PixelRect();
    return PixelRect{left, top, right - left + 1, bottom - top + 1};
}

void Surface::copyFrom(const Surface& source, const PixelRect& area, int x, int y) {
    cairo_save(m_cr);
    // SOURCE overwrites instead of blending, so transparent source pixels also clear what was
    // there. The save and restore keep this operator from leaking into later drawing.
    cairo_set_operator(m_cr, CAIRO_OPERATOR_SOURCE);
    // Shifts the whole source so that the area's corner lands on (x, y): with area.x = 10 and x =
    // 3 its origin goes to -7.
    cairo_set_source_surface(m_cr, source.m_surface, x - area.x, y - area.y);
    cairo_rectangle(m_cr, x, y, area.width, area.height);
    cairo_fill(m_cr);
    cairo_restore(m_cr);
}

bool Surface::writePng(const std::string& path) const {
    cairo_surface_flush(m_surface);
    const unsigned char* data = cairo_image_surface_get_data(m_surface);
    const int stride = cairo_image_surface_get_stride(m_surface);
    std::vector<uint8_t> rgba(static_cast<size_t>(m_width) * static_cast<size_t>(m_height) * 4, 0);
    for (int py = 0; py < m_height; ++py) {
        const auto* line = reinterpret_cast<const uint32_t*>(data + py * stride);
        for (int px = 0; px < m_width; ++px) {
            const uint32_t pixel = line[px];
            const uint32_t alpha = pixel >> 24;
            // Avoids a division by zero below; the buffer starts zeroed, so such pixels come out
            // as transparent black.
            if (alpha == 0) continue;
            // Premultiplied to straight alpha, rounded as Cairo's own PNG writer rounds.
            const auto straight = [&](int shift) {
                // Adding alpha / 2 rounds to nearest: a stored 64 at alpha 128 gives (16320 + 64)
                // / 128 = 128.
                return static_cast<uint8_t>((((pixel >> shift) & 0xff) * 255 + alpha / 2) / alpha);
            };
            uint8_t* out = &rgba[(static_cast<size_t>(py) * static_cast<size_t>(m_width) + static_cast<size_t>(px)) * 4];
            out[0] = straight(16);
            out[1] = straight(8);
            out[2] = straight(0);
            out[3] = static_cast<uint8_t>(alpha);
        }
    }
    return writeRgbaPng(path, m_width, m_height, rgba);
}

}  // namespace contentgen
