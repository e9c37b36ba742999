#pragma once
#include <GLES2/gl2.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/RenderBackend.h"

namespace engine::gl {

// The renderer backend on OpenGL ES 2. Handles are the GL object names: textures, framebuffer objects
// (render targets) and programs. Vertex data goes from client memory straight to the draw call (the
// renderer keeps it alive for the call). Every batch is one draw call, except batches of more than
// 16384 quads, which the 16-bit indices split.
//
// The screen is the current context's default framebuffer: each frame starts by clearing it to black,
// and the picture goes into the director's GL view viewport (the letterboxed show-all rectangle).
// Texture A8 data is uploaded as white with that alpha. Triangle strips (custom programs) blend with
// the default SrcAlpha, OneMinusSrcAlpha. BlendFunc::DISABLE draws with blending off.
//
// While nothing but that black is on the screen, a single quad of the built-in program blended
// premultiplied (One, OneMinusSrcAlpha) gives exactly its colour with alpha 1, so it is drawn that way
// with blending off (the picture of a render texture shown over the whole window costs no reading).
//
// Needs a current GLES2 context from construction to destruction. After a lost context, make the new
// one current and call contextRecreated() before the renderer re-creates its resources.
class GlBackend : public RenderBackend {
public:
    GlBackend();
    ~GlBackend() override;
    GlBackend(const GlBackend&) = delete;
    GlBackend& operator=(const GlBackend&) = delete;

    // False when the built-in program or texture could not be made (no usable context).
    bool isReady() const { return m_builtin.program != 0 && m_builtinOpaque.program != 0 && m_whiteTexture != 0; }
    // Forgets every object of the lost context and builds the backend's own ones in the current context.
    void contextRecreated();

    // GL draw calls since the last beginFrame.
    size_t getDrawCallCount() const { return m_drawCalls; }

    // --- RenderBackend
    void beginFrame() override;
    void endFrame() override;
    TextureId createTexture(int width, int height, PixelFormat format, const uint8_t* pixels) override;
    void setTextureFilter(TextureId texture, bool smooth) override;
    void deleteTexture(TextureId texture) override;
    RenderTargetId createRenderTarget(TextureId texture, int width, int height) override;
    void deleteRenderTarget(RenderTargetId target) override;
    void bindRenderTarget(RenderTargetId target, const Mat4& projection) override;
    void clear(const Color4F& color) override;
    void setScissor(bool enabled, const Rect& rect) override;
    void drawQuads(const QuadDraw& draw) override;
    void drawTriangles(const TriangleDraw& draw) override;
    ProgramId createProgram(const std::string& vertexSource, const std::string& fragmentSource) override;
    void deleteProgram(ProgramId program) override;
    void drawTriangleStrip(const ProgramState& state, size_t vertexCount) override;

private:
    // A linked program with its locations looked up once.
    struct ProgramInfo {
        GLuint program = 0;
        std::unordered_map<std::string, GLint> uniforms;
        std::unordered_map<std::string, GLint> attributes;
    };
    struct Viewport {
        GLint x = 0;
        GLint y = 0;
        GLsizei width = 0;
        GLsizei height = 0;
    };

    void buildOwnObjects();
    void forgetAll();
    ProgramInfo* findProgram(GLuint program);
    GLint uniform(ProgramInfo& info, const std::string& name);
    GLint attribute(ProgramInfo& info, const std::string& name);
    // Uses the draw's program (`builtin` without a state) with u_MVPMatrix = the projection and
    // u_texture on unit 0, plus the state's own uniforms; binds the vertex attributes of `vertices`.
    // Null when the state's program is unknown.
    ProgramInfo* prepareVertexDraw(ProgramInfo& builtin, const ProgramState* state, TextureId texture,
                                   const BlendFunc& blend, const V3F_C4B_T2F* vertices);
    // Whether `draw` is one quad drawn premultiplied onto the screen while it holds only its black.
    bool coversBlackScreen(const QuadDraw& draw) const;
    // A draw went to the bound target.
    void drewOnTarget();
    // The state's textures from `firstUnit` on and its matrices.
    void setStateUniforms(ProgramInfo& info, const ProgramState& state, GLint firstUnit);
    void enableAttribute(GLint location);
    void disableAttributes();
    void useBlend(const BlendFunc& blend);
    void useViewport(const Viewport& viewport);
    Viewport screenViewport() const;

    ProgramInfo m_builtin;
    ProgramInfo m_builtinOpaque;  // the built-in program writing alpha 1
    GLuint m_whiteTexture = 0;  // stands in for "no texture"
    std::unordered_map<GLuint, ProgramInfo> m_programs;
    std::unordered_map<GLuint, Viewport> m_targetViewports;  // framebuffer → its texture's full size
    std::vector<uint16_t> m_quadIndices;
    std::vector<GLint> m_enabledAttributes;

    RenderTargetId m_boundTarget = 0;
    bool m_scissorEnabled = false;
    bool m_screenBlack = false;  // the screen holds only opaque black since it was last cleared
    Mat4 m_projection;
    Viewport m_viewport;
    BlendFunc m_blend;
    bool m_blendKnown = false;
    size_t m_drawCalls = 0;
};

}  // namespace engine::gl
