#pragma once
#include <cstdint>

#include "engine/Color.h"
#include "engine/Math.h"

namespace engine {

struct Tex2F {
    float u = 0;
    float v = 0;
};

// One vertex as every textured draw uses it: position, colour, texture coordinate; 24 bytes.
struct V3F_C4B_T2F {
    Vec3 vertices;
    Color4B colors;
    Tex2F texCoords;
};
static_assert(sizeof(V3F_C4B_T2F) == 24, "vertex layout must stay 24 bytes");

// The corners of a quad in triangle-strip order (tl, bl, tr, br): four vertices of a quad can be drawn
// as a strip straight from this memory with a stride of 24 bytes.
struct V3F_C4B_T2F_Quad {
    V3F_C4B_T2F tl;
    V3F_C4B_T2F bl;
    V3F_C4B_T2F tr;
    V3F_C4B_T2F br;
};
static_assert(sizeof(V3F_C4B_T2F_Quad) == 96, "a quad is four packed vertices");

// Blend factors; the values are those of OpenGL ES 2 so a GL backend passes them through.
enum class BlendFactor : uint32_t {
    Zero = 0,
    One = 1,
    SrcColor = 0x0300,
    OneMinusSrcColor = 0x0301,
    SrcAlpha = 0x0302,
    OneMinusSrcAlpha = 0x0303,
    DstAlpha = 0x0304,
    OneMinusDstAlpha = 0x0305,
    DstColor = 0x0306,
    OneMinusDstColor = 0x0307,
};

// Textures hold straight (not premultiplied) alpha, so the default blend is ALPHA_NON_PREMULTIPLIED.
struct BlendFunc {
    BlendFactor src = BlendFactor::SrcAlpha;
    BlendFactor dst = BlendFactor::OneMinusSrcAlpha;

    bool operator==(const BlendFunc& o) const { return src == o.src && dst == o.dst; }
    bool operator!=(const BlendFunc& o) const { return !(*this == o); }

    static const BlendFunc ALPHA_NON_PREMULTIPLIED;  // SrcAlpha, OneMinusSrcAlpha (the default)
    static const BlendFunc ALPHA_PREMULTIPLIED;      // One, OneMinusSrcAlpha
    static const BlendFunc ADDITIVE;                 // SrcAlpha, One
    static const BlendFunc DISABLE;                  // One, Zero
};

// Pixel layouts of texture data: RGBA8888 is 4 bytes per pixel (r, g, b, a); A8 one alpha byte per
// pixel (drawn as white with that alpha). Rows are tightly packed, row 0 first.
enum class PixelFormat { RGBA8888, A8 };

inline int bytesPerPixel(PixelFormat f) { return f == PixelFormat::A8 ? 1 : 4; }

// Component types of custom vertex attributes; the values are those of OpenGL ES 2.
enum class AttribType : uint32_t {
    UnsignedByte = 0x1401,
    Float = 0x1406,
};

}  // namespace engine
