/*
 * Draws quads, triangles and strips with GLES2 and mirrors in members the GL state that later
 * decisions need, such as the bound target, blend mode and whether the screen is still black. A
 * frame runs from beginFrame through bindRenderTarget, which sets the projection and viewport that
 * setScissor and the built-in draws read, to endFrame. A draw selects a program, sets blending,
 * uniforms and attribute arrays, issues the call, then disables the arrays and records itself
 * through drewOnTarget.
 */
#include "engine/gl/GlBackend.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/Diagnostics.h"
#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/Program.h"
#include "engine/ProgramState.h"
#include "engine/Texture2D.h"
#include "engine/gl/GlShaderSources.h"

namespace engine::gl {

namespace {

constexpr size_t kMaxQuadsPerCall = 65536 / 4;  // 16-bit indices
// Byte offsets inside one vertex: three position floats take 12 bytes and four colour bytes end at
// 16. They have to follow any change to V3F_C4B_T2F.
constexpr GLint kPositionOffset = 0;
constexpr GLint kColorOffset = 12;
constexpr GLint kTexCoordOffset = 16;
constexpr GLsizei kVertexStride = sizeof(V3F_C4B_T2F);
const Color4F kOpaqueBlack(0, 0, 0, 1);  // the screen at the start of each frame

std::string infoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram) glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    else glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    std::string log(static_cast<size_t>(std::max(length, 1)), '\0');
    if (isProgram) glGetProgramInfoLog(object, length, nullptr, log.data());
    else glGetShaderInfoLog(object, length, nullptr, log.data());
    log.resize(std::strlen(log.c_str()));
    return log;
}

