#pragma once
#include <cstdint>
#include <string>
#include <vector>

// A picture of the screen as the audit reads it: 8-bit RGB, top row first, as PNG files keep it.
struct AuditRgb {
    int r = 0;
    int g = 0;
    int b = 0;
};

struct AuditImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgb;  // width * height * 3

    AuditImage() = default;
    AuditImage(int w, int h) : width(w), height(h), rgb(static_cast<size_t>(w) * static_cast<size_t>(h) * 3) {}
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    AuditRgb at(int x, int y) const {
        const uint8_t* p = &rgb[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 3];
        return {p[0], p[1], p[2]};
    }
    void set(int x, int y, const AuditRgb& c) {
        uint8_t* p = &rgb[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 3];
        p[0] = static_cast<uint8_t>(c.r);
        p[1] = static_cast<uint8_t>(c.g);
        p[2] = static_cast<uint8_t>(c.b);
    }
};

// The lower-left width × height pixels of the current GL context's default framebuffer.
bool readFramebuffer(int width, int height, AuditImage& image, std::string& error);
// Writes the picture as an RGB PNG. False with the reason in `error`.
bool writeAuditPng(const AuditImage& image, const std::string& path, std::string& error);
