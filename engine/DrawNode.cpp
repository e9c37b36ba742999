/*
 * Builds capsules out of plain triangles and hands them to the renderer as a single command.
 * drawSegment appends to m_vertices, which keeps the original colours until clear. draw rebuilds
 * m_tinted from that list each time and submits the tinted copy.
 */
#include "engine/DrawNode.h"

#include <cmath>

#include "engine/Renderer.h"

namespace engine {

namespace {

uint8_t toByte(float f) {
    const float clamped = f < 0 ? 0 : (f > 1 ? 1 : f);
    return static_cast<uint8_t>(std::lround(clamped * 255));
}

}  // namespace

DrawNode* DrawNode::create() {
    auto* node = new DrawNode();
    if (node->init()) {
        node->autorelease();
        return node;
    }
    delete node;
    return nullptr;
}

// Adds 102 vertices: two body triangles, then 16 for each of the two caps.
void DrawNode::drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color) {
    const Color4B c(toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a));
    const auto add = [&](const Vec2& p) { m_vertices.push_back(V3F_C4B_T2F{Vec3{p.x, p.y, 0}, c, Tex2F{}}); };
    const float length = (to - from).length();
    // A segment of no length has no direction, so the x axis stands in; the body collapses and the
    // two caps form a full disc.
    const Vec2 along = length > 0 ? (to - from) / length : Vec2(1, 0);
    const Vec2 side(-along.y * radius, along.x * radius);

    // The body between the two caps.
    add(from + side);
    add(from - side);
    add(to + side);
    add(to + side);
    add(from - side);
    add(to - side);

    // Half discs: around `to` from its left side through the far end to its right side, and around
    // `from` from its right side through the near end back to its left side.
    const float start = std::atan2(side.y, side.x);
    // The angles fall from base by half a turn. From (0,0) to (10,0), start is 90 degrees, so the
    // cap at `to` sweeps through 0 to -90, and the other from 270 through 180 to 90.
    for (int cap = 0; cap < 2; ++cap) {
        const Vec2& centre = cap == 0 ? to : from;
        const float base = start + (cap == 0 ? 0 : kPi);
        for (int i = 0; i < kCapSlices; ++i) {
            const float a0 = base - kPi * i / kCapSlices;
            const float a1 = base - kPi * (i + 1) / kCapSlices;
            add(centre);
            add(centre + Vec2(std::cos(a0), std::sin(a0)) * radius);
            add(centre + Vec2(std::cos(a1), std::sin(a1)) * radius);
        }
    }
}

void DrawNode::clear() {
    m_vertices.clear();
}

void DrawNode::draw(Renderer* renderer, const Mat4& transform, uint32_t) {
    if (m_vertices.empty()) return;
    const Color3B& tint = getDisplayedColor();
    const uint8_t opacity = getDisplayedOpacity();
    // Starting from the untouched colours keeps tints from piling up over frames.
    m_tinted = m_vertices;
    for (V3F_C4B_T2F& v : m_tinted) {
        // The product is formed as an int, so it cannot overflow a byte: 200 tinted by 128 gives
        // 100, and 255 changes nothing.
        v.colors.r = static_cast<uint8_t>(v.colors.r * tint.r / 255);
        v.colors.g = static_cast<uint8_t>(v.colors.g * tint.g / 255);
        v.colors.b = static_cast<uint8_t>(v.colors.b * tint.b / 255);
        v.colors.a = static_cast<uint8_t>(v.colors.a * opacity / 255);
    }
    TrianglesCommand command;
    command.globalZ = getGlobalZOrder();
    command.programState = getProgramState();
    command.vertices = m_tinted.data();
    command.vertexCount = m_tinted.size();
    command.transform = transform;
    renderer->addCommand(command);
}

}  // namespace engine