GLuint compileShader(GLenum kind, const std::string& source) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        reportProblem(std::string(kind == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                      " shader does not compile: " + infoLog(shader, false));
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

// Returns 0 after the problem is reported, with nothing left allocated: the fragment shader is
// compiled only once the vertex shader has succeeded, and each failing path deletes what was made.
GLuint linkProgram(const std::string& vertexSource, const std::string& fragmentSource) {
    const GLuint vertex = compileShader(GL_VERTEX_SHADER, vertexSource);
    const GLuint fragment = vertex ? compileShader(GL_FRAGMENT_SHADER, fragmentSource) : 0;
    if (!fragment) {
        if (vertex) glDeleteShader(vertex);
        return 0;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // Attached shaders are only marked for deletion here; GL frees them together with the program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        reportProblem("shader program does not link: " + infoLog(program, true));
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

// A8 is drawn as white with the given alpha; GL's alpha textures would sample as black.
std::vector<uint8_t> expandAlpha(const uint8_t* alpha, size_t count) {
    std::vector<uint8_t> rgba(count * 4, 255);
    for (size_t i = 0; i < count; ++i) rgba[i * 4 + 3] = alpha[i];
    return rgba;
}

}  // namespace

GlBackend::GlBackend() {
    // Quads are stored as tl, bl, tr, br, so each becomes the triangles 0 1 2 and 2 1 3. Quad 1
    // gives 4 5 6 6 5 7, and the last one, with base 65532, reaches index 65535, the largest a
    // uint16_t holds.
    m_quadIndices.reserve(kMaxQuadsPerCall * 6);
    for (size_t q = 0; q < kMaxQuadsPerCall; ++q) {
        const auto base = static_cast<uint16_t>(q * 4);
        for (uint16_t corner : {0, 1, 2, 2, 1, 3}) m_quadIndices.push_back(static_cast<uint16_t>(base + corner));
    }
    buildOwnObjects();
}

GlBackend::~GlBackend() {
    if (m_builtin.program) glDeleteProgram(m_builtin.program);
    if (m_builtinOpaque.program) glDeleteProgram(m_builtinOpaque.program);
    if (m_whiteTexture) glDeleteTextures(1, &m_whiteTexture);
}

// Runs at construction and again for each new context. Fresh ProgramInfo values drop the locations
// cached for the former programs. Whatever cannot be made stays 0, which isReady() tests.
void GlBackend::buildOwnObjects() {
    m_builtin = ProgramInfo{};
    m_builtin.program = linkProgram(kBuiltinVertexShader, kBuiltinFragmentShader);
    m_builtinOpaque = ProgramInfo{};
    m_builtinOpaque.program = linkProgram(kBuiltinVertexShader, kBuiltinOpaqueFragmentShader);
    const uint8_t white[4] = {255, 255, 255, 255};
    m_whiteTexture = createTexture(1, 1, PixelFormat::RGBA8888, white);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // The blend factors of this context have not been set through the cache, so the next useBlend
    // must issue its calls even if the mode equals m_blend.
    m_blendKnown = false;
}

// Deletes nothing through GL: the names belonged to the lost context, and in the new one the same
// numbers may already name other objects.
void GlBackend::forgetAll() {
    m_programs.clear();
    m_targetViewports.clear();
    m_enabledAttributes.clear();
    m_builtin = ProgramInfo{};
    m_builtinOpaque = ProgramInfo{};
    m_whiteTexture = 0;
}

void GlBackend::contextRecreated() {
    forgetAll();
    buildOwnObjects();
}

// --- Frame and targets

GlBackend::Viewport GlBackend::screenViewport() const {
    const GLView* view = Director::getInstance()->getView();
    if (!view) return m_viewport;
    const Rect& r = view->getViewportRect();
    return {static_cast<GLint>(std::lround(r.getMinX())), static_cast<GLint>(std::lround(r.getMinY())),
            static_cast<GLsizei>(std::lround(r.size.width)), static_cast<GLsizei>(std::lround(r.size.height))};
}

void GlBackend::useViewport(const Viewport& viewport) {
    m_viewport = viewport;
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
}

// The scissor goes off before the clear, because glClear is clipped by it; clear() then also sees
// the flag down and marks the screen black. The viewport and projection are left to
// bindRenderTarget.
void GlBackend::beginFrame() {
    m_drawCalls = 0;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    m_boundTarget = 0;
    glDisable(GL_SCISSOR_TEST);
    m_scissorEnabled = false;
    clear(kOpaqueBlack);
}

void GlBackend::endFrame() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    m_scissorEnabled = false;
    glFlush();
}

// Has to come before setScissor for the same target, since the clip is computed from the
// projection and viewport stored here. A target missing from the map keeps the previous viewport.
void GlBackend::bindRenderTarget(RenderTargetId target, const Mat4& projection) {
    m_projection = projection;
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    m_boundTarget = target;
    if (target == 0) {
        useViewport(screenViewport());
        return;
    }
    const auto it = m_targetViewports.find(target);
    if (it != m_targetViewports.end()) useViewport(it->second);
}

// A black clear marks the screen black if it is unclipped or the screen was black already; over a
// drawn picture a clipped one leaves the flag false. Another colour makes it false, and clearing a
// render target does not touch it.
void GlBackend::clear(const Color4F& color) {
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
    // A clipped clear leaves the rest of the screen as it was.
    if (m_boundTarget == 0) m_screenBlack = color == kOpaqueBlack && (m_screenBlack || !m_scissorEnabled);
}

void GlBackend::setScissor(bool enabled, const Rect& rect) {
    m_scissorEnabled = enabled;
    if (!enabled) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    // World corners → normalised device coordinates → framebuffer pixels of the current viewport.
    const Vec3 a = m_projection.transformPoint(Vec3{rect.getMinX(), rect.getMinY(), 0});
    const Vec3 b = m_projection.transformPoint(Vec3{rect.getMaxX(), rect.getMaxY(), 0});
    // The range -1..1 maps onto the viewport: with x = 100 and width 800, -0.5 gives 100 + 0.5 *
    // 0.5 * 800 = 300.
    const auto toPixelX = [&](float ndc) { return m_viewport.x + (ndc + 1) * 0.5f * m_viewport.width; };
    const auto toPixelY = [&](float ndc) { return m_viewport.y + (ndc + 1) * 0.5f * m_viewport.height; };
    // A projection may mirror an axis, so the corners are sorted to keep width and height from
    // going negative, which glScissor rejects. Edges are rounded rather than sizes, so two
    // rectangles sharing an edge meet without gap or overlap.
    const long x0 = std::lround(toPixelX(std::min(a.x, b.x)));
    const long x1 = std::lround(toPixelX(std::max(a.x, b.x)));
    const long y0 = std::lround(toPixelY(std::min(a.y, b.y)));
    const long y1 = std::lround(toPixelY(std::max(a.y, b.y)));
    glEnable(GL_SCISSOR_TEST);
    glScissor(static_cast<GLint>(x0), static_cast<GLint>(y0), static_cast<GLsizei>(x1 - x0),
              static_cast<GLsizei>(y1 - y0));
}

// --- Textures and render targets

TextureId GlBackend::createTexture(int width, int height, PixelFormat format, const uint8_t* pixels) {
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    if (width <= 0 || height <= 0 || width > maxSize || height > maxSize) return 0;
    std::vector<uint8_t> expanded;
    if (pixels && format == PixelFormat::A8) {
        expanded = expandAlpha(pixels, static_cast<size_t>(width) * static_cast<size_t>(height));
        pixels = expanded.data();
    }
    while (glGetError() != GL_NO_ERROR) {
    }
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // With null pixels GL allocates the storage and leaves its contents undefined, so a render
    // target made on it needs a clear before blending.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    // Core GLES2 samples textures whose sides are not powers of two only with edge clamping and
    // without mipmaps; other settings would make them read as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    if (glGetError() != GL_NO_ERROR) {
        glDeleteTextures(1, &texture);
        return 0;
    }
    return texture;
}

