/*
 * Stands in for a drawing device by filling maps and a per-frame call list. Creating or deleting
 * textures, targets and programs changes the maps and leaves the list alone; binds, clears,
 * scissors and draws go through record(), which stamps the bound target, and then fill in their
 * own fields. beginFrame() empties the list, so a frame's calls have to be read before the next
 * one begins. Textures, targets and programs share one id counter starting at 1, which leaves 0
 * for failure or nothing bound.
 */
#include "engine/NullBackend.h"

#include <cstring>

#include "engine/Program.h"
#include "engine/ProgramState.h"
#include "engine/Texture2D.h"

namespace engine {

uint64_t NullBackend::hashPixels(const uint8_t* pixels, size_t size) {
    uint64_t h = 1469598103934665603ull;  // FNV-1a
    for (size_t i = 0; i < size; ++i) {
        h ^= pixels[i];
        h *= 1099511628211ull;
    }
    return h;
}

// The reference points into m_calls, which may move its elements when it grows: fill the call in
// before recording another.
NullBackend::Call& NullBackend::record(CallKind kind) {
    return m_calls.emplace_back(kind, m_boundTarget);
}

void NullBackend::beginFrame() {
    ++m_frames;
    // The quad lists are moved out before clear() destroys the calls, so their memory serves later
    // draws. A call that stored no quads has capacity 0 and is passed over.
    for (Call& call : m_calls) {
        if (call.quads.capacity() > 0) m_spareQuadLists.push_back(std::move(call.quads));
    }
    m_calls.clear();
    m_boundTarget = 0;
}

TextureId NullBackend::createTexture(int width, int height, PixelFormat format, const uint8_t* pixels) {
    if (width <= 0 || height <= 0) return 0;
    const size_t size = static_cast<size_t>(width) * static_cast<size_t>(height) * bytesPerPixel(format);
    const TextureId id = m_nextId++;
    const uint64_t hash = pixels && m_hashingPixels ? hashPixels(pixels, size) : 0;
    m_textures[id] = TextureRecord{width, height, format, false, pixels != nullptr, hash};
    return id;
}

void NullBackend::setTextureFilter(TextureId texture, bool smooth) {
    auto it = m_textures.find(texture);
    if (it != m_textures.end()) it->second.smooth = smooth;
}

void NullBackend::deleteTexture(TextureId texture) {
    m_textures.erase(texture);
}

// The size arguments are ignored. The texture must exist at this moment; deleting it later leaves
// the target's entry in place, still naming the old id.
RenderTargetId NullBackend::createRenderTarget(TextureId texture, int, int) {
    if (!m_textures.count(texture)) return 0;
    const RenderTargetId id = m_nextId++;
    m_targets[id] = texture;
    return id;
}

void NullBackend::deleteRenderTarget(RenderTargetId target) {
    m_targets.erase(target);
}

void NullBackend::bindRenderTarget(RenderTargetId target, const Mat4& projection) {
    // Set before recording, so the bind's own entry carries the new target rather than the one it
    // replaces.
    m_boundTarget = target;
    record(CallKind::BindTarget).projection = projection;
}

void NullBackend::clear(const Color4F& color) {
    record(CallKind::Clear).clearColor = color;
}

void NullBackend::setScissor(bool enabled, const Rect& rect) {
    Call& call = record(CallKind::Scissor);
    call.scissorEnabled = enabled;
    call.scissorRect = rect;
}

void NullBackend::drawQuads(const QuadDraw& draw) {
    Call& call = record(CallKind::Quads);
    call.texture = draw.texture;
    call.blend = draw.blend;
    call.programState = draw.programState;
    if (!m_recordingQuads) return;
    // A spare list still holds an earlier frame's quads; assign() below overwrites them and reuses
    // the room.
    if (!m_spareQuadLists.empty()) {
        call.quads = std::move(m_spareQuadLists.back());
        m_spareQuadLists.pop_back();
    }
    call.quads.assign(draw.quads, draw.quads + draw.quadCount);
}

void NullBackend::drawTriangles(const TriangleDraw& draw) {
    Call& call = record(CallKind::Triangles);
    call.texture = draw.texture;
    call.blend = draw.blend;
    call.programState = draw.programState;
    call.vertices.assign(draw.vertices, draw.vertices + draw.vertexCount);
}

ProgramId NullBackend::createProgram(const std::string& vertexSource, const std::string& fragmentSource) {
    const ProgramId id = m_nextId++;
    m_programs[id] = ProgramRecord{vertexSource, fragmentSource};
    return id;
}

void NullBackend::deleteProgram(ProgramId program) {
    m_programs.erase(program);
}

void NullBackend::drawTriangleStrip(const ProgramState& state, size_t vertexCount) {
    Call& call = record(CallKind::Strip);
    // The call keeps the state's address, so that pointer is good for as long as the caller's
    // state lives; uniforms and attribute values are copied out below.
    call.programState = &state;
    call.program = state.getProgram()->getBackendId();
    call.stripVertexCount = vertexCount;
    for (const auto& t : state.getTextureUniforms()) {
        call.stripTextures.emplace_back(t.name, t.texture ? t.texture->getBackendId() : 0);
    }
    for (const auto& m : state.getMatrixUniforms()) call.stripMatrices.emplace_back(m.name, m.value);
    for (const auto& a : state.getAttributes()) {
        StripAttribute read{a.name, a.components, {}};
        const auto* base = static_cast<const uint8_t*>(a.pointer);
        const size_t elementSize = a.type == AttribType::Float ? sizeof(float) : 1;
        // A stride of 0 means tightly packed: two floats per vertex give 8 bytes, so component 1
        // of vertex 3 is read at 3 * 8 + 4 = 28.
        const size_t stride = a.stride > 0 ? static_cast<size_t>(a.stride) : elementSize * a.components;
        // With a null pointer the loop does not run: the attribute is logged with its name and
        // component count but no values.
        for (size_t v = 0; base && v < vertexCount; ++v) {
            for (int c = 0; c < a.components; ++c) {
                const uint8_t* at = base + v * stride + static_cast<size_t>(c) * elementSize;
                if (a.type == AttribType::Float) {
                    float f;
                    std::memcpy(&f, at, sizeof f);
                    read.values.push_back(f);
                } else {
                    read.values.push_back(*at);
                }
            }
        }
        call.stripAttributes.push_back(std::move(read));
    }
}

// The pointers lead into m_calls, in call order, and may go stale with the next recorded call or
// beginFrame().
std::vector<const NullBackend::Call*> NullBackend::draws() const {
    std::vector<const Call*> out;
    for (const Call& c : m_calls) {
        if (c.kind == CallKind::Quads || c.kind == CallKind::Triangles || c.kind == CallKind::Strip) out.push_back(&c);
    }
    return out;
}

std::vector<const NullBackend::Call*> NullBackend::drawsInto(RenderTargetId target) const {
    std::vector<const Call*> out;
    for (const Call* c : draws()) {
        if (c->target == target) out.push_back(c);
    }
    return out;
}

const NullBackend::TextureRecord* NullBackend::findTexture(TextureId id) const {
    auto it = m_textures.find(id);
    return it == m_textures.end() ? nullptr : &it->second;
}

}  // namespace engine
