#pragma once
#include <cstddef>
#include <memory>
#include <unordered_set>
#include <vector>

#include "engine/Math.h"
#include "engine/RenderBackend.h"
#include "engine/RenderCommands.h"

namespace engine {

class Program;
class ProgramState;
class Texture2D;

// Collects the commands of one frame while the scene is visited, then render() sorts them by global z
// (stable: equal z keep queue order, and the game's z is always 0, so draw order = visit order),
// batches consecutive compatible quad commands and hands everything to the backend. Batching never
// crosses a custom command, a triangles command, a scissor change or a render-target group.
//
// Ownership: the Director creates one Renderer (`new Renderer()`, null backend) before any texture or
// program exists, and deletes it last, after the texture cache and the sprite frame cache have been
// emptied. Textures and programs register themselves with the Director's renderer; any still alive
// when it goes lose their backend objects and stay inert.
class Renderer {
public:
    // Draws through a NullBackend until the host installs its own with setBackend.
    Renderer();
    explicit Renderer(std::unique_ptr<RenderBackend> backend);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    RenderBackend* getBackend() const { return m_backend.get(); }
    // Replaces the backend and re-creates every live texture, render target and program on the new one,
    // as recreate() does.
    void setBackend(std::unique_ptr<RenderBackend> backend);
    // After a lost graphics context: forgets every backend handle (they died with the context), reloads
    // file textures from their files, re-uploads textures made from pixels, re-creates render targets
    // empty (their content is lost) and recompiles programs from their sources; program states keep
    // pointing at their (recompiled) programs. The host calls this, then the director dispatches
    // "event_renderer_recreated".
    void recreate();

    // --- Queueing, during visit
    void addCommand(const QuadCommand& command);
    void addCommand(const TrianglesCommand& command);
    void addCommand(const CustomCommand& command);
    // Commands queued until the matching endRenderTarget draw into `target` (a texture made with
    // Texture2D::initAsRenderTarget), in queue order, before any command queued after the group. The
    // target's projection maps design point (x, y) to texel (x, y). With `clear`, the target is first
    // cleared to `clearColor`. Groups nest.
    void beginRenderTarget(Texture2D* target, bool clear, const Color4F& clearColor);
    void endRenderTarget();
    // Clips the commands queued until the matching popScissor to `worldRect` (design units of the
    // current target); nested rectangles intersect.
    void pushScissor(const Rect& worldRect);
    void popScissor();

    // Draws and empties the queue. Groups left open are closed. The screen's projection is orthographic
    // over the director's window size in design units.
    void render();

    // --- During render (custom command callbacks)
    // The projection of the target being drawn; outside render, the screen's.
    const Mat4& getProjection() const { return m_projection; }
    // Draws `vertexCount` vertices as a triangle strip with the state's program and attribute pointers.
    // Not counted in the statistics: the caller reports its batches and vertices.
    void drawTriangleStrip(const ProgramState& state, size_t vertexCount);

    // --- Statistics of the last render
    void addDrawnBatches(size_t n) { m_drawnBatches += n; }
    void addDrawnVertices(size_t n) { m_drawnVertices += n; }
    size_t getDrawnBatches() const { return m_drawnBatches; }
    size_t getDrawnVertices() const { return m_drawnVertices; }

    // --- Resource registry (Texture2D and Program call these)
    void registerTexture(Texture2D* texture) { m_textures.insert(texture); }
    void unregisterTexture(Texture2D* texture) { m_textures.erase(texture); }
    void registerProgram(Program* program) { m_programs.insert(program); }
    void unregisterProgram(Program* program) { m_programs.erase(program); }

private:
    enum class Kind { Quads, Triangles, Custom, Group, ScissorPush, ScissorPop };
    struct Command {
        Kind kind;
        float globalZ;
        Texture2D* texture;
        BlendFunc blend;
        ProgramState* programState;
        size_t first;  // Quads: first quad; Triangles: first vertex; Custom, Group: index
        size_t count;  // quads or vertices
        Rect rect;     // ScissorPush
    };
    struct Group {
        Texture2D* target = nullptr;  // null: the screen
        bool clear = false;
        Color4F clearColor;
        std::vector<Command> commands;
    };
    // The queued work of one frame. Rendering swaps it out first, so commands queued from a callback
    // during render wait for the next frame instead of growing the lists being drawn.
    struct Frame {
        std::vector<V3F_C4B_T2F_Quad> quads;
        std::vector<V3F_C4B_T2F> vertices;
        std::vector<CustomCommand> customs;
        std::vector<Group> groups{1};  // group 0: the screen
        std::vector<size_t> openGroups;
        void clear();
    };

    void queue(const Command& command);
    void runGroup(size_t index);
    void runTargetGroup(size_t index);
    void flushQuads(const std::vector<Command>& commands, size_t begin, size_t end);
    void bindTarget(RenderTargetId target, const Mat4& projection);
    void applyScissor();
    static Mat4 screenProjection();

    std::unique_ptr<RenderBackend> m_backend;
    Frame m_frame;    // being queued
    Frame m_drawing;  // being rendered
    std::vector<V3F_C4B_T2F_Quad> m_batchScratch;

    RenderTargetId m_target = 0;
    Mat4 m_projection;
    std::vector<Rect> m_scissorStack;

    size_t m_drawnBatches = 0;
    size_t m_drawnVertices = 0;

    std::unordered_set<Texture2D*> m_textures;
    std::unordered_set<Program*> m_programs;
};

}  // namespace engine
