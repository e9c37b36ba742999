#pragma once
#include <vector>

#include "engine/Node.h"
#include "engine/RenderTypes.h"

namespace engine {

// Untextured primitives in the node's own space, drawn in call order as one alpha-blended triangle
// list. Vertex colours are the primitive's colour times the node's displayed colour and opacity.
class DrawNode : public Node {
public:
    static DrawNode* create();

    // A filled capsule: every point within `radius` of the segment. The two end caps are half discs
    // approximated by kCapSlices triangles each.
    void drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color);
    // Removes every primitive.
    void clear();

    // The primitives' triangles in node space, three vertices each, with their own colours.
    const std::vector<V3F_C4B_T2F>& getTriangles() const { return m_vertices; }

    void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;

    static constexpr int kCapSlices = 16;

protected:
    DrawNode() = default;

private:
    std::vector<V3F_C4B_T2F> m_vertices;
    std::vector<V3F_C4B_T2F> m_tinted;
};

}  // namespace engine
