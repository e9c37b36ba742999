/*
 * Checks barrier setup against a table of expected values: one body with its fixtures, and one or
 * two sprites bound to that body. A table row runs through two parameterised tests, one reading
 * the result of setup() at angle 0, the other turning the barrier by 90 degrees and letting the
 * layer copy the body transform to the sprites. The fixture loads the row's atlas first, because
 * the picture checks look frames up by name in the shared cache. A separate test probes two
 * barriers with points, since outer extents cannot show a gap inside them.
 */
#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/SpriteFrameCache.h"
#include "physics/CxBarrierDrawer.h"
#include "physics/CxBarrierDrawerBig.h"
#include "physics/CxBarrierGround120.h"
#include "physics/CxBarrierGround400.h"
#include "physics/CxBarrierGround500.h"
#include "physics/CxBarrierMixer.h"
#include "physics/CxBarrierPlate180.h"
#include "physics/CxBarrierPlate180H.h"
#include "physics/CxBarrierPlate500.h"
#include "physics/CxBarrierPole.h"
#include "physics/CxBarrierPot.h"
#include "physics/CxBarrierProp.h"
#include "physics/CxBarrierRoof.h"
#include "physics/CxBarrierShelf.h"
#include "physics/CxBarrierSlope.h"
#include "physics/CxBarrierTank.h"
#include "physics/CxBarrierTruck.h"
#include "physics/CxBarrierVessel.h"
#include "physics/CxLayerB2World.h"
#include "tests/physics/PhysicsTestHost.h"

