/*
 * Replays a backend's recorded calls in order and adds up the pixel area their triangles cover.
 * Target and scissor calls change the state kept in FrameCounter, and draw calls are measured
 * under the state in force at that point, so the order of the calls decides the result. Each
 * triangle is mapped to pixels, cut to the clip box by clippedArea and added to the sum. The sum
 * is a geometric area, not a count of samples, so partly covered pixels add fractions.
 */
#include "engine/ShadedPixels.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/NullBackend.h"
#include "engine/Program.h"

namespace engine {

namespace {

// A clipping window in framebuffer pixels.
struct PixelBox {
    // A box with x1 <= x0 or y1 <= y0 is empty. scissor() can produce one when its rectangle lies
    // outside the viewport.
    double x0, y0, x1, y1;
};

struct Point {
    double x, y;
};

// Keeps the part of `polygon` on the inner side of one edge of the box (Sutherland-Hodgman).
template <typename Inside, typename Cross>
std::vector<Point> clipEdge(const std::vector<Point>& polygon, Inside inside, Cross cross) {
    std::vector<Point> out;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Point& a = polygon[i];
        // The index wraps so that the last corner joins the first and the outline stays closed.
        const Point& b = polygon[(i + 1) % polygon.size()];
        if (inside(a)) out.push_back(a);
        // The crossing is computed only when a and b lie on different sides, so their coordinates
        // on that axis differ and the division in `cross` has a non-zero divisor. A triangle with
        // one corner outside gains two crossings and becomes a quadrilateral.
        if (inside(a) != inside(b)) out.push_back(cross(a, b));
    }
    return out;
}

// Cuts the polygon by the four edges in turn, then takes the area of what is left with the
// shoelace formula. The triangle (0,0), (4,0), (0,4) has area 8; in the box 0,0 to 2,2 it covers
// the whole box, `twice` reaches 8 and the result is 4.
double clippedArea(std::vector<Point> polygon, const PixelBox& box) {
    const auto atX = [](double x) {
        return [x](const Point& a, const Point& b) { return Point{x, a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x)}; };
    };
    const auto atY = [](double y) {
        return [y](const Point& a, const Point& b) { return Point{a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y), y}; };
    };
    polygon = clipEdge(polygon, [&](const Point& p) { return p.x >= box.x0; }, atX(box.x0));
    polygon = clipEdge(polygon, [&](const Point& p) { return p.x <= box.x1; }, atX(box.x1));
    polygon = clipEdge(polygon, [&](const Point& p) { return p.y >= box.y0; }, atY(box.y0));
    polygon = clipEdge(polygon, [&](const Point& p) { return p.y <= box.y1; }, atY(box.y1));
    double twice = 0;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Point& a = polygon[i];
        const Point& b = polygon[(i + 1) % polygon.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    // The sign of the sum depends on the winding, so the absolute value counts both windings
    // alike. A polygon clipped away entirely gives 0.
    return std::fabs(twice) / 2;
}

// The state the draws of a frame are shaded under: the bound target's viewport and projection, and
// the scissor box (the whole viewport while scissoring is off).
class FrameCounter {
public:
    FrameCounter(const NullBackend& backend, const Rect& screenViewport)
        : m_backend(backend), m_screen(screenViewport) {
        // Draws recorded before the first target call are counted against the screen.
        bindTarget(0, Mat4());
    }

    void bindTarget(RenderTargetId target, const Mat4& projection) {
        m_projection = projection;
        m_viewport = {m_screen.getMinX(), m_screen.getMinY(), m_screen.getMaxX(), m_screen.getMaxY()};
        // Target 0 is the screen. An id without a record, or whose texture is not found, gets an
        // empty viewport, so draws into it add nothing.
        if (target != 0) {
            const auto it = m_backend.renderTargets().find(target);
            const NullBackend::TextureRecord* texture =
                it == m_backend.renderTargets().end() ? nullptr : m_backend.findTexture(it->second);
            m_viewport = texture ? PixelBox{0, 0, double(texture->width), double(texture->height)} : PixelBox{0, 0, 0, 0};
        }
        // Binding a target drops the previous scissor box; a scissor call has to come after the
        // bind to affect its draws.
        m_clip = m_viewport;
    }

    // The scissor rectangle is given in world units; its corners go to whole pixels as a GL backend
    // rounds them.
    void scissor(bool enabled, const Rect& rect) {
        // Starting from the full viewport keeps successive scissor boxes from narrowing each
        // other, and is all that switching the scissor off needs.
        m_clip = m_viewport;
        if (!enabled) return;
        const Point a = toPixels(m_projection, Vec3{rect.getMinX(), rect.getMinY(), 0});
        const Point b = toPixels(m_projection, Vec3{rect.getMaxX(), rect.getMaxY(), 0});
        // The projection may mirror an axis, so the corners are sorted before use. Corners at 10.4
        // and 99.6 give the range 10 to 100, which is then held within the viewport.
        m_clip.x0 = std::max(m_viewport.x0, std::round(std::min(a.x, b.x)));
        m_clip.x1 = std::min(m_viewport.x1, std::round(std::max(a.x, b.x)));
        m_clip.y0 = std::max(m_viewport.y0, std::round(std::min(a.y, b.y)));
        m_clip.y1 = std::min(m_viewport.y1, std::round(std::max(a.y, b.y)));
    }

