#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/Color.h"
#include "engine/Math.h"
#include "engine/RenderTypes.h"

namespace engine {

class ProgramState;

// Handles of backend objects. 0 is never a valid handle; render target 0 is the screen.
using TextureId = uint32_t;
using RenderTargetId = uint32_t;
using ProgramId = uint32_t;

// A draw of quads already in world space (design units of the bound target), four vertices per quad
// in tl, bl, tr, br order; each quad is the triangles (tl, bl, tr) and (tr, bl, br).
struct QuadDraw {
    TextureId texture = 0;  // 0: vertex colour only
    BlendFunc blend;
    const ProgramState* programState = nullptr;  // null: the built-in textured program
    const V3F_C4B_T2F_Quad* quads = nullptr;
    size_t quadCount = 0;
};

// A triangle list in world space, three vertices per triangle.
struct TriangleDraw {
    TextureId texture = 0;
    BlendFunc blend;
    const ProgramState* programState = nullptr;
    const V3F_C4B_T2F* vertices = nullptr;
    size_t vertexCount = 0;
};

// What a renderer needs from a graphics API. The renderer calls it only from Renderer::render (draws)
// and from resource creation (textures, targets, programs). Everything a backend draws goes to the
// target bound last, through the projection given with it.
//
// Built-in program: vertices come in as a_position (vec3), a_color (normalised bytes) and a_texCoord
// (vec2); the sampler is u_texture and the model-view-projection uniform u_MVPMatrix (the bound
// projection, since vertices are already in world space). A program state on a draw replaces the
// built-in program and receives the same attributes and uniforms plus its own.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;

    // Frame brackets; beginFrame is followed by bindRenderTarget(0, ...).
    virtual void beginFrame() = 0;
    virtual void endFrame() = 0;

    // Creates a texture of the given size; `pixels` (rows tightly packed, row 0 first, texture
    // coordinate v = 0 at row 0) may be null for undefined content. Returns 0 on failure.
    virtual TextureId createTexture(int width, int height, PixelFormat format, const uint8_t* pixels) = 0;
    // Linear filtering when smooth, nearest otherwise.
    virtual void setTextureFilter(TextureId texture, bool smooth) = 0;
    virtual void deleteTexture(TextureId texture) = 0;

    // A target drawing into `texture`; drawing with a projection over (0, 0)-(w, h) puts design point
    // (x, y) at texel (x, y), so row 0 holds y = 0. Returns 0 on failure.
    virtual RenderTargetId createRenderTarget(TextureId texture, int width, int height) = 0;
    virtual void deleteRenderTarget(RenderTargetId target) = 0;

    // Following draws go to `target` (0: the screen) through `projection`.
    virtual void bindRenderTarget(RenderTargetId target, const Mat4& projection) = 0;
    virtual void clear(const Color4F& color) = 0;
    // Clips following draws to `rect`, given in the same world units as the vertices (map its corners
    // through the projection to get framebuffer pixels). Disabled: no clipping.
    virtual void setScissor(bool enabled, const Rect& rect) = 0;

    virtual void drawQuads(const QuadDraw& draw) = 0;
    virtual void drawTriangles(const TriangleDraw& draw) = 0;

    // Compiles and links a program from GLSL ES 1.00 text as given (nothing is prepended). Returns 0 on
    // a compile or link failure.
    virtual ProgramId createProgram(const std::string& vertexSource, const std::string& fragmentSource) = 0;
    virtual void deleteProgram(ProgramId program) = 0;
    // Draws `vertexCount` vertices as a triangle strip with the state's program, its uniforms (texture
    // units in the order the textures were set; u_MVPMatrix as set by ProgramState::apply) and its
    // attribute pointers, which stay valid for the duration of the call.
    virtual void drawTriangleStrip(const ProgramState& state, size_t vertexCount) = 0;
};

}  // namespace engine
