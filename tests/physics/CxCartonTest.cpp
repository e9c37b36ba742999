/*
 * Builds the carton classes through their factories, calls setup on each, and checks the resulting
 * Box2D body, fixture and sprite against a table of expected numbers. One parameterised test runs
 * each row of that table, while separate tests probe the cut corners of the gum outline, the
 * random look of normal cartons and the bounce on impact. The cartons hang in a CxLayerB2World,
 * which lists them and whose transform sweep brings the sprites to their bodies. A carton has no
 * body until setup has run, so the body checks come after it.
 */
#include <cstdlib>
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/SpriteFrameCache.h"
#include "physics/CxCartonAlien.h"
#include "physics/CxCartonAlienGhost.h"
#include "physics/CxCartonAlienGum.h"
#include "physics/CxCartonAlienGumBullet.h"
#include "physics/CxCartonAlienHx2.h"
#include "physics/CxCartonAlienVx2.h"
#include "physics/CxCartonNormal.h"
#include "physics/CxCartonNormalBullet.h"
#include "physics/CxLayerB2World.h"
#include "tests/physics/PhysicsTestHost.h"

namespace {

struct CartonCase {
    int classId;
    const char* name;
    // Wrapping the factories gives them one signature, whichever carton pointer each of them
    // returns.
    std::function<CxCarton*()> create;
    int group;
    float width, height;  // full size of the core, metres
    int vertices;
    float density, friction, restitution;
    bool bullet, grabbable;
    const char* frame;  // null: one of the normal pictures
    float mass;         // kg
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter; without it a
// failure would show the raw bytes of the struct.
void PrintTo(const CartonCase& c, std::ostream* os) { *os << "class " << c.classId << " " << c.name; }

// The gum rows weigh less than a full box: four corner triangles of 0.1 x 0.1 / 2 take 0.02 off
// the 0.5609 square metres, and 0.5409 x 9.75 gives 5.27378 kg.
const CartonCase kCartons[] = {
    {1, "Normal", [] { return CxCartonNormal::create(); }, 1, 0.79f, 0.71f, 4, 5.0f, 0.25f, 0, false, false, nullptr, 2.8045f},
    {2, "NormalBullet", [] { return CxCartonNormalBullet::create(); }, 1, 0.79f, 0.71f, 4, 5.0f, 0.25f, 0, true, false, nullptr, 2.8045f},
    {3, "Alien", [] { return CxCartonAlien::create(); }, 2, 0.79f, 0.71f, 4, 6.5f, 0.25f, 0, false, true, "char_box_e01.png", 3.64585f},
    {4, "AlienHx2", [] { return CxCartonAlienHx2::create(); }, 2, 1.59f, 0.71f, 4, 6.5f, 0.25f, 0, false, true, "char_box_e02.png", 7.33785f},
    {5, "AlienVx2", [] { return CxCartonAlienVx2::create(); }, 2, 0.79f, 1.42f, 4, 6.5f, 0.25f, 0, false, true, "char_box_e03.png", 7.2917f},
    {6, "AlienGum", [] { return CxCartonAlienGum::create(); }, 2, 0.79f, 0.71f, 8, 9.75f, 0.98f, 0, false, true, "char_box_e04.png", 5.27378f},
    {7, "AlienGumBullet", [] { return CxCartonAlienGumBullet::create(); }, 2, 0.79f, 0.71f, 8, 9.75f, 0.6f, 0.5f, true, true, "char_box_e04.png", 5.27378f},
    {8, "AlienGhost", [] { return CxCartonAlienGhost::create(); }, 2, 0.79f, 0.71f, 4, 6.5f, 0.25f, 0, false, false, "char_box_e05.png", 3.64585f},
};

class CxCartonTest : public ::testing::TestWithParam<CartonCase> {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so the picture checks can
        // rely on the atlas.
        ASSERT_TRUE(ui.loadCartonAtlas()) << "content pack missing: set ZELLRUN_CONTENT_DIR";
        layer = CxLayerB2World::create();
        ui.scene->addChild(layer);
        // Normal cartons pick their picture and tint at random; a fixed seed repeats the same
        // picks on each run.
        srand48(20261222);
    }

