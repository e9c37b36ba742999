/*
 * Checks how CxBarrier turns points measured on a picture into Box2D fixtures. A point in pixels,
 * with y running down from the top left, becomes metres around the picture's centre with y running
 * up. Arrays of points are shifted and converted in place, then cut into runs of equal length that
 * become polygons on a body. The fixture tests use a real b2World but do not step it, so shapes
 * are read as they were created.
 */
#include <algorithm>
#include <iterator>
#include <vector>

#include <gtest/gtest.h>

#include "physics/CxBarrier.h"
#include "tests/physics/PhysicsTestHost.h"

namespace {

TEST(CxBarrierGeometry, PicturePointsMapToBodySpace) {
    struct Case {
        b2Vec2 picture;
        float w, h;
        b2Vec2 body;
    };
    const Case cases[] = {
        {{40, 50}, 200, 160, {-0.6f, 0.3f}},   {{40, 110}, 200, 160, {-0.6f, -0.3f}},
        {{160, 110}, 200, 160, {0.6f, -0.3f}}, {{160, 50}, 200, 160, {0.6f, 0.3f}},
        {{320, 480}, 640, 960, {0, 0}},        {{0, 0}, 640, 960, {-3.2f, 4.8f}},
        {{0, 0}, 183, 33, {-0.915f, 0.165f}},  {{640, 960}, 640, 960, {3.2f, -4.8f}},
    };
    // For (40, 50) in a 200 by 160 picture, x is (40 - 100) / 100 = -0.6 and y is (80 - 50) / 100
    // = 0.3; the y difference is reversed to point upwards.
    for (const Case& c : cases) {
        const b2Vec2 p = CxBarrier::getPointToBox2d(c.picture, c.w, c.h);
        EXPECT_NEAR(p.x, c.body.x, 1e-6) << c.picture.x << "," << c.picture.y << " in " << c.w << "x" << c.h;
        EXPECT_NEAR(p.y, c.body.y, 1e-6) << c.picture.x << "," << c.picture.y << " in " << c.w << "x" << c.h;
    }
}

TEST(CxBarrierGeometry, RunsAreShiftedAndConvertedInPlace) {
    b2Vec2 vertices[] = {{0, 0}, {0, 30}, {180, 30}, {180, 0}, {5, 5}};
    // The shift is in pixels, so it has to come before the conversion; the array itself is
    // returned, which lets calls be nested.
    EXPECT_EQ(CxBarrier::moveToBox2d(vertices, 4, 1, 1), vertices);
    EXPECT_EQ(vertices[0], b2Vec2(1, 1));
    EXPECT_EQ(vertices[2], b2Vec2(181, 31));
    EXPECT_EQ(vertices[4], b2Vec2(5, 5));  // beyond the count: untouched

    // The shifted corner (1, 1) becomes (1 - 91.5) / 100 = -0.905 and (16.5 - 1) / 100 = 0.155.
    EXPECT_EQ(CxBarrier::convertToBox2d(vertices, 4, 183, 33), vertices);
    EXPECT_NEAR(vertices[0].x, -0.905f, 1e-6);
    EXPECT_NEAR(vertices[0].y, 0.155f, 1e-6);
    EXPECT_NEAR(vertices[2].x, 0.895f, 1e-6);
    EXPECT_NEAR(vertices[2].y, -0.145f, 1e-6);
    EXPECT_EQ(vertices[4], b2Vec2(5, 5));
}

TEST(CxBarrierGeometry, EveryWholeRunBecomesOnePolygonFixture) {
    // Three quadrilaterals, then a pentagon made of the first five vertices.
    const b2Vec2 source[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0},  {2, 0}, {2, 1},
                             {3, 1}, {3, 0}, {4, 0}, {4, 2}, {5, 2}, {5, 0}};
    struct Case {
        const char* what;
        unsigned count;
        unsigned perPolygon;
        int fixtures;
    };
    // Eleven vertices in fours give two whole runs, and the last three vertices are dropped.
    // Twelve vertices would fill one run of nine, but a Box2D polygon takes 3 to 8 vertices by
    // default.
    const Case cases[] = {
        {"three whole runs", 12, 4, 3},
        {"a partial run is ignored", 11, 4, 2},
        {"fewer vertices than a run", 3, 4, 0},
        {"no vertices", 0, 4, 0},
        {"triangles", 12, 3, 4},
        {"runs of two make no polygon", 12, 2, 0},
        {"runs beyond the polygon limit", 12, 9, 0},
    };
    b2World world(b2Vec2(0, -9.8f));
    for (const Case& c : cases) {
        b2BodyDef bodyDef;
        b2Body* body = world.CreateBody(&bodyDef);
        b2Vec2 vertices[12];
        // A fresh copy for each case leaves source untouched for the expected centroids below.
        std::copy(std::begin(source), std::end(source), vertices);
        b2FixtureDef def;
        // These three values differ from the b2FixtureDef defaults, so finding them on the
        // fixtures shows that def was passed on.
        def.friction = 0.35f;
        def.density = 2.5f;
        def.restitution = 0.125f;
        CxBarrier::createFixtureWithVertices(vertices, c.count, c.perPolygon, body, &def);
        const std::vector<b2Fixture*> fixtures = phystest::fixturesOf(body);
        ASSERT_EQ(static_cast<int>(fixtures.size()), c.fixtures) << c.what;
        for (size_t i = 0; i < fixtures.size(); ++i) {
            EXPECT_EQ(fixtures[i]->GetType(), b2Shape::e_polygon) << c.what;
            EXPECT_FLOAT_EQ(fixtures[i]->GetFriction(), 0.35f) << c.what;
            EXPECT_FLOAT_EQ(fixtures[i]->GetDensity(), 2.5f) << c.what;
            EXPECT_FLOAT_EQ(fixtures[i]->GetRestitution(), 0.125f) << c.what;
            // Each fixture holds its own run (rectangles and triangles: centroid = mean of the vertices).
            const auto* shape = static_cast<const b2PolygonShape*>(fixtures[i]->GetShape());
            EXPECT_EQ(shape->m_count, static_cast<int>(c.perPolygon)) << c.what << " fixture " << i;
            b2Vec2 mean(0, 0);
            // Fixture i is held against run i, so the list must be in creation order, whereas
            // Box2D's own list starts with the newest.
            for (unsigned v = 0; v < c.perPolygon; ++v) mean += source[i * c.perPolygon + v];
            mean *= 1.0f / c.perPolygon;
            EXPECT_NEAR(shape->m_centroid.x, mean.x, 1e-5) << c.what << " fixture " << i;
            EXPECT_NEAR(shape->m_centroid.y, mean.y, 1e-5) << c.what << " fixture " << i;
        }
        world.DestroyBody(body);
    }
}

TEST(CxBarrierGeometry, ARunWithoutAreaMakesNoFixture) {
    b2World world(b2Vec2(0, -9.8f));
    b2BodyDef bodyDef;
    b2Body* body = world.CreateBody(&bodyDef);
    b2Vec2 vertices[] = {{0, 0}, {1, 0}, {2, 0}, {3, 0},          // on one line
                         {0, 0}, {0, 0}, {0, 0}, {0, 0},          // one point
                         {0, 0}, {0, 1}, {1, 1}, {1, 0}};         // a square
    b2FixtureDef def;
    CxBarrier::createFixtureWithVertices(vertices, 12, 4, body, &def);
    ASSERT_EQ(phystest::fixturesOf(body).size(), 1u);
    b2AABB box;
    phystest::fixturesOf(body)[0]->GetShape()->ComputeAABB(&box, body->GetTransform(), 0);
    // A polygon's bounding box includes its skin on both sides. The unit square gives a width of 1
    // plus two radii, while the points on one line would span 3.
    EXPECT_NEAR(box.upperBound.x - box.lowerBound.x, 1.0f + 2 * b2_polygonRadius, 1e-5);
}

}  // namespace
