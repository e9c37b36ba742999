#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/RenderBackend.h"

namespace engine {

// A backend without pixels: it keeps its textures, targets and programs as records and logs every call
// of the current frame, so tests can see draw calls, batches, quads (when asked for), scissor
// rectangles, render-target switches and custom-program strips, each with the target it went to.
class NullBackend : public RenderBackend {
public:
    struct TextureRecord {
        int width;
        int height;
        PixelFormat format;
        bool smooth;
        bool hasPixels;
        uint64_t pixelHash;  // hashPixels of the uploaded bytes; 0 without pixels or unless asked for
    };
    struct ProgramRecord {
        std::string vertexSource;
        std::string fragmentSource;
    };
    // A custom attribute as read from its pointer: `components` values per vertex (bytes as 0..255).
    struct StripAttribute {
        std::string name;
        int components;
        std::vector<float> values;
    };

    enum class CallKind { BindTarget, Clear, Scissor, Quads, Triangles, Strip };
    struct Call {
        // Made here, not defaulted: a defaulted constructor would have every new call zeroed whole
        // before its members are set, at every draw.
        Call(CallKind callKind, RenderTargetId boundTarget) : kind(callKind), target(boundTarget) {}

        CallKind kind;
        RenderTargetId target;  // the target bound when the call was made
        // BindTarget
        Mat4 projection;
        // Clear
        Color4F clearColor;
        // Scissor
        bool scissorEnabled = false;
        Rect scissorRect;
        // Quads, Triangles
        TextureId texture = 0;
        BlendFunc blend;
        const ProgramState* programState = nullptr;
        std::vector<V3F_C4B_T2F_Quad> quads;  // empty unless recordQuads() was asked for
        std::vector<V3F_C4B_T2F> vertices;
        // Strip
        ProgramId program = 0;
        size_t stripVertexCount = 0;
        std::vector<std::pair<std::string, TextureId>> stripTextures;
        std::vector<std::pair<std::string, Mat4>> stripMatrices;
        std::vector<StripAttribute> stripAttributes;
    };

    static uint64_t hashPixels(const uint8_t* pixels, size_t size);
    // From now on, every upload records the hash of its pixels in its texture record. Hashing reads
    // every byte, so it is left to the tests that compare pictures.
    void hashUploadedPixels() { m_hashingPixels = true; }
    // From now on, every quad draw keeps a copy of its quads in its call. Copying them is a second
    // pass over every quad of the frame, so it is left to the tests and tools that read them.
    void recordQuads() { m_recordingQuads = true; }

    // --- RenderBackend
    void beginFrame() override;
    void endFrame() override {}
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

    // --- Records
    // Calls since the last beginFrame.
    const std::vector<Call>& calls() const { return m_calls; }
    // The draws (quads, triangles, strips) of the current frame; all of them, or those into `target`.
    std::vector<const Call*> draws() const;
    std::vector<const Call*> drawsInto(RenderTargetId target) const;
    unsigned getFrameCount() const { return m_frames; }

    const std::map<TextureId, TextureRecord>& textures() const { return m_textures; }
    const TextureRecord* findTexture(TextureId id) const;
    // Target → the texture it draws into.
    const std::map<RenderTargetId, TextureId>& renderTargets() const { return m_targets; }
    const std::map<ProgramId, ProgramRecord>& programs() const { return m_programs; }

private:
    Call& record(CallKind kind);

    uint32_t m_nextId = 1;
    unsigned m_frames = 0;
    bool m_hashingPixels = false;
    bool m_recordingQuads = false;
    RenderTargetId m_boundTarget = 0;
    std::vector<Call> m_calls;
    // The quad lists of earlier frames' calls, kept for their room: recording a frame allocates nothing.
    std::vector<std::vector<V3F_C4B_T2F_Quad>> m_spareQuadLists;
    std::map<TextureId, TextureRecord> m_textures;
    std::map<RenderTargetId, TextureId> m_targets;
    std::map<ProgramId, ProgramRecord> m_programs;
};

}  // namespace engine
