/*
 * Draws a sprite's picture as a clockwise pie slice. Each draw rebuilds a triangle list from the
 * sprite's current quad and colour, then queues it with the sprite's texture and blend function.
 * The slice is cut in the quad's own coordinates, and texture coordinates are interpolated from
 * its corners. The sprite is retained, and draw relies on it being set.
 */
#include "engine/ProgressTimer.h"

#include <algorithm>
#include <cmath>

#include "engine/Renderer.h"
#include "engine/Sprite.h"

namespace engine {

namespace {

// Clockwise angle from 12 o'clock of the direction (x, y), in [0, 2π).
float clockAngle(float x, float y) {
    // The arguments are swapped on purpose, which measures from +y towards +x: (1, 0) gives π/2,
    // while (-1, 0) gives -π/2 and wraps to 3π/2.
    const float a = std::atan2(x, y);
    return a < 0 ? a + 2 * kPi : a;
}

}  // namespace

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    auto* timer = new ProgressTimer();
    if (timer->initWithSprite(sprite)) {
        timer->autorelease();
        return timer;
    }
    delete timer;
    return nullptr;
}

ProgressTimer::~ProgressTimer() {
    safeRelease(m_sprite);
}

bool ProgressTimer::initWithSprite(Sprite* sprite) {
    if (!sprite) return false;
    assignRetained(m_sprite, sprite);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(sprite->getContentSize());
    return true;
}

void ProgressTimer::setPercentage(float percentage) {
    m_percentage = std::min(100.0f, std::max(0.0f, percentage));
}

void ProgressTimer::buildFan() {
    m_vertices.clear();
    if (m_percentage <= 0) return;
    const V3F_C4B_T2F_Quad& quad = m_sprite->getQuad();
    const float x0 = quad.bl.vertices.x, y0 = quad.bl.vertices.y;
    const float x1 = quad.tr.vertices.x, y1 = quad.tr.vertices.y;
    // A quad without width or height would make vertexAt divide by zero.
    if (x1 <= x0 || y1 <= y0) return;
    const Vec2 centre((x0 + x1) / 2, (y0 + y1) / 2);
    const Color4B color(m_sprite->getDisplayedColor(), m_sprite->getDisplayedOpacity());

    // Texture coordinates follow the quad's (flips and rotation included).
    const auto vertexAt = [&](const Vec2& p) {
        const float s = (p.x - x0) / (x1 - x0);
        const float t = (p.y - y0) / (y1 - y0);
        const Tex2F& bl = quad.bl.texCoords;
        const Tex2F& br = quad.br.texCoords;
        const Tex2F& tl = quad.tl.texCoords;
        const Tex2F uv{bl.u + s * (br.u - bl.u) + t * (tl.u - bl.u), bl.v + s * (br.v - bl.v) + t * (tl.v - bl.v)};
        return V3F_C4B_T2F{Vec3{p.x, p.y, 0}, color, uv};
    };

    // The outline swept so far: 12 o'clock, the corners passed, and where the sweep meets the edge.
    const float sweep = m_percentage / 100 * 2 * kPi;
    std::vector<Vec2> outline{Vec2(centre.x, y1)};
    // Corners are listed in clockwise order, so the outline stays sorted by angle. On a square
    // they lie at 45, 135, 225 and 315 degrees; a 50% sweep of 180 degrees passes the first two.
    for (const Vec2& corner : {Vec2(x1, y1), Vec2(x1, y0), Vec2(x0, y0), Vec2(x0, y1)}) {
        if (clockAngle(corner.x - centre.x, corner.y - centre.y) < sweep) outline.push_back(corner);
    }
    const Vec2 dir(std::sin(sweep), std::cos(sweep));
    // The longer side exceeds the distance from the centre to any edge point, so it never cuts the
    // ray short. The smaller quotient below is the edge met first; the 1e-6 tests skip edges
    // nearly parallel to the ray. For a 200 x 100 quad at 25%, reach is 100, the middle of the
    // right edge.
    float reach = std::max(x1 - x0, y1 - y0);
    if (std::fabs(dir.x) > 1e-6f) reach = std::min(reach, ((dir.x > 0 ? x1 : x0) - centre.x) / dir.x);
    if (std::fabs(dir.y) > 1e-6f) reach = std::min(reach, ((dir.y > 0 ? y1 : y0) - centre.y) / dir.y);
    outline.push_back(centre + dir * reach);

    // Each neighbouring pair of outline points forms a triangle with the centre: four points give
    // three triangles, nine vertices.
    for (size_t i = 0; i + 1 < outline.size(); ++i) {
        m_vertices.push_back(vertexAt(centre));
        m_vertices.push_back(vertexAt(outline[i]));
        m_vertices.push_back(vertexAt(outline[i + 1]));
    }
}

void ProgressTimer::draw(Renderer* renderer, const Mat4& transform, uint32_t) {
    if (!m_sprite->getTexture()) return;
    buildFan();
    TrianglesCommand command;
    command.globalZ = getGlobalZOrder();
    command.texture = m_sprite->getTexture();
    command.blend = m_sprite->getBlendFunc();
    command.programState = getProgramState();
    command.vertices = m_vertices.data();
    command.vertexCount = m_vertices.size();
    command.transform = transform;
    renderer->addCommand(command);
}

}  // namespace engine
