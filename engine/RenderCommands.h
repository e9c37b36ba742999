#pragma once
#include <cstddef>
#include <functional>

#include "engine/Math.h"
#include "engine/RenderTypes.h"

namespace engine {

class ProgramState;
class Texture2D;

// The commands nodes hand to Renderer::addCommand while they are visited. Every command is copied when
// it is queued, and vertex data is copied and transformed to world space (design units) at that moment:
// the pointers in a command only need to stay valid for the duration of the addCommand call. Textures
// and program states are not retained; they must live until the end of the frame's render (nodes keep
// theirs retained, and the autorelease pool drains after rendering).

// Textured, coloured quads given in node space with the node's transform. A null texture draws the
// vertex colours only. A null program state means the built-in textured program. Consecutive quad
// commands with the same texture, blend function and program state become one draw call.
struct QuadCommand {
    float globalZ = 0;
    Texture2D* texture = nullptr;
    BlendFunc blend;
    ProgramState* programState = nullptr;
    const V3F_C4B_T2F_Quad* quads = nullptr;
    size_t quadCount = 0;
    Mat4 transform;
};

// A triangle list (every three vertices one triangle) in node space with the node's transform; a null
// texture draws the vertex colours only. Each command is one draw call.
struct TrianglesCommand {
    float globalZ = 0;
    Texture2D* texture = nullptr;
    BlendFunc blend;
    ProgramState* programState = nullptr;
    const V3F_C4B_T2F* vertices = nullptr;
    size_t vertexCount = 0;
    Mat4 transform;
};

// Runs `func` at its place in the queue during Renderer::render. The callback may draw through
// Renderer::drawTriangleStrip and should report what it drew with addDrawnBatches/addDrawnVertices.
// Quad batching never crosses a custom command.
struct CustomCommand {
    float globalZ = 0;
    std::function<void()> func;

    void init(float z) { globalZ = z; }
};

}  // namespace engine