void GlBackend::setTextureFilter(TextureId texture, bool smooth) {
    const GLint filter = smooth ? GL_LINEAR : GL_NEAREST;
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
}

void GlBackend::deleteTexture(TextureId texture) {
    const GLuint name = texture;
    glDeleteTextures(1, &name);
}

RenderTargetId GlBackend::createRenderTarget(TextureId texture, int width, int height) {
    // Render targets may be made while another one is bound: keep that binding.
    GLint bound = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(bound));
    if (!complete) {
        glDeleteFramebuffers(1, &framebuffer);
        return 0;
    }
    m_targetViewports[framebuffer] = Viewport{0, 0, width, height};
    return framebuffer;
}

void GlBackend::deleteRenderTarget(RenderTargetId target) {
    const GLuint name = target;
    glDeleteFramebuffers(1, &name);
    m_targetViewports.erase(name);
}

// --- Programs

ProgramId GlBackend::createProgram(const std::string& vertexSource, const std::string& fragmentSource) {
    const GLuint program = linkProgram(vertexSource, fragmentSource);
    if (program) m_programs[program] = ProgramInfo{program, {}, {}};
    return program;
}

void GlBackend::deleteProgram(ProgramId program) {
    // After forgetAll, a late call for an old program finds nothing in the map, so it does not
    // delete a built-in program that got the same number.
    if (m_programs.erase(program) > 0) glDeleteProgram(program);
}

GlBackend::ProgramInfo* GlBackend::findProgram(GLuint program) {
    const auto it = m_programs.find(program);
    return it == m_programs.end() ? nullptr : &it->second;
}

// A missing name is cached as -1 too, which glUniform calls ignore, so a program may leave out
// uniforms the backend sets.
GLint GlBackend::uniform(ProgramInfo& info, const std::string& name) {
    const auto it = info.uniforms.find(name);
    if (it != info.uniforms.end()) return it->second;
    const GLint location = glGetUniformLocation(info.program, name.c_str());
    info.uniforms.emplace(name, location);
    return location;
}

