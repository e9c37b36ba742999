// DrawNode segments: filled capsules, drawn in call order.
#include <cmath>

#include "RenderFixture.h"
#include "engine/DrawNode.h"

using namespace engine;
using rendertest::RenderTest;

namespace {

// How many triangles of `v` contain (x, y).
int coverage(const std::vector<V3F_C4B_T2F>& v, float x, float y) {
    int n = 0;
    // Writing the bound as i + 2 < size() keeps an empty list safe from unsigned wrap-around and
    // ignores an incomplete last triangle.
    for (size_t i = 0; i + 2 < v.size(); i += 3) {
        const Vec3 &a = v[i].vertices, &b = v[i + 1].vertices, &c = v[i + 2].vertices;
        // Each value tells on which side of one edge the point lies. Signs that never conflict
        // mean inside, whichever way the triangle winds. Zero conflicts with nothing, so a point
        // exactly on an edge shared by two triangles counts for both.
        const float d1 = (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x);
        const float d2 = (c.x - b.x) * (y - b.y) - (c.y - b.y) * (x - b.x);
        const float d3 = (a.x - c.x) * (y - c.y) - (a.y - c.y) * (x - c.x);
        const bool neg = d1 < 0 || d2 < 0 || d3 < 0, pos = d1 > 0 || d2 > 0 || d3 > 0;
        n += !(neg && pos);
    }
    return n;
}

float distanceToSegment(const Vec2& p, const Vec2& a, const Vec2& b) {
    const Vec2 ab = b - a;
    const float len2 = ab.lengthSquared();
    // t is the position of the point's projection along the segment, clamped to its ends. For (0,
    // 0) to (100, 0) and the point (130, 40) it is 1.3, clamped to 1, so the distance is measured
    // from (100, 0) and is 50. A segment of zero length would divide by zero; it uses t = 0 and
    // becomes a plain distance to a.
    float t = len2 > 0 ? ((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / len2 : 0;
    t = std::fmax(0.0f, std::fmin(1.0f, t));
    return p.distance(a + ab * t);
}

}  // namespace

using Segments = RenderTest;

TEST_F(Segments, ASegmentFillsEveryPointWithinItsRadiusOnce) {
    struct Case {
        Vec2 from, to;
        float radius;
    };
    const Case cases[] = {
        {{0, 0}, {100, 0}, 10},
        {{20, 30}, {-40, 90}, 4},
        {{5, 5}, {5, 5}, 160},  // a dot: a full disc
    };
    for (const Case& c : cases) {
        DrawNode* node = DrawNode::create();
        node->drawSegment(c.from, c.to, c.radius, Color4F(1, 0, 0, 0.5f));
        const std::vector<V3F_C4B_T2F>& tris = node->getTriangles();
        // Sample a grid around the capsule: inside (with a margin for the polygonal caps) is covered
        // exactly once, so alpha blending stays even; outside is not covered.
        const float minX = std::fmin(c.from.x, c.to.x) - c.radius * 1.5f;
        const float minY = std::fmin(c.from.y, c.to.y) - c.radius * 1.5f;
        const float maxX = std::fmax(c.from.x, c.to.x) + c.radius * 1.5f;
        const float maxY = std::fmax(c.from.y, c.to.y) + c.radius * 1.5f;
        // Points within 2 % of the radius from the rim are not judged, as the caps are polygons
        // and not true arcs. For the dot of radius 160 that leaves out 3.2 units on either side.
        const float margin = c.radius * 0.02f;
        // The steps are fractions of the sampled box, so a small capsule and a large disc get
        // about the same number of samples.
        for (float x = minX + 0.37f; x < maxX; x += (maxX - minX) / 41) {
            for (float y = minY + 0.29f; y < maxY; y += (maxY - minY) / 37) {
                const float d = distanceToSegment(Vec2(x, y), c.from, c.to);
                if (d < c.radius - margin) {
                    EXPECT_EQ(coverage(tris, x, y), 1) << x << "," << y;
                } else if (d > c.radius + margin) {
                    EXPECT_EQ(coverage(tris, x, y), 0) << x << "," << y;
                }
            }
        }
        // The half alpha becomes 128: 0.5 × 255 = 127.5, rounded up.
        for (const V3F_C4B_T2F& v : tris) EXPECT_EQ(v.colors, Color4B(255, 0, 0, 128));
    }
}

TEST_F(Segments, PrimitivesDrawInCallOrderAsOneTriangleListAndClearRemovesThem) {
    DrawNode* node = DrawNode::create();
    node->setPosition(100, 0);
    node->drawSegment(Vec2(0, 0), Vec2(10, 0), 4, Color4F(0, 0, 1, 1));
    const size_t first = node->getTriangles().size();
    // Same end points with a smaller radius: the test relies on both segments producing the same
    // number of vertices, so that the total is 2 × first.
    node->drawSegment(Vec2(0, 0), Vec2(10, 0), 2, Color4F(1, 1, 1, 1));
    // Set after both segments were added, so the opacity has to be applied when the node draws.
    // Full alpha under opacity 51 gives 51.
    node->setOpacity(51);

    drawFrame(node);
    ASSERT_EQ(backend()->draws().size(), 1u);
    const NullBackend::Call& call = *backend()->draws()[0];
    EXPECT_EQ(call.kind, NullBackend::CallKind::Triangles);
    EXPECT_EQ(call.texture, 0u);
    ASSERT_EQ(call.vertices.size(), 2 * first);
    EXPECT_EQ(call.vertices.front().colors, Color4B(0, 0, 255, 51)) << "outline first, under the node's opacity";
    EXPECT_EQ(call.vertices.back().colors, Color4B(255, 255, 255, 51));
    EXPECT_NEAR(call.vertices.front().vertices.x, 100, 1e-4) << "in the node's own space";

    node->clear();
    EXPECT_TRUE(node->getTriangles().empty());
    // With its triangles cleared, a visit must produce no draw at all, not an empty one.
    drawFrame(node);
    EXPECT_TRUE(backend()->draws().empty());
}