namespace {

// The order min x, max x, min y, max y matters, because the table fills this by position: {-0.6,
// 0.6, -0.3, 0.3} is a shape 1.2 m wide and 0.6 m high.
struct Bounds {
    float minX, maxX, minY, maxY;
};

// Extent of the fixtures' cores in body space (polygon vertices; circle centre ± radius).
Bounds boundsOf(b2Body* body) {
    // Starts inside out, so the first point added sets all four sides. A body without fixtures
    // would keep these values and miss the table's figures by far.
    Bounds b{1e9f, -1e9f, 1e9f, -1e9f};
    auto add = [&b](const b2Vec2& p) {
        b.minX = std::min(b.minX, p.x);
        b.maxX = std::max(b.maxX, p.x);
        b.minY = std::min(b.minY, p.y);
        b.maxY = std::max(b.maxY, p.y);
    };
    for (b2Fixture* f : phystest::fixturesOf(body)) {
        if (f->GetType() == b2Shape::e_circle) {
            const auto* circle = static_cast<const b2CircleShape*>(f->GetShape());
            // Two opposite corners of the square round the circle are enough, because add() widens
            // both axes.
            add(circle->m_p - b2Vec2(circle->m_radius, circle->m_radius));
            add(circle->m_p + b2Vec2(circle->m_radius, circle->m_radius));
        } else {
            // The cast is unchecked, so bodies measured here may hold circles and polygons but no
            // edge or chain shapes. The vertices leave out the polygon's skin radius, which keeps
            // the result comparable with the authored sizes.
            const auto* polygon = static_cast<const b2PolygonShape*>(f->GetShape());
            for (int i = 0; i < polygon->m_count; ++i) add(polygon->m_vertices[i]);
        }
    }
    return b;
}

struct BarrierCase {
    const char* name;
    const char* atlas;  // where its pictures are
    // A function rather than an object, because the table is built before a test runs and each
    // test needs a fresh barrier made after its host exists.
    std::function<CxBarrier*()> create;
    b2BodyType type;
    int fixtures;
    // Friction and density must hold for each fixture of the body, not just for the first.
    float friction;
    float density;
    Bounds bounds;  // body space, metres, worked out from the authored pictures
    const char* back;
    int backZ;
    const char* front;  // null: one picture only
    // Not read when front is null; those rows pass 0.
    int frontZ;
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BarrierCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const BarrierCase& c, std::ostream* os) { *os << "barrier " << c.name; }

// Bounds are pixels divided by 100: Plate180 spans -0.905 to 0.895, which is 180 pixels with the
// centre half a pixel to the left. Some rows differ in a single respect: Pot is Vessel drawn two
// orders higher (102 and 302), and Plate180H is Plate180 with density 2.8 in place of 1.2.
const BarrierCase kBarriers[] = {
    {"Ground120", "game_scene13.plist", [] { return CxBarrierGround120::create(); }, b2_staticBody, 1, 0.2f, 1.0f,
     {-0.6f, 0.6f, -0.3f, 0.3f}, "ground_120_u.png", 100, "ground_120_b.png", 300},
    {"Ground400", "game_scene15.plist", [] { return CxBarrierGround400::create(); }, b2_staticBody, 1, 0.2f, 1.0f,
     {-2.03f, 2.03f, -3.28f, -2.68f}, "ground_400_u.png", 100, "ground_400_b.png", 300},
    {"Ground500", "game_scene00.plist", [] { return CxBarrierGround500::create(); }, b2_staticBody, 1, 0.2f, 1.0f,
     {-2.62f, 2.62f, -0.62f, 0.51f}, "ground_500_u.png", 100, "ground_500_b.png", 300},
    {"Plate500", "game_scene05.plist", [] { return CxBarrierPlate500::create(); }, b2_dynamicBody, 1, 0.2f, 1.5f,
     {-2.6f, 2.58f, 0.6f, 1.1f}, "ground_plate_u.png", 100, "ground_plate_b.png", 300},
    {"Pole", "game_scene05.plist", [] { return CxBarrierPole::create(); }, b2_staticBody, 1, 0.2f, 2.0f, {-0.45f, 0.46f, -1.6f, 0.6f},
     "ground_pole_u.png", 100, "ground_pole_b.png", 300},
    {"Vessel", "game_scene03.plist", [] { return CxBarrierVessel::create(); }, b2_staticBody, 3, 0.15f, 1.0f,
     {-2.3f, 2.3f, -3.0f, 1.64f}, "ground_pod_in.png", 100, "ground_pod_out.png", 300},
    {"Pot", "game_scene03.plist", [] { return CxBarrierPot::create(); }, b2_staticBody, 3, 0.15f, 1.0f, {-2.3f, 2.3f, -3.0f, 1.64f},
     "ground_pod_in.png", 102, "ground_pod_out.png", 302},
    {"Roof", "game_scene02.plist", [] { return CxBarrierRoof::create(); }, b2_staticBody, 3, 0.15f, 1.0f, {-2.84f, 2.85f, -1.6f, 1.28f},
     "ground_roof.png", 100, nullptr, 0},
    {"Truck", "game_scene01.plist", [] { return CxBarrierTruck::create(); }, b2_staticBody, 3, 0.15f, 1.0f,
     {-2.8f, 2.82f, -1.425f, 1.355f}, "ground_truck_u.png", 100, "ground_truck_b.png", 300},
    {"Shelf", "game_scene06.plist", [] { return CxBarrierShelf::create(); }, b2_staticBody, 3, 0.15f, 1.0f, {-2.9f, 1.14f, -3.0f, 3.0f},
     "ground_shelf_in.png", 100, "ground_shelf_out.png", 300},
    {"Drawer", "game_scene06.plist", [] { return CxBarrierDrawer::create(); }, b2_dynamicBody, 3, 0.15f, 1.0f,
     {-1.91f, 1.91f, -0.905f, 0.905f}, "ground_drawer_small.png", 100, nullptr, 0},
    // Converted in a 380 × 520 box while reaching 382 × 522: one pixel off centre.
    {"DrawerBig", "game_scene06.plist", [] { return CxBarrierDrawerBig::create(); }, b2_dynamicBody, 3, 0.15f, 1.0f,
     {-1.9f, 1.92f, -2.62f, 2.6f}, "ground_drawer_big.png", 100, nullptr, 0},
    {"Slope", "game_scene07.plist", [] { return CxBarrierSlope::create(); }, b2_staticBody, 1, 0.2f, 1.0f, {-2.82f, 2.78f, -3.78f, -2.3f},
     "ground_slope_u.png", 100, "ground_slope_b.png", 300},
    {"Prop", "game_scene08.plist", [] { return CxBarrierProp::create(); }, b2_staticBody, 1, 0.2f, 1.0f, {-0.1f, 0.1f, -0.12f, 0.08f},
     "ground_prop_u.png", 100, "ground_prop_b.png", 300},
    {"Tank", "game_scene09.plist", [] { return CxBarrierTank::create(); }, b2_staticBody, 5, 0.15f, 1.0f, {-2.4f, 2.4f, -2.76f, 3.72f},
     "ground_bottle_in.png", 100, "ground_bottle_out.png", 300},
    {"Mixer", "game_scene09b.plist", [] { return CxBarrierMixer::create(); }, b2_dynamicBody, 5, 0.15f, 1.0f,
     {-2.46f, 2.44f, -2.48f, 2.46f}, "ground_mixer_in.png", 100, "ground_mixer_out.png", 300},
    {"Plate180", "game_scene08.plist", [] { return CxBarrierPlate180::create(); }, b2_dynamicBody, 1, 0.3f, 1.2f,
     {-0.905f, 0.895f, -0.145f, 0.155f}, "ground_plate_180.png", 300, nullptr, 0},
    {"Plate180H", "game_scene08.plist", [] { return CxBarrierPlate180H::create(); }, b2_dynamicBody, 1, 0.3f, 2.8f,
     {-0.905f, 0.895f, -0.145f, 0.155f}, "ground_plate_180.png", 300, nullptr, 0},
};

class CxBarrierSingleBodyTest : public ::testing::TestWithParam<BarrierCase> {
protected:
    // A fatal failure here makes googletest skip the test body, so the tests can use layer without
    // a null check.
    void SetUp() override {
        ASSERT_TRUE(ui.loadAtlases({GetParam().atlas})) << "content pack missing: set ZELLRUN_CONTENT_DIR";
        layer = CxLayerB2World::create();
        ui.scene->addChild(layer);
    }

