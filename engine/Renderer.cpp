/*
 * Turns the commands gathered during a scene visit into backend draw calls. Queueing copies
 * geometry into the vectors of m_frame and leaves small Command records that refer to it by index;
 * render() swaps that frame into m_drawing and walks it from group 0, the screen. An offscreen
 * target is a command in its enclosing group that points at another group, so nested targets
 * become recursion between runGroup and runTargetGroup. The bound target, projection and scissor
 * stack are shared state that each nested target saves and puts back.
 */
#include "engine/Renderer.h"

#include <algorithm>

#include "engine/Director.h"
#include "engine/NullBackend.h"
#include "engine/OpaqueDraw.h"
#include "engine/Program.h"
#include "engine/QuadGeometry.h"
#include "engine/Texture2D.h"

namespace engine {

namespace {

constexpr float kDepthRange = 1024;

// A size without area yields a default matrix, since an orthographic projection divides by the
// width and height.
Mat4 targetProjection(float width, float height) {
    if (width <= 0 || height <= 0) return Mat4();
    return Mat4::orthographic(0, width, 0, height, -kDepthRange, kDepthRange);
}

// Disjoint rectangles give a zero size, never a negative one: x ranges 0..10 and 20..30 give x0 =
// 20, x1 = 10 and width 0.
Rect intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.getMinX(), b.getMinX());
    const float y0 = std::max(a.getMinY(), b.getMinY());
    const float x1 = std::min(a.getMaxX(), b.getMaxX());
    const float y1 = std::min(a.getMaxY(), b.getMaxY());
    return Rect(x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0));
}

}  // namespace

// Clearing the vectors keeps their capacity for later frames. Shrinking groups to one element
// drops the offscreen groups but keeps group 0, which queue() and render() rely on being there.
void Renderer::Frame::clear() {
    quads.clear();
    vertices.clear();
    customs.clear();
    groups.resize(1);
    groups[0].commands.clear();
    openGroups.clear();
}

Renderer::Renderer() : Renderer(std::make_unique<NullBackend>()) {}

// Reads the window size through the Director, so Director::getInstance() must already work when a
// Renderer is constructed.
Renderer::Renderer(std::unique_ptr<RenderBackend> backend) : m_backend(std::move(backend)) {
    m_projection = screenProjection();
}

// The body runs before the members are destroyed, so the backend still exists while resources
// detach. Both loops walk the live registries, so detaching must not unregister the entry being
// visited.
Renderer::~Renderer() {
    for (Texture2D* texture : m_textures) texture->detachFromRenderer();
    for (Program* program : m_programs) program->detachFromRenderer();
}

// The assignment destroys the old backend before anything is re-created, so handles obtained from
// it are already dead when recreate() runs.
void Renderer::setBackend(std::unique_ptr<RenderBackend> backend) {
    m_backend = std::move(backend);
    recreate();
}

void Renderer::recreate() {
    // Copies: recreation does not touch the registry, but keep iteration independent of it anyway.
    const std::vector<Texture2D*> textures(m_textures.begin(), m_textures.end());
    const std::vector<Program*> programs(m_programs.begin(), m_programs.end());
    for (Texture2D* texture : textures) texture->recreateOnBackend();
    for (Program* program : programs) program->recreateOnBackend();
}

// --- Queueing

void Renderer::queue(const Command& command) {
    // Work goes to the innermost open target, or to the screen group when none is open.
    const size_t group = m_frame.openGroups.empty() ? 0 : m_frame.openGroups.back();
    m_frame.groups[group].commands.push_back(command);
}

// Records an index instead of a pointer because m_frame.quads may reallocate as later commands are
// added.
void Renderer::addCommand(const QuadCommand& c) {
    if (c.quadCount == 0 || !c.quads) return;
    const size_t first = m_frame.quads.size();
    m_frame.quads.insert(m_frame.quads.end(), c.quads, c.quads + c.quadCount);
    if (!c.transform.isIdentity()) transformQuads(c.transform, &m_frame.quads[first], c.quadCount);
    queue({Kind::Quads, c.globalZ, c.texture, c.blend, c.programState, first, c.quadCount, Rect()});
}