    phystest::PhysicsTestHost ui;
    CxLayerB2World* layer = nullptr;
};

TEST_P(CxCartonTest, BuildsTheBodyOfItsClass) {
    const CartonCase& c = GetParam();
    CxCarton* carton = c.create();
    ASSERT_NE(carton, nullptr);
    EXPECT_EQ(carton->m_state, 0);
    EXPECT_EQ(carton->m_body, nullptr);
    EXPECT_EQ(carton->getGroup(), c.group);

    // The position is in metres and the angle in degrees; the body reports that angle in radians,
    // as pi / 2.
    EXPECT_TRUE(carton->setup(layer, 1.25f, -0.5f, 90.0f));
    EXPECT_EQ(carton->m_state, 1);
    EXPECT_EQ(carton->m_gameLayer, layer);
    // setup itself enters the carton in the layer's list and among its children; the test makes no
    // call to addSpriteBody.
    EXPECT_EQ(layer->m_spriteBodies, std::vector<CxSpriteBody*>{carton});
    EXPECT_EQ(carton->getParent(), layer);
    EXPECT_EQ(carton->getLocalZOrder(), 0);
    EXPECT_EQ(carton->m_isBullet, c.bullet);
    EXPECT_EQ(carton->m_isGrabbable, c.grabbable);

    b2Body* body = carton->m_body;
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(CxSpriteBody::fromBody(body), carton);
    EXPECT_EQ(body->GetType(), b2_dynamicBody);
    EXPECT_EQ(body->IsBullet(), c.bullet);
    EXPECT_TRUE(body->IsSleepingAllowed());
    EXPECT_EQ(body->GetLinearDamping(), 0.0f);
    EXPECT_EQ(body->GetAngularDamping(), 0.0f);
    EXPECT_EQ(body->GetGravityScale(), 1.0f);
    EXPECT_EQ(body->GetPosition(), b2Vec2(1.25f, -0.5f));
    EXPECT_NEAR(body->GetAngle(), b2_pi / 2, 1e-6);
    EXPECT_NEAR(body->GetMass(), c.mass, 1e-3);

    const auto fixtures = phystest::fixturesOf(body);
    ASSERT_EQ(fixtures.size(), 1u);
    EXPECT_FLOAT_EQ(fixtures[0]->GetDensity(), c.density);
    EXPECT_FLOAT_EQ(fixtures[0]->GetFriction(), c.friction);
    EXPECT_FLOAT_EQ(fixtures[0]->GetRestitution(), c.restitution);
    ASSERT_EQ(fixtures[0]->GetType(), b2Shape::e_polygon);
    const auto* shape = static_cast<const b2PolygonShape*>(fixtures[0]->GetShape());
    EXPECT_EQ(shape->m_count, c.vertices);
    EXPECT_EQ(shape->m_radius, b2_polygonRadius);
    EXPECT_NEAR(shape->m_centroid.Length(), 0.0f, 1e-6);
    b2AABB box;
    shape->ComputeAABB(&box, b2Transform(b2Vec2(0, 0), b2Rot(0)), 0);
    // ComputeAABB pads the polygon by its skin radius on both sides, so two radii come off each
    // axis before the comparison with the core size.
    EXPECT_NEAR(box.upperBound.x - box.lowerBound.x - 2 * b2_polygonRadius, c.width, 1e-5);
    EXPECT_NEAR(box.upperBound.y - box.lowerBound.y - 2 * b2_polygonRadius, c.height, 1e-5);

    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    if (c.frame) {
        EXPECT_EQ(carton->getSpriteFrame(), frames->getSpriteFrameByName(c.frame));
        EXPECT_EQ(carton->getColor(), engine::Color3B::WHITE);  // aliens keep their own colours
    }
    // The picture of a normal carton is random, so for those rows only its presence and size can
    // be checked.
    ASSERT_NE(carton->getSpriteFrame(), nullptr);
    // The picture matches the body at 100 units a metre.
    EXPECT_NEAR(carton->getContentSize().width, c.width * 100, 1.0f);
    EXPECT_NEAR(carton->getContentSize().height, c.height * 100, 1.0f);

    // After the sweep 1.25 m reads as 125 units and -0.5 m as -50. The angle changes sign: 90
    // degrees counter-clockwise in Box2D is -90 on the sprite.
    layer->callBodys_updateTransformByBody();
    EXPECT_NEAR(carton->getRotation(), -90.0f, 1e-4);
    EXPECT_NEAR(carton->getPositionX(), 125.0f, 1e-3);
    EXPECT_NEAR(carton->getPositionY(), -50.0f, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(ByClassId, CxCartonTest, ::testing::ValuesIn(kCartons),
                         [](const ::testing::TestParamInfo<CartonCase>& info) {
                             // Test names may hold only letters, digits and underscores and must
                             // differ; the class id in front ensures the latter, as in 1_Normal.
                             return std::to_string(info.param.classId) + "_" + info.param.name;
                         });

// With half extents of 0.395 and 0.355, each cut runs along |x| + |y| = 0.65. The first point adds
// up to 0.72 and is outside, though a plain box would contain it; the other two, at 0.64 and 0.63,
// are just inside.
TEST(CxCartonGum, TheOctagonCutsEveryCornerByATenthOfAMetre) {
    phystest::PhysicsTestHost ui;
    CxLayerB2World* layer = CxLayerB2World::create();
    ui.scene->addChild(layer);
    CxCarton* gum = CxCartonAlienGum::create();
    gum->setup(layer, 0, 0, 0);
    b2Fixture* fixture = gum->m_body->GetFixtureList();
    for (float sx : {-1.0f, 1.0f}) {
        for (float sy : {-1.0f, 1.0f}) {
            EXPECT_FALSE(fixture->TestPoint(b2Vec2(sx * 0.38f, sy * 0.34f))) << sx << "," << sy;  // cut away
            EXPECT_TRUE(fixture->TestPoint(b2Vec2(sx * 0.32f, sy * 0.32f))) << sx << "," << sy;
            EXPECT_TRUE(fixture->TestPoint(b2Vec2(sx * 0.38f, sy * 0.25f))) << sx << "," << sy;
        }
    }
}

TEST(CxCartonNormalLook, NormalCartonsTakeOneOfFivePicturesAndARandomTint) {
    phystest::PhysicsTestHost ui;
    ASSERT_TRUE(ui.loadCartonAtlas()) << "content pack missing: set ZELLRUN_CONTENT_DIR";
    CxLayerB2World* layer = CxLayerB2World::create();
    ui.scene->addChild(layer);
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    std::vector<engine::SpriteFrame*> pictures;
    for (int i = 1; i <= 5; ++i) pictures.push_back(frames->getSpriteFrameByName("char_box_n0" + std::to_string(i) + ".png"));

    // Seeding directly before the first carton lets the end of the test repeat its draws.
    srand48(7);
    std::set<engine::SpriteFrame*> seen;
    std::set<int> reds;
    for (int i = 0; i < 60; ++i) {
        // Even indexes are CxCartonNormal, so carton 0 has the same class as the one rebuilt at
        // the end. The cast gives both branches of the conditional a common type.
        CxCarton* carton = (i % 2) ? static_cast<CxCarton*>(CxCartonNormalBullet::create()) : CxCartonNormal::create();
        carton->setup(layer, 0, 3.0f * i, 0);
        engine::SpriteFrame* frame = carton->getSpriteFrame();
        ASSERT_NE(std::find(pictures.begin(), pictures.end(), frame), pictures.end()) << i;
        seen.insert(frame);
        // A colour of the wheel between 0.4 and 1.0: one channel full, one at 0.4 (102).
        const engine::Color3B c = carton->getColor();
        EXPECT_EQ(std::max({c.r, c.g, c.b}), 255) << i;
        // 0.4 x 255 is 102; 101 is also accepted, which leaves room for a product truncated from
        // just below.
        EXPECT_GE(std::min({c.r, c.g, c.b}), 101) << i;
        EXPECT_LE(std::min({c.r, c.g, c.b}), 102) << i;
        reds.insert(c.r);
    }
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_GT(reds.size(), 10u);

    // The same seed gives the same cartons.
    srand48(7);
    CxCarton* again = CxCartonNormal::create();
    again->setup(layer, 0, -10.0f, 0);
    // The layer is new in this test, so entry 0 is the first carton made after the first seeding.
    EXPECT_EQ(again->getSpriteFrame(), layer->m_spriteBodies[0]->getSpriteFrame());
    EXPECT_EQ(again->getColor(), layer->m_spriteBodies[0]->getColor());
}

// Dropped from 2 m onto a slab, the bullet gum carton bounces and the plain one does not.
TEST(CxCartonGum, OnlyTheBulletGumBounces) {
    phystest::PhysicsTestHost ui;
    CxLayerB2World* layer = CxLayerB2World::create();
    ui.scene->addChild(layer);
    b2BodyDef groundDef;
    b2Body* ground = layer->m_world->CreateBody(&groundDef);
    b2PolygonShape slab;
    // The offset of -0.5 puts the top of the slab at y = 0.
    slab.SetAsBox(5.0f, 0.5f, b2Vec2(0, -0.5f), 0);
    ground->CreateFixture(&slab, 0);

    CxCarton* plain = CxCartonAlienGum::create();
    plain->setup(layer, -2.0f, 2.0f, 0);
    CxCarton* bouncy = CxCartonAlienGumBullet::create();
    bouncy->setup(layer, 2.0f, 2.0f, 0);
    float plainRise = 0, bouncyRise = 0;
    // 180 steps cover 3 s. The cartons drop 2 - 0.355 = 1.645 m and land after about 0.6 s at
    // roughly 5.7 m/s, which leaves time for the rebound.
    for (int i = 0; i < 180; ++i) {
        layer->m_world->Step(1.0f / 60, 8, 3);
        plainRise = std::max(plainRise, plain->m_body->GetLinearVelocity().y);
        bouncyRise = std::max(bouncyRise, bouncy->m_body->GetLinearVelocity().y);
    }
    EXPECT_LT(plainRise, 0.2f);
    // Box2D takes the larger restitution of two touching fixtures. The slab has 0, so the bullet
    // gum's 0.5 sends it up at about 2.8 m/s, while the plain gum has nothing to return.
    EXPECT_GT(bouncyRise, 2.0f);
}

}  // namespace