    phystest::PhysicsTestHost ui;
    CxLayerB2World* layer = nullptr;
};

TEST_P(CxBarrierSingleBodyTest, BuildsItsBodyFixturesAndPictures) {
    const BarrierCase& c = GetParam();
    // Three different channel values, so that swapped channels would show.
    const engine::Color3B colour(200, 150, 100);
    CxBarrier* barrier = c.create();
    ASSERT_NE(barrier, nullptr);
    // create() makes no body; that is left to setup(), which needs the layer.
    EXPECT_EQ(barrier->m_body, nullptr);
    EXPECT_TRUE(barrier->setup(layer, 0.5f, -1.0f, 0.0f, colour));

    b2Body* body = barrier->m_body;
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->GetType(), c.type);
    // Exact comparison works because 0.5 and -1.0 have exact float values and the angle is 0.
    EXPECT_EQ(body->GetPosition(), b2Vec2(0.5f, -1.0f));
    EXPECT_EQ(body->GetAngle(), 0.0f);

    const std::vector<b2Fixture*> fixtures = phystest::fixturesOf(body);
    ASSERT_EQ(static_cast<int>(fixtures.size()), c.fixtures);
    for (b2Fixture* f : fixtures) {
        EXPECT_FLOAT_EQ(f->GetFriction(), c.friction);
        EXPECT_FLOAT_EQ(f->GetDensity(), c.density);
        EXPECT_EQ(f->GetRestitution(), 0.0f);
        EXPECT_FALSE(f->IsSensor());
        // These three filter values are Box2D's defaults: the barrier collides with whatever
        // accepts category 1.
        EXPECT_EQ(f->GetFilterData().categoryBits, 0x0001);
        EXPECT_EQ(f->GetFilterData().maskBits, 0xFFFF);
        EXPECT_EQ(f->GetFilterData().groupIndex, 0);
        if (f->GetType() == b2Shape::e_polygon) {
            EXPECT_EQ(f->GetShape()->m_radius, b2_polygonRadius);
            EXPECT_EQ(static_cast<const b2PolygonShape*>(f->GetShape())->m_count, 4);
        }
    }
    const Bounds b = boundsOf(body);
    // The tolerance takes up float rounding but is a thousandth of a pixel, so a barrier that is
    // one pixel (0.01 m) out still fails.
    EXPECT_NEAR(b.minX, c.bounds.minX, 1e-5);
    EXPECT_NEAR(b.maxX, c.bounds.maxX, 1e-5);
    EXPECT_NEAR(b.minY, c.bounds.minY, 1e-5);
    EXPECT_NEAR(b.maxY, c.bounds.maxY, 1e-5);