    // A triangle whose corners `through` takes to normalised device coordinates.
    double triangle(const Mat4& through, const Vec3& a, const Vec3& b, const Vec3& c) const {
        if (m_clip.x1 <= m_clip.x0 || m_clip.y1 <= m_clip.y0) return 0;
        return clippedArea({toPixels(through, a), toPixels(through, b), toPixels(through, c)}, m_clip);
    }
    const Mat4& projection() const { return m_projection; }

private:
    Point toPixels(const Mat4& through, const Vec3& p) const {
        const Vec3 ndc = through.transformPoint(p);
        // Takes -1..1 to the viewport's extent: in a viewport from 0 to 100, an x of 0.5 lands at
        // 75.
        return {m_viewport.x0 + (ndc.x + 1) * 0.5 * (m_viewport.x1 - m_viewport.x0),
                m_viewport.y0 + (ndc.y + 1) * 0.5 * (m_viewport.y1 - m_viewport.y0)};
    }

    // Held by reference, so the backend has to outlive the counter.
    const NullBackend& m_backend;
    Rect m_screen;
    Mat4 m_projection;
    PixelBox m_viewport{};
    PixelBox m_clip{};
};

// A strip's vertex positions as its "a_position" attribute gives them (node space, 2 or 3 values a
// vertex) and the matrix that takes them to the device (Program::kMVPMatrixUniform); nothing when it
// has neither.
double stripPixels(const FrameCounter& counter, const NullBackend::Call& call) {
    const auto attribute = std::find_if(call.stripAttributes.begin(), call.stripAttributes.end(),
                                        [](const NullBackend::StripAttribute& a) { return a.name == "a_position"; });
    const auto matrix =
        std::find_if(call.stripMatrices.begin(), call.stripMatrices.end(),
                     [](const std::pair<std::string, Mat4>& m) { return m.first == Program::kMVPMatrixUniform; });
    if (attribute == call.stripAttributes.end() || matrix == call.stripMatrices.end()) return 0;
    // At least 1, because with 0 components the loop condition below would hold forever.
    const size_t components = static_cast<size_t>(std::max(attribute->components, 1));
    std::vector<Vec3> points;
    // Values that do not fill a whole vertex are left out: 7 values at 2 components give 3 points.
    for (size_t v = 0; (v + 1) * components <= attribute->values.size(); ++v) {
        const float* p = &attribute->values[v * components];
        points.push_back(Vec3{p[0], components > 1 ? p[1] : 0, components > 2 ? p[2] : 0});
    }
    double pixels = 0;
    // Each point from the third on forms a triangle with the two before it, so 4 points give 2
    // triangles. Adding to i, not subtracting from the unsigned size, keeps short strips from
    // wrapping around.
    for (size_t i = 0; i + 2 < points.size(); ++i) {
        // The strip's own matrix replaces the bound projection here, while the viewport and clip
        // box still come from the counter.
        pixels += counter.triangle(matrix->second, points[i], points[i + 1], points[i + 2]);
    }
    return pixels;
}

}  // namespace

double countShadedPixels(const NullBackend& backend, const Rect& screenViewport) {
    FrameCounter counter(backend, screenViewport);
    double pixels = 0;
    for (const NullBackend::Call& call : backend.calls()) {
        switch (call.kind) {
        case NullBackend::CallKind::BindTarget: counter.bindTarget(call.target, call.projection); break;
        case NullBackend::CallKind::Clear: break;
        case NullBackend::CallKind::Scissor: counter.scissor(call.scissorEnabled, call.scissorRect); break;
        case NullBackend::CallKind::Quads:
            for (const V3F_C4B_T2F_Quad& q : call.quads) {
                // The two triangles share the diagonal from tr to bl, so together they cover a
                // flat rectangular quad once, without overlap.
                pixels += counter.triangle(counter.projection(), q.tl.vertices, q.bl.vertices, q.tr.vertices);
                pixels += counter.triangle(counter.projection(), q.tr.vertices, q.bl.vertices, q.br.vertices);
            }
            break;
        case NullBackend::CallKind::Triangles:
            // Every three vertices are a separate triangle; one or two left over at the end are
            // ignored.
            for (size_t i = 0; i + 2 < call.vertices.size(); i += 3) {
                pixels += counter.triangle(counter.projection(), call.vertices[i].vertices, call.vertices[i + 1].vertices,
                                           call.vertices[i + 2].vertices);
            }
            break;
        case NullBackend::CallKind::Strip: pixels += stripPixels(counter, call); break;
        }
    }
    return pixels;
}

}  // namespace engine