// Also caches -1 for a missing name, but here the callers must test for it, because the unsigned
// cast would turn it into an invalid index.
GLint GlBackend::attribute(ProgramInfo& info, const std::string& name) {
    const auto it = info.attributes.find(name);
    if (it != info.attributes.end()) return it->second;
    const GLint location = glGetAttribLocation(info.program, name.c_str());
    info.attributes.emplace(name, location);
    return location;
}

// --- Drawing

void GlBackend::useBlend(const BlendFunc& blend) {
    if (m_blendKnown && blend == m_blend) return;
    // One, Zero is the source as it stands: blending off gives the same without reading the target.
    if (blend == BlendFunc::DISABLE) {
        glDisable(GL_BLEND);
    } else {
        glEnable(GL_BLEND);
        glBlendFunc(static_cast<GLenum>(blend.src), static_cast<GLenum>(blend.dst));
    }
    m_blend = blend;
    m_blendKnown = true;
}

void GlBackend::enableAttribute(GLint location) {
    glEnableVertexAttribArray(static_cast<GLuint>(location));
    m_enabledAttributes.push_back(location);
}

// The arrays point into client memory that need only live for the current draw. One left enabled
// could be read by a later draw whose program does not set it.
void GlBackend::disableAttributes() {
    for (GLint location : m_enabledAttributes) glDisableVertexAttribArray(static_cast<GLuint>(location));
    m_enabledAttributes.clear();
}

// The program must already be in use, as glUniform calls act on the current one. Textures take
// consecutive units: with firstUnit 1, two of them get units 1 and 2, leaving 0 for the draw's own
// texture.
void GlBackend::setStateUniforms(ProgramInfo& info, const ProgramState& state, GLint firstUnit) {
    GLint unit = firstUnit;
    for (const ProgramState::TextureUniform& t : state.getTextureUniforms()) {
        glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
        const GLuint name = t.texture ? t.texture->getBackendId() : 0;
        glBindTexture(GL_TEXTURE_2D, name ? name : m_whiteTexture);
        glUniform1i(uniform(info, t.name), unit);
        ++unit;
    }
    glActiveTexture(GL_TEXTURE0);
    for (const ProgramState::MatrixUniform& m : state.getMatrixUniforms()) {
        glUniformMatrix4fv(uniform(info, m.name), 1, GL_FALSE, m.value.m);
    }
}

GlBackend::ProgramInfo* GlBackend::prepareVertexDraw(ProgramInfo& builtin, const ProgramState* state,
                                                     TextureId texture, const BlendFunc& blend,
                                                     const V3F_C4B_T2F* vertices) {
    ProgramInfo* info = &builtin;
    if (state) {
        info = findProgram(state->getProgram()->getBackendId());
        if (!info) return nullptr;
    }
    glUseProgram(info->program);
    useBlend(blend);
    // State uniforms come first, so the projection and u_texture set below win if the state uses
    // the same names.
    if (state) setStateUniforms(*info, *state, 1);
    glUniformMatrix4fv(uniform(*info, Program::kMVPMatrixUniform), 1, GL_FALSE, m_projection.m);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture ? texture : m_whiteTexture);
    glUniform1i(uniform(*info, "u_texture"), 0);
    const auto* bytes = reinterpret_cast<const uint8_t*>(vertices);
    const struct {
        const char* name;
        GLint components;
        GLenum type;
        GLboolean normalized;
        GLint offset;
    } layout[] = {{"a_position", 3, GL_FLOAT, GL_FALSE, kPositionOffset},
                  {"a_color", 4, GL_UNSIGNED_BYTE, GL_TRUE, kColorOffset},
                  {"a_texCoord", 2, GL_FLOAT, GL_FALSE, kTexCoordOffset}};
    for (const auto& a : layout) {
        const GLint location = attribute(*info, a.name);
        if (location < 0) continue;
        enableAttribute(location);
        glVertexAttribPointer(static_cast<GLuint>(location), a.components, a.type, a.normalized, kVertexStride,
                              bytes + a.offset);
    }
    return info;
}