    // The back picture is the barrier itself; a front picture is a second sprite body on the same body,
    // and the body's user data names the last one bound.
    ASSERT_GE(layer->m_spriteBodies.size(), c.front ? 2u : 1u);
    EXPECT_EQ(layer->m_spriteBodies[0], barrier);
    EXPECT_EQ(barrier->getParent(), layer);
    EXPECT_EQ(barrier->getLocalZOrder(), c.backZ);
    EXPECT_EQ(barrier->getColor(), colour);
    EXPECT_EQ(barrier->getSpriteFrame(), engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(c.back));
    // Two failed lookups would both be null and pass the comparison above, so the frame must be
    // shown to exist as well.
    EXPECT_NE(barrier->getSpriteFrame(), nullptr);
    if (c.front) {
        // Index 1 relies on setup() registering the back picture first and the front picture
        // straight after it.
        CxSpriteBody* front = layer->m_spriteBodies[1];
        EXPECT_EQ(front->m_body, body);
        EXPECT_EQ(front->getParent(), layer);
        EXPECT_EQ(front->getLocalZOrder(), c.frontZ);
        EXPECT_EQ(front->getColor(), colour);
        EXPECT_EQ(front->getSpriteFrame(), engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(c.front));
        EXPECT_NE(front->getSpriteFrame(), nullptr);
        EXPECT_EQ(CxSpriteBody::fromBody(body), front);
    } else {
        EXPECT_EQ(CxSpriteBody::fromBody(body), barrier);
        // A barrier with one picture may still bring a further sprite, provided it belongs to
        // another body. That is why the size check above sets a minimum and not an exact count.
        if (layer->m_spriteBodies.size() > 1) {
            EXPECT_NE(layer->m_spriteBodies[1]->m_body, body);
        }
    }
    for (CxSpriteBody* sprite : layer->m_spriteBodies) EXPECT_FALSE(sprite->m_isGrabbable);
}

TEST_P(CxBarrierSingleBodyTest, TurnsByTheSetupAngleAndThePicturesFollow) {
    const BarrierCase& c = GetParam();
    CxBarrier* barrier = c.create();
    barrier->setup(layer, -1.0f, 2.0f, 90.0f, engine::Color3B::WHITE);
    // setup() takes degrees while the body keeps radians: 90 becomes pi / 2.
    EXPECT_NEAR(barrier->m_body->GetAngle(), 1.5707963f, 1e-6);
    layer->callBodys_updateTransformByBody();
    for (CxSpriteBody* sprite : layer->m_spriteBodies) {
        // Sprites bound to other bodies follow their own transforms, so the figures below do not
        // apply to them.
        if (sprite->m_body != barrier->m_body) continue;
        // The sign flips because sprites turn clockwise for positive angles and Box2D bodies turn
        // anticlockwise. Positions scale by 100 units to a metre, so (-1, 2) becomes (-100, 200).
        EXPECT_NEAR(sprite->getRotation(), -90.0f, 1e-4);
        EXPECT_NEAR(sprite->getPositionX(), -100.0f, 1e-3);
        EXPECT_NEAR(sprite->getPositionY(), 200.0f, 1e-3);
    }
}

// The row's name becomes part of the test name, so it must be unique in the table and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(AllMembers, CxBarrierSingleBodyTest, ::testing::ValuesIn(kBarriers),
                         [](const ::testing::TestParamInfo<BarrierCase>& info) { return std::string(info.param.name); });

// The gaps of the tank and the mixer let cartons fall through the middle of their bottom.
TEST(CxBarrierOpenings, TheTankAndTheMixerHaveAGapInTheirBottom) {
    // No atlas is loaded, since this test reads fixtures and looks at no sprite.
    phystest::PhysicsTestHost ui;
    CxLayerB2World* layer = CxLayerB2World::create();
    ui.scene->addChild(layer);
    struct Case {
        const char* name;
        CxBarrier* barrier;
        float bottomY;  // body space, the middle of the bottom bars
    };
    // The probing heights lie just above the lowest edge in the table: the tank's -2.62 is 0.14
    // above -2.76, the mixer's -2.35 is 0.13 above -2.48.
    const Case cases[] = {{"Tank", CxBarrierTank::create(), -2.62f}, {"Mixer", CxBarrierMixer::create(), -2.35f}};
    for (const Case& c : cases) {
        // TestPoint takes world coordinates. With the body at the origin and unturned they equal
        // body coordinates, so bottomY can be used as it stands.
        c.barrier->setup(layer, 0, 0, 0, engine::Color3B::WHITE);
        auto solidAt = [&](float x, float y) {
            // Looks at this barrier's own fixtures, so the two barriers may overlap at the origin
            // without disturbing each other's result.
            for (b2Fixture* f : phystest::fixturesOf(c.barrier->m_body)) {
                if (f->TestPoint(b2Vec2(x, y))) return true;
            }
            return false;
        };
        EXPECT_TRUE(solidAt(-1.0f, c.bottomY)) << c.name;
        EXPECT_TRUE(solidAt(1.0f, c.bottomY)) << c.name;
        // Solid at 1.0 and open at 0.75 on both sides puts the width of the gap between 1.5 and 2
        // metres.
        for (float x : {-0.75f, 0.0f, 0.75f}) EXPECT_FALSE(solidAt(x, c.bottomY)) << c.name << " x " << x;
    }
}

}  // namespace