void Renderer::addCommand(const TrianglesCommand& c) {
    // Leftover vertices that do not fill a triangle are dropped: 8 vertices become 6.
    const size_t count = c.vertexCount - c.vertexCount % 3;
    if (count == 0 || !c.vertices) return;
    const size_t first = m_frame.vertices.size();
    m_frame.vertices.insert(m_frame.vertices.end(), c.vertices, c.vertices + count);
    for (size_t i = first; i < m_frame.vertices.size(); ++i) {
        m_frame.vertices[i].vertices = c.transform.transformPoint(m_frame.vertices[i].vertices);
    }
    queue({Kind::Triangles, c.globalZ, c.texture, c.blend, c.programState, first, count, Rect()});
}

void Renderer::addCommand(const CustomCommand& c) {
    m_frame.customs.push_back(c);
    queue({Kind::Custom, c.globalZ, nullptr, BlendFunc(), nullptr, m_frame.customs.size() - 1, 0, Rect()});
}

// The Group command is queued before its index is opened, so it lands in the enclosing group and
// marks where the target is drawn. In an empty frame the first target gets index 1, and group 0
// receives a command with first = 1.
void Renderer::beginRenderTarget(Texture2D* target, bool clear, const Color4F& clearColor) {
    const size_t index = m_frame.groups.size();
    m_frame.groups.push_back(Group{target, clear, clearColor, {}});
    queue({Kind::Group, 0, nullptr, BlendFunc(), nullptr, index, 0, Rect()});
    m_frame.openGroups.push_back(index);
}

void Renderer::endRenderTarget() {
    if (!m_frame.openGroups.empty()) m_frame.openGroups.pop_back();
}

// The marker is sorted at z 0 like other commands, so clipping relies on the commands between push
// and pop also having z 0.
void Renderer::pushScissor(const Rect& worldRect) {
    queue({Kind::ScissorPush, 0, nullptr, BlendFunc(), nullptr, 0, 0, worldRect});
}

void Renderer::popScissor() {
    queue({Kind::ScissorPop, 0, nullptr, BlendFunc(), nullptr, 0, 0, Rect()});
}

// --- Rendering

Mat4 Renderer::screenProjection() {
    const Size win = Director::getInstance()->getWinSize();
    return targetProjection(win.width, win.height);
}

void Renderer::render() {
    // m_drawing was cleared at the end of the previous render, so the swap also leaves m_frame
    // empty and ready for callbacks to queue into.
    std::swap(m_frame, m_drawing);
    m_drawnBatches = 0;
    m_drawnVertices = 0;
    m_scissorStack.clear();
    m_backend->beginFrame();
    bindTarget(0, screenProjection());
    runGroup(0);
    m_backend->endFrame();
    m_drawing.clear();
}

void Renderer::bindTarget(RenderTargetId target, const Mat4& projection) {
    m_target = target;
    m_projection = projection;
    m_backend->bindRenderTarget(target, projection);
}

void Renderer::applyScissor() {
    if (m_scissorStack.empty()) {
        m_backend->setScissor(false, Rect());
    } else {
        m_backend->setScissor(true, m_scissorStack.back());
    }
}

void Renderer::runGroup(size_t index) {
    std::vector<Command>& commands = m_drawing.groups[index].commands;
    const auto byZ = [](const Command& a, const Command& b) { return a.globalZ < b.globalZ; };
    // With equal z throughout, this linear check avoids the sort and the temporary buffer
    // stable_sort may allocate.
    if (!std::is_sorted(commands.begin(), commands.end(), byZ)) {
        std::stable_sort(commands.begin(), commands.end(), byZ);
    }
    for (size_t i = 0; i < commands.size(); ++i) {
        const Command& c = commands[i];
        switch (c.kind) {
            case Kind::Quads: {
                size_t end = i + 1;
                while (end < commands.size() && commands[end].kind == Kind::Quads &&
                       commands[end].texture == c.texture && commands[end].blend == c.blend &&
                       commands[end].programState == c.programState) {
                    ++end;
                }
                flushQuads(commands, i, end);
                // Leaves i on the last merged command. A run at 4, 5 and 6 has end = 7, so i
                // becomes 6 and the loop's increment continues at 7.
                i = end - 1;
                break;
            }
            case Kind::Triangles: {
                TriangleDraw draw;
                draw.texture = c.texture ? c.texture->getBackendId() : 0;
                draw.blend = c.blend;
                draw.programState = c.programState;
                draw.vertices = &m_drawing.vertices[c.first];
                draw.vertexCount = c.count;
                m_backend->drawTriangles(draw);
                addDrawnBatches(1);
                addDrawnVertices(c.count);
                break;
            }
            case Kind::Custom: {
                // Moved out so that a callback queueing more work cannot invalidate it.
                const std::function<void()> func = std::move(m_drawing.customs[c.first].func);
                if (func) func();
                break;
            }
            case Kind::Group:
                runTargetGroup(c.first);
                break;
            case Kind::ScissorPush:
                // Each entry is already intersected with those below it, so applyScissor() only
                // needs the top one.
                m_scissorStack.push_back(m_scissorStack.empty() ? c.rect : intersect(m_scissorStack.back(), c.rect));
                applyScissor();
                break;
            case Kind::ScissorPop:
                if (!m_scissorStack.empty()) {
                    m_scissorStack.pop_back();
                    applyScissor();
                }
                break;
        }
    }
}