// Over black with alpha 1, blending adds nothing to the colour and gives alpha a + (1 - a), for
// example 0.25 + 0.75 = 1. The quad's size is not tested, as pixels outside it stay black. The
// count is checked before quads[0] is read.
bool GlBackend::coversBlackScreen(const QuadDraw& draw) const {
    if (!m_screenBlack || m_boundTarget != 0 || draw.quadCount != 1 || draw.programState ||
        draw.blend != BlendFunc::ALPHA_PREMULTIPLIED) {
        return false;
    }
    // Its triangles (tl, bl, tr) and (tr, bl, br) must not overlap: tl and br on opposite sides of the
    // shared edge bl-tr, so that no pixel is drawn twice.
    const V3F_C4B_T2F_Quad& q = draw.quads[0];
    // The sign tells on which side of the edge p lies, in x and y only. With bl (0,0), tr (2,2),
    // tl (0,2) and br (2,0) the values are 4 and -4, so the product is negative. A degenerate quad
    // gives 0 and is blended normally.
    const auto side = [&](const Vec3& p) {
        const Vec3& a = q.bl.vertices;
        const Vec3& b = q.tr.vertices;
        return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
    };
    return side(q.tl.vertices) * side(q.br.vertices) < 0;
}

// Has to follow each GL draw: without it a second quad would take the opaque path and replace what
// the first left on the screen instead of blending with it.
void GlBackend::drewOnTarget() {
    if (m_boundTarget == 0) m_screenBlack = false;
    ++m_drawCalls;
}

// Splits large batches: 40000 quads become calls of 16384, 16384 and 7232, each with its vertex
// pointer moved to its first quad so that the shared indices start at 0 again. The opaque path
// needs exactly one quad, so the loop then runs once.
void GlBackend::drawQuads(const QuadDraw& draw) {
    const bool ontoBlack = coversBlackScreen(draw);
    ProgramInfo& builtin = ontoBlack ? m_builtinOpaque : m_builtin;
    const BlendFunc& blend = ontoBlack ? BlendFunc::DISABLE : draw.blend;
    for (size_t first = 0; first < draw.quadCount; first += kMaxQuadsPerCall) {
        const size_t count = std::min(kMaxQuadsPerCall, draw.quadCount - first);
        if (!prepareVertexDraw(builtin, draw.programState, draw.texture, blend, &draw.quads[first].tl)) return;
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count * 6), GL_UNSIGNED_SHORT, m_quadIndices.data());
        disableAttributes();
        drewOnTarget();
    }
}

void GlBackend::drawTriangles(const TriangleDraw& draw) {
    if (draw.vertexCount == 0) return;
    if (!prepareVertexDraw(m_builtin, draw.programState, draw.texture, draw.blend, draw.vertices)) return;
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(draw.vertexCount));
    disableAttributes();
    drewOnTarget();
}

// Positions, matrices and textures come from the state alone: no projection is set here, and
// textures start at unit 0 as there is no separate draw texture. An unknown program or no vertices
// draws nothing.
void GlBackend::drawTriangleStrip(const ProgramState& state, size_t vertexCount) {
    ProgramInfo* info = findProgram(state.getProgram()->getBackendId());
    if (!info || vertexCount == 0) return;
    glUseProgram(info->program);
    useBlend(BlendFunc::ALPHA_NON_PREMULTIPLIED);
    setStateUniforms(*info, state, 0);
    for (const ProgramState::Attribute& a : state.getAttributes()) {
        const GLint location = attribute(*info, a.name);
        if (location < 0 || !a.pointer) continue;
        enableAttribute(location);
        glVertexAttribPointer(static_cast<GLuint>(location), a.components, static_cast<GLenum>(a.type),
                              a.normalized ? GL_TRUE : GL_FALSE, a.stride, a.pointer);
    }
    glDrawArrays(GL_TRIANGLE_STRIP, 0, static_cast<GLsizei>(vertexCount));
    disableAttributes();
    drewOnTarget();
}

}  // namespace engine::gl