void Renderer::runTargetGroup(size_t index) {
    const Group& group = m_drawing.groups[index];
    // A target without backend objects (its renderer went) draws nothing rather than onto the screen.
    if (group.target && group.target->getRenderTargetId() == 0) return;
    const RenderTargetId outerTarget = m_target;
    const Mat4 outerProjection = m_projection;
    // The target starts unclipped; the outer clipping returns afterwards.
    std::vector<Rect> outerScissor;
    outerScissor.swap(m_scissorStack);
    // The stack is empty after the swap, so this call turns clipping off.
    if (!outerScissor.empty()) applyScissor();
    if (group.target) {
        bindTarget(group.target->getRenderTargetId(),
                   targetProjection(static_cast<float>(group.target->getPixelsWide()),
                                    static_cast<float>(group.target->getPixelsHigh())));
    }
    // Must follow the bind and the scissor reset: the clear has to hit this target, and in OpenGL
    // a scissor would limit it.
    if (group.clear) m_backend->clear(group.clearColor);
    runGroup(index);
    if (group.target) bindTarget(outerTarget, outerProjection);
    // Pushes left unmatched inside the group are discarded, but the backend still has their
    // rectangle set, so the scissor must be applied again even when there was no outer clipping.
    const bool clippedInside = !m_scissorStack.empty();
    m_scissorStack.swap(outerScissor);
    if (clippedInside || !m_scissorStack.empty()) applyScissor();
}

void Renderer::flushQuads(const std::vector<Command>& commands, size_t begin, size_t end) {
    const Command& head = commands[begin];
    size_t total = head.count;
    bool contiguous = true;
    for (size_t k = begin + 1; k < end; ++k) {
        // A command with first 0 and count 2 followed by one with first 2 is contiguous, so the
        // stored quads can be drawn in place without copying.
        contiguous = contiguous && commands[k].first == commands[k - 1].first + commands[k - 1].count;
        total += commands[k].count;
    }
    const V3F_C4B_T2F_Quad* quads = &m_drawing.quads[head.first];
    if (!contiguous) {
        // Sorting by z moved commands apart: gather their quads.
        m_batchScratch.clear();
        for (size_t k = begin; k < end; ++k) {
            const auto from = m_drawing.quads.begin() + static_cast<long>(commands[k].first);
            m_batchScratch.insert(m_batchScratch.end(), from, from + static_cast<long>(commands[k].count));
        }
        quads = m_batchScratch.data();
    }
    QuadDraw draw;
    draw.texture = head.texture ? head.texture->getBackendId() : 0;
    // Chosen once for the whole merged run, from the final quad array, because the run is a single
    // draw call.
    draw.blend = blendForQuads(head.texture, head.blend, head.programState, quads, total);
    draw.programState = head.programState;
    draw.quads = quads;
    draw.quadCount = total;
    m_backend->drawQuads(draw);
    addDrawnBatches(1);
    addDrawnVertices(total * 4);
}

void Renderer::drawTriangleStrip(const ProgramState& state, size_t vertexCount) {
    m_backend->drawTriangleStrip(state, vertexCount);
}

}  // namespace engine
