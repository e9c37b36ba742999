/*
 * Builds pulley, seesaw, cage, V, wing and capsule barriers in a Box2D world and checks their
 * bodies, fixtures, joints and sprites, then steps the world to see how the moving ones behave.
 * The fixture class loads the atlases and makes one layer with its world per test. A barrier's
 * setup call fills that layer, and the tests then find bodies through the layer's list of sprite
 * bodies and joints through the world's joint list. Both are read by index, so the order in which
 * a barrier creates its parts is itself under test.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/DrawNode.h"
#include "engine/SpriteFrameCache.h"
#include "physics/CxBarrierCage.h"
#include "physics/CxBarrierCapsule.h"
#include "physics/CxBarrierPulley.h"
#include "physics/CxBarrierSeesaw.h"
#include "physics/CxBarrierV.h"
#include "physics/CxBarrierWing.h"
#include "physics/CxLayerB2World.h"
#include "tests/physics/PhysicsTestHost.h"

namespace {

// Axis-aligned box in world metres, used both for measured fixtures and for the expected rows of
// the geometry table.
struct Range {
    float minX, maxX, minY, maxY;
};

// World extent of a fixture's core.
Range worldRange(b2Fixture* fixture) {
    // Starts inside out, so the first point added replaces all four limits. A shape with no points
    // would leave these huge values in place and fail the comparison.
    Range r{1e9f, -1e9f, 1e9f, -1e9f};
    auto add = [&r](const b2Vec2& p) {
        r.minX = std::min(r.minX, p.x);
        r.maxX = std::max(r.maxX, p.x);
        r.minY = std::min(r.minY, p.y);
        r.maxY = std::max(r.maxY, p.y);
    };
    const b2Transform& xf = fixture->GetBody()->GetTransform();
    // Two opposite corners of the circle's bounding square are enough, as add works on x and y
    // separately. Whatever is not a circle is read as a polygon, so edge or chain fixtures must
    // not be passed in. Polygon vertices leave out the thin skin Box2D adds around a polygon.
    if (fixture->GetType() == b2Shape::e_circle) {
        const auto* circle = static_cast<const b2CircleShape*>(fixture->GetShape());
        const b2Vec2 c = b2Mul(xf, circle->m_p);
        add(c - b2Vec2(circle->m_radius, circle->m_radius));
        add(c + b2Vec2(circle->m_radius, circle->m_radius));
    } else {
        const auto* polygon = static_cast<const b2PolygonShape*>(fixture->GetShape());
        for (int i = 0; i < polygon->m_count; ++i) add(b2Mul(xf, polygon->m_vertices[i]));
    }
    return r;
}

// Returns joints in creation order. Box2D puts each new joint at the head of the world's list, so
// inserting at the front of the vector turns the order round again and joints[0] is the first
// joint made.
std::vector<b2Joint*> jointsOf(b2World* world) {
    std::vector<b2Joint*> joints;
    for (b2Joint* j = world->GetJointList(); j; j = j->GetNext()) joints.insert(joints.begin(), j);
    return joints;
}

// Shared ground for the barrier tests: a new host, layer and world for each test, so sprite body
// and joint indices start from zero.
class JointedBarrierTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A failed load is fatal here: GoogleTest then skips the test body, which would otherwise
        // use a null layer.
        ASSERT_TRUE(ui.loadAtlases({"game_scene08.plist", "game_scene10.plist", "game_scene12.plist",
                                    "game_scene13.plist", "game_scene14.plist", "game_scene15.plist",
                                    "game_scene16.plist"}))
            << "content pack missing: set ZELLRUN_CONTENT_DIR";
        layer = CxLayerB2World::create();
        ui.scene->addChild(layer);
        world = layer->m_world;
    }

    // Checks one entry of the layer's sprite body list: the body it shows, its draw order, parent,
    // tint and frame. The ASSERT leaves only this helper, so after a bad index the calling test
    // still runs on.
    void expectPicture(size_t index, b2Body* body, const char* frame, int z) {
        ASSERT_LT(index, layer->m_spriteBodies.size());
        CxSpriteBody* sprite = layer->m_spriteBodies[index];
        EXPECT_EQ(sprite->m_body, body) << frame;
        EXPECT_EQ(sprite->getLocalZOrder(), z) << frame;
        EXPECT_EQ(sprite->getParent(), layer) << frame;
        EXPECT_EQ(sprite->getColor(), colour) << frame;
        // Needed beside the next check: if the frame were missing from the cache and the sprite
        // had none either, two nulls would compare equal and pass.
        EXPECT_NE(sprite->getSpriteFrame(), nullptr) << frame;
        EXPECT_EQ(sprite->getSpriteFrame(), engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame));
    }

    // Steps the physics alone at 60 steps a second. Sprites are not brought up to date here; a
    // test that reads a sprite's transform must ask the layer for that first.
    void stepWorld(int frames) {
        for (int i = 0; i < frames; ++i) world->Step(1.0f / 60, 8, 3);
    }

    phystest::PhysicsTestHost ui;
    CxLayerB2World* layer = nullptr;
    b2World* world = nullptr;
    // Three different channel values, none of them 255, so an untinted sprite or swapped channels
    // would show up in expectPicture.
    const engine::Color3B colour{180, 200, 220};
};

// Each barrier's fixtures in the world, against the stage geometry guide.
struct GeometryCase {
    const char* name;
    std::function<void(CxLayerB2World*, const engine::Color3B&)> build;
    size_t sprite;  // which listed sprite body shows the body checked
    b2BodyType type;
    // Compared index by index with what fixturesOf returns, so the rows must keep that order as
    // well as the count.
    std::vector<Range> fixtures;
};

TEST_F(JointedBarrierTest, FixturesLieWhereTheStageGeometryGuideSays) {
    // Expected extents are in metres for the position given in the setup call. For the scene A
    // plank at x 0, the body sits at (-0.9, -3.5) and the plank spans 2.0 to either side, giving
    // -2.9 to 1.1, and from 0.19 below to 0.11 above, giving -3.69 to -3.39. The seesaw rows at -7
    // and 7 mirror each other in x.
    const GeometryCase cases[] = {
        {"pulley A plank", [](CxLayerB2World* w, const engine::Color3B& c) { CxBarrierPulley::create()->setupSceneA(w, 0, 1.0f, 0, c); },
         0, b2_dynamicBody, {{-2.9f, 1.1f, -3.69f, -3.39f}}},
        {"pulley A gondola", [](CxLayerB2World* w, const engine::Color3B& c) { CxBarrierPulley::create()->setupSceneA(w, 0, 1.0f, 0, c); },
         1, b2_dynamicBody,
         {{1.295f, 1.495f, -0.21f, 1.41f}, {2.705f, 2.905f, -0.21f, 1.41f}, {1.295f, 2.905f, -0.21f, -0.01f}}},
        {"pulley B lower plank", [](CxLayerB2World* w, const engine::Color3B& c) { CxBarrierPulley::create()->setupSceneB(w, 0, 0, 0, c); },
         1, b2_dynamicBody, {{-2.0f, 2.0f, -3.99f, -3.69f}}},
        {"seesaw base", [](CxLayerB2World* w, const engine::Color3B& c) { CxBarrierSeesaw::create()->setup(w, 0, 0, -7, c); },
         0, b2_staticBody, {{-2.85f, 2.85f, -3.8f, -2.82f}}},
        {"seesaw board at -7", [](CxLayerB2World* w, const engine::Color3B& c) { CxBarrierSeesaw::create()->setup(w, 0, 0, -7, c); },
         2, b2_dynamicBody, {{-2.913f, 2.914f, -3.153f, -2.037f}}},
        {"seesaw board at 7", [](CxLayerB2World* w, const engine::Color3B& c) { CxBarrierSeesaw::create()->setup(w, 0, 0, 7, c); },
         2, b2_dynamicBody, {{-2.914f, 2.913f, -3.153f, -2.037f}}},
        {"cage at -2", [](CxLayerB2World* w, const engine::Color3B& c) { CxBarrierCage::create()->setup(w, -2.0f, 0, 0, c); },
         0, b2_dynamicBody,
         {{-2.6f, -2.4f, -3.0f, 2.3f}, {-2.6f, -1.67f, 2.1f, 2.3f}, {-2.6f, -1.7f, -3.02f, -2.8f}}},
        {"V", [](CxLayerB2World* w, const engine::Color3B& c) { CxBarrierV::create()->setup(w, 0, -0.5f, 0, c); },
         0, b2_staticBody, {{-2.8f, 0.4f, -3.8f, -0.6f}, {0.0f, 2.6f, -3.8f, -1.2f}}},
        {"wing", [](CxLayerB2World* w, const engine::Color3B& c) { CxBarrierWing::create()->setup(w, 0, -0.5f, 0, c); },
         0, b2_dynamicBody, {{-0.15f, 0.15f, -2.7f, 2.5f}, {-2.6f, 2.6f, -0.25f, 0.05f}}},
        {"capsule", [](CxLayerB2World* w, const engine::Color3B& c) { CxBarrierCapsule::create()->setup(w, 0, 0.25f, 0, c); },
         0, b2_dynamicBody,
         {{-0.6f, 0.6f, 1.35f, 1.5f}, {-0.6f, -0.45f, -1.0f, 0.6f}, {0.45f, 0.6f, -1.0f, 0.6f}, {-0.6f, 0.6f, -1.0f, -0.85f}}},
    };
    for (const GeometryCase& c : cases) {
        // A layer of its own for each case keeps the sprite index counted from zero and stops
        // barriers from sharing a world.
        CxLayerB2World* fresh = CxLayerB2World::create();
        ui.scene->addChild(fresh);
        c.build(fresh, colour);
        ASSERT_LT(c.sprite, fresh->m_spriteBodies.size()) << c.name;
        b2Body* body = fresh->m_spriteBodies[c.sprite]->m_body;
        ASSERT_NE(body, nullptr) << c.name;
        EXPECT_EQ(body->GetType(), c.type) << c.name;
        const std::vector<b2Fixture*> fixtures = phystest::fixturesOf(body);
        // Must be fatal, because the loop below indexes the expected rows by the number of
        // fixtures found.
        ASSERT_EQ(fixtures.size(), c.fixtures.size()) << c.name;
        for (size_t i = 0; i < fixtures.size(); ++i) {
            const Range r = worldRange(fixtures[i]);
            // The tilted seesaw rows are rounded to three decimals, an error of up to 0.0005,
            // which the 0.0015 tolerance takes in.
            EXPECT_NEAR(r.minX, c.fixtures[i].minX, 1.5e-3) << c.name << " fixture " << i;
            EXPECT_NEAR(r.maxX, c.fixtures[i].maxX, 1.5e-3) << c.name << " fixture " << i;
            EXPECT_NEAR(r.minY, c.fixtures[i].minY, 1.5e-3) << c.name << " fixture " << i;
            EXPECT_NEAR(r.maxY, c.fixtures[i].maxY, 1.5e-3) << c.name << " fixture " << i;
        }
        fresh->removeFromParent();
    }
}

// Covers the scene A build in full, then its motion: first with the plank empty, then with a box
// dropped on it.
TEST_F(JointedBarrierTest, PulleySceneALiftsTheGondolaWhenThePlankIsLoaded) {
    CxBarrierPulley* pulley = CxBarrierPulley::create();
    ASSERT_NE(pulley, nullptr);
    EXPECT_EQ(pulley->m_wireNode, nullptr);
    EXPECT_EQ(pulley->m_pulleyJointA, nullptr);
    EXPECT_EQ(pulley->m_wireColor, engine::Color4F(0, 0, 0, 0));
    EXPECT_EQ(pulley->m_wireEdgeColor, engine::Color4F(0, 0, 0, 0));
    EXPECT_TRUE(pulley->setup(layer, 0, 1.0f, 0, colour));  // scene A

    b2Body* plank = pulley->m_body;
    b2Body* gondola = layer->m_spriteBodies[1]->m_body;
    EXPECT_EQ(plank->GetPosition(), b2Vec2(-0.9f, -3.5f));
    EXPECT_EQ(gondola->GetPosition(), b2Vec2(2.1f, 0.6f));
    expectPicture(0, plank, "ground_pulley_plate1.png", 301);
    expectPicture(1, gondola, "ground_pulley_gondola.png", 300);
    // Listed rope by rope, plank side first. The pins stand 0.7 to either side of each body's x:
    // -0.9 gives -1.6 and -0.2, and 2.1 gives 1.4 and 2.8.
    const b2Vec2 pins[] = {{-1.6f, 1.0f}, {1.4f, 1.5f}, {-0.2f, 1.0f}, {2.8f, 1.5f}};
    // The plank and gondola take entries 0 and 1. Each of the four pins then adds a back and a
    // front picture on the same body, so pin i is found at 2 + 2i and 3 + 2i, ten entries in all.
    ASSERT_EQ(layer->m_spriteBodies.size(), 2u + 2 * 4);
    for (int i = 0; i < 4; ++i) {
        b2Body* pin = layer->m_spriteBodies[2 + 2 * i]->m_body;
        EXPECT_EQ(pin->GetType(), b2_staticBody);
        EXPECT_EQ(pin->GetPosition(), pins[i]);
        EXPECT_EQ(pin->GetAngle(), 0.0f);
        expectPicture(2 + 2 * i, pin, "ground_prop_u.png", 100);
        expectPicture(3 + 2 * i, pin, "ground_prop_b.png", 303);
    }
    ASSERT_NE(pulley->m_wireNode, nullptr);
    EXPECT_EQ(pulley->m_wireNode->getParent(), layer);
    // Draws the wires over the plank at 301 but under the front pin pictures at 303.
    EXPECT_EQ(pulley->m_wireNode->getLocalZOrder(), 302);

    struct Rope {
        b2PulleyJoint* joint;
        b2Vec2 groundA, groundB, anchorA, anchorB;
    };
    // The plank anchors at y -3.39 lie on the plank's top face, 0.11 above its origin at -3.5.
    const Rope ropes[] = {
        {pulley->m_pulleyJointA, {-1.6f, 1.0f}, {1.4f, 1.5f}, {-1.6f, -3.39f}, {1.4f, 1.32f}},
        {pulley->m_pulleyJointB, {-0.2f, 1.0f}, {2.8f, 1.5f}, {-0.2f, -3.39f}, {2.8f, 1.32f}},
    };
    float totals[2];
    for (int i = 0; i < 2; ++i) {
        const Rope& r = ropes[i];
        ASSERT_NE(r.joint, nullptr);
        EXPECT_EQ(r.joint->GetBodyA(), plank);
        EXPECT_EQ(r.joint->GetBodyB(), gondola);
        EXPECT_EQ(r.joint->GetRatio(), 1.0f);
        for (auto [got, want] : {std::make_pair(r.joint->GetGroundAnchorA(), r.groundA),
                                 std::make_pair(r.joint->GetGroundAnchorB(), r.groundB),
                                 std::make_pair(r.joint->GetAnchorA(), r.anchorA),
                                 std::make_pair(r.joint->GetAnchorB(), r.anchorB)}) {
            EXPECT_NEAR(got.x, want.x, 1e-5) << "rope " << i;
            EXPECT_NEAR(got.y, want.y, 1e-5) << "rope " << i;
        }
        // Taken before the first step as the reference for the later check. With ratio 1 the joint
        // keeps the plain sum of both sides: 1.0 + 3.39 = 4.39 on the plank side and 1.5 - 1.32 =
        // 0.18 on the gondola side, 4.57 for each rope.
        totals[i] = r.joint->GetCurrentLengthA() + r.joint->GetCurrentLengthB();
    }

    // Empty, the plank is the lighter side: the gondola sinks and the plank rises.
    stepWorld(40);
    const float lowGondola = gondola->GetPosition().y;
    EXPECT_LT(lowGondola, 0.6f - 0.3f);
    EXPECT_GT(plank->GetPosition().y, -3.5f + 0.3f);
    // A heavy load on the plank pulls it down and the gondola up again; each rope keeps its length.
    b2BodyDef loadDef;
    loadDef.type = b2_dynamicBody;
    // The plank's top is 0.11 above its origin and the box reaches 0.35 below its own centre, so
    // an offset of 0.51 starts the box 0.05 clear of the plank instead of overlapping it.
    loadDef.position.Set(plank->GetPosition().x, plank->GetPosition().y + 0.51f);
    b2Body* load = world->CreateBody(&loadDef);
    b2PolygonShape box;
    box.SetAsBox(0.4f, 0.35f);
    // Area 0.8 by 0.7 at density 40 gives a mass of 22.4 kg.
    load->CreateFixture(&box, 40.0f);
    stepWorld(40);
    EXPECT_GT(gondola->GetPosition().y, lowGondola + 0.1f);
    for (int i = 0; i < 2; ++i) {
        // The solver holds the length only approximately from step to step, hence a tolerance of 2
        // cm.
        EXPECT_NEAR(ropes[i].joint->GetCurrentLengthA() + ropes[i].joint->GetCurrentLengthB(), totals[i], 0.02f);
    }
}

TEST_F(JointedBarrierTest, PulleyWiresAreRedrawnFromTheJointsEveryTick) {
    CxBarrierPulley* idle = CxBarrierPulley::create();
    idle->updateOnTick(1.0f / 60);  // no scene yet: nothing to draw, nothing breaks

    // The float colours are built from the byte ones, so the colours stored in the drawn vertices
    // can be compared exactly with the bytes.
    const engine::Color4B coreB(230, 204, 51, 255), edgeB(51, 26, 0, 255);
    const engine::Color4F core(coreB), edge(edgeB);
    CxBarrierPulley* pulley = CxBarrierPulley::create();
    pulley->setWireColor(core, edge);
    pulley->setupSceneB(layer, 0, 0, 0, colour);
    // Setup creates the wire node but draws nothing; the wires appear with the first tick.
    EXPECT_TRUE(pulley->m_wireNode->getTriangles().empty());

    engine::DrawNode* reference = engine::DrawNode::create();
    // Measures how many vertices the draw node makes for one segment, so that the counts below
    // don't depend on how it splits a segment into triangles.
    reference->drawSegment(engine::Vec2(0, 0), engine::Vec2(10, 0), 4, edge);
    const size_t perSegment = reference->getTriangles().size();
    ASSERT_GT(perSegment, 0u);

    pulley->updateOnTick(1.0f / 60);
    const auto& vertices = pulley->m_wireNode->getTriangles();
    ASSERT_EQ(vertices.size(), 2 * 6 * perSegment);  // two wires of three segments, rim then core
    // Looks only at the first vertex of a segment. Segments 0 to 2 are the first wire's rim and 3
    // to 5 its core; 6 to 11 repeat this for the second wire. The core has to come after the rim
    // or it would be covered.
    auto colourOf = [&](size_t segment) { return vertices[segment * perSegment].colors; };
    for (size_t s : {0, 1, 2, 6, 7, 8}) EXPECT_EQ(colourOf(s), edgeB) << s;
    for (size_t s : {3, 4, 5, 9, 10, 11}) EXPECT_EQ(colourOf(s), coreB) << s;
    // Every vertex of the first wire lies within the rim's radius of its rope (layer units).
    auto expectAlongRopeA = [&](const std::vector<engine::V3F_C4B_T2F>& drawn) {
        const b2PulleyJoint* a = pulley->m_pulleyJointA;
        const b2Vec2 path[] = {a->GetAnchorA(), a->GetGroundAnchorA(), a->GetGroundAnchorB(), a->GetAnchorB()};
        for (size_t v = 0; v < 6 * perSegment; ++v) {
            // Layer units are 100 to the metre, so the rim's radius of 4 units is 0.04 m. The
            // limit below adds a little for rounding.
            const b2Vec2 p(drawn[v].vertices.x / 100, drawn[v].vertices.y / 100);
            float nearest = 1e9f;
            for (int s = 0; s < 3; ++s) {
                const b2Vec2 d = path[s + 1] - path[s];
                // Projects the point onto the segment's line and clamps to its ends, giving the
                // distance to the segment itself. A segment of zero length would divide by zero;
                // the three here all have length.
                const float t = std::clamp(b2Dot(p - path[s], d) / d.LengthSquared(), 0.0f, 1.0f);
                nearest = std::min(nearest, (p - (path[s] + t * d)).Length());
            }
            ASSERT_LE(nearest, 0.0401f) << v;
        }
    };
    expectAlongRopeA(vertices);

    // The planks balance; pushed, they move and the wire follows, redrawn rather than added to.
    const b2Vec2 before = pulley->m_pulleyJointA->GetAnchorB();
    // The equal planks would hang still by themselves, so a push is needed for the wire to have
    // somewhere new to go.
    layer->m_spriteBodies[1]->m_body->SetLinearVelocity(b2Vec2(0, 1.0f));
    stepWorld(20);
    ASSERT_GT(b2Distance(pulley->m_pulleyJointA->GetAnchorB(), before), 0.05f);
    pulley->updateOnTick(1.0f / 60);
    // The same count as after the first tick shows that the old triangles were cleared; without
    // that it would have doubled.
    EXPECT_EQ(pulley->m_wireNode->getTriangles().size(), 2 * 6 * perSegment);
    expectAlongRopeA(pulley->m_wireNode->getTriangles());
}

TEST_F(JointedBarrierTest, PulleyWiresAreLeftAsTheyAreWhileNoBodyMoves) {
    CxBarrierPulley* pulley = CxBarrierPulley::create();
    pulley->setupSceneB(layer, 0, 0, 0, colour);
    pulley->updateOnTick(1.0f / 60);
    const size_t drawn = pulley->m_wireNode->getTriangles().size();
    ASSERT_GT(drawn, 0u);

    // Emptied by hand: a tick that redrew would fill it again.
    pulley->m_wireNode->clear();
    pulley->updateOnTick(1.0f / 60);
    EXPECT_TRUE(pulley->m_wireNode->getTriangles().empty()) << "redrawn though nothing moved";

    // Either body of either rope moving brings the redraw back.
    for (b2PulleyJoint* joint : {pulley->m_pulleyJointA, pulley->m_pulleyJointB}) {
        // Both ropes join the same two planks, so each plank is moved twice, a centimetre at a
        // time. SetTransform moves it without a world step, and the clear before it makes sure the
        // triangles counted come from this tick.
        for (b2Body* body : {joint->GetBodyA(), joint->GetBodyB()}) {
            pulley->m_wireNode->clear();
            body->SetTransform(body->GetPosition() + b2Vec2(0, 0.01f), body->GetAngle());
            pulley->updateOnTick(1.0f / 60);
            EXPECT_EQ(pulley->m_wireNode->getTriangles().size(), drawn);
        }
    }
}

// Uses an off-centre position and a tilt of 10 degrees to show which parts follow the angle: the
// planks do, while the rope anchors and pins are laid out as if the planks were level.
TEST_F(JointedBarrierTest, PulleySceneBHangsTheLowerPlankFromTheUpperOne) {
    CxBarrierPulley* pulley = CxBarrierPulley::create();
    pulley->setupSceneB(layer, 0.5f, 0, 10, colour);
    b2Body* upper = pulley->m_body;
    b2Body* lower = layer->m_spriteBodies[1]->m_body;
    EXPECT_EQ(upper->GetPosition(), b2Vec2(0.5f, 1.6f));
    EXPECT_EQ(lower->GetPosition(), b2Vec2(0.5f, -3.8f));
    EXPECT_NEAR(upper->GetAngle(), 10 * 0.017453292f, 1e-6);
    EXPECT_NEAR(lower->GetAngle(), 10 * 0.017453292f, 1e-6);
    expectPicture(0, upper, "ground_pulley_plate2.png", 301);
    expectPicture(1, lower, "ground_pulley_plate2.png", 301);
    // The side mirrors the offsets about x 0.5: 1.8 gives -1.3 and 2.3, and 2.4 gives -1.9 and
    // 2.9.
    for (auto [joint, side] : {std::make_pair(pulley->m_pulleyJointA, -1.0f), std::make_pair(pulley->m_pulleyJointB, 1.0f)}) {
        ASSERT_NE(joint, nullptr);
        EXPECT_EQ(joint->GetBodyA(), upper);
        EXPECT_EQ(joint->GetBodyB(), lower);
        EXPECT_NEAR(joint->GetGroundAnchorA().x, 0.5f + 1.8f * side, 1e-5);
        EXPECT_NEAR(joint->GetGroundAnchorA().y, 1.85f, 1e-5);
        EXPECT_NEAR(joint->GetGroundAnchorB().x, 0.5f + 2.4f * side, 1e-5);
        EXPECT_NEAR(joint->GetGroundAnchorB().y, 1.2f, 1e-5);
        EXPECT_NEAR(joint->GetAnchorA().x, 0.5f + 1.8f * side, 1e-5);
        // The same height is expected on both sides: 1.6 + 0.11, the top of a level plank. Had the
        // anchors been turned with the plank, they would differ by about 0.6 m from one side to
        // the other.
        EXPECT_NEAR(joint->GetAnchorA().y, 1.71f, 1e-5);
        EXPECT_NEAR(joint->GetAnchorB().x, 0.5f + 1.8f * side, 1e-5);
        EXPECT_NEAR(joint->GetAnchorB().y, -3.69f, 1e-5);
    }
    const b2Vec2 pins[] = {{-1.3f, 1.85f}, {-1.9f, 1.2f}, {2.3f, 1.85f}, {2.9f, 1.2f}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(layer->m_spriteBodies[2 + 2 * i]->m_body->GetPosition().x, pins[i].x, 1e-5);
        EXPECT_NEAR(layer->m_spriteBodies[2 + 2 * i]->m_body->GetPosition().y, pins[i].y, 1e-5);
    }
}

// The angle goes to the board alone. The base stays upright and the board is placed 2.6 below the
// setup point, so -0.3 becomes -2.9.
TEST_F(JointedBarrierTest, TheSeesawBoardStartsTiltedOnAnUprightBase) {
    CxBarrierSeesaw* seesaw = CxBarrierSeesaw::create();
    EXPECT_TRUE(seesaw->setup(layer, 0.2f, -0.3f, 7, colour));
    b2Body* base = seesaw->m_body;
    ASSERT_EQ(layer->m_spriteBodies.size(), 4u);
    b2Body* board = layer->m_spriteBodies[2]->m_body;
    EXPECT_EQ(base->GetPosition(), b2Vec2(0.2f, -0.3f));
    EXPECT_EQ(base->GetAngle(), 0.0f);
    EXPECT_NEAR(board->GetPosition().x, 0.2f, 1e-6);
    EXPECT_NEAR(board->GetPosition().y, -2.9f, 1e-6);
    EXPECT_NEAR(board->GetAngle(), 0.12217305f, 1e-6);
    EXPECT_FLOAT_EQ(phystest::fixturesOf(board)[0]->GetDensity(), 3.0f);
    EXPECT_EQ(static_cast<const b2PolygonShape*>(phystest::fixturesOf(base)[0]->GetShape())->m_count, 5);

    const engine::Vec2 baseAnchor(0.5f, 0.5520833f), boardAnchor(0.5f, 0.28125f);
    const char* frames[] = {"ground_seesaw_base_u.png", "ground_seesaw_base_b.png", "ground_seesaw_board_u.png",
                            "ground_seesaw_board_b.png"};
    const int zs[] = {100, 300, 101, 301};
    for (size_t i = 0; i < 4; ++i) {
        expectPicture(i, i < 2 ? base : board, frames[i], zs[i]);
        EXPECT_EQ(layer->m_spriteBodies[i]->getAnchorPoint(), i < 2 ? baseAnchor : boardAnchor) << frames[i];
    }

    const auto joints = jointsOf(world);
    ASSERT_EQ(joints.size(), 1u);
    auto* hinge = static_cast<b2RevoluteJoint*>(joints[0]);
    EXPECT_EQ(hinge->GetType(), e_revoluteJoint);
    EXPECT_EQ(hinge->GetBodyA(), base);
    EXPECT_EQ(hinge->GetBodyB(), board);
    // With a zero reference the joint angle is the board's real tilt against the base, 7 degrees
    // or 0.122 rad at the start. A reference taken from the already tilted bodies would make it
    // read zero.
    EXPECT_EQ(hinge->GetReferenceAngle(), 0.0f);
    EXPECT_NEAR(hinge->GetJointAngle(), 0.12217305f, 1e-6);
    EXPECT_NEAR(hinge->GetAnchorA().x, 0.2f, 1e-5);
    EXPECT_NEAR(hinge->GetAnchorA().y, -2.9f, 1e-5);
    // The hinge has no limit, so the board's swing is left to contact with the base, which Box2D
    // would skip for jointed bodies without this flag.
    EXPECT_TRUE(hinge->GetCollideConnected());
    EXPECT_FALSE(hinge->IsLimitEnabled());
    EXPECT_FALSE(hinge->IsMotorEnabled());
}

// Checks the chain link by link, then the slack rope beside it, and last pulls hard enough to show
// that the rope is what holds.
TEST_F(JointedBarrierTest, TheCageHangsStraightOnItsChainAndTheRopeHoldsIt) {
    CxBarrierCage* cage = CxBarrierCage::create();
    EXPECT_TRUE(cage->setup(layer, 0.3f, -0.5f, 30, colour));  // the angle is not used
    // The hanging point is 0.05 right of the cage's origin and 4.3 above it. Five links of 0.4
    // reach down 2.0 to y 1.8, which is the cage's top at -0.5 + 2.3.
    const b2Vec2 top(0.35f, 3.8f);
    b2Body* body = cage->m_body;
    EXPECT_EQ(body->GetAngle(), 0.0f);
    EXPECT_EQ(body->GetPosition(), b2Vec2(0.3f, -0.5f));
    ASSERT_EQ(layer->m_spriteBodies.size(), 2u + 5);
    expectPicture(0, body, "ground_cage_in.png", 100);
    expectPicture(1, body, "ground_cage_out.png", 310);

    const auto joints = jointsOf(world);
    ASSERT_EQ(joints.size(), 7u);  // five links, the hook, the rope
    b2Body* hanger = joints[0]->GetBodyA();
    EXPECT_EQ(hanger->GetType(), b2_staticBody);
    EXPECT_EQ(hanger->GetPosition(), b2Vec2(0, 0));
    const auto hangerFixtures = phystest::fixturesOf(hanger);
    ASSERT_EQ(hangerFixtures.size(), 1u);
    ASSERT_EQ(hangerFixtures[0]->GetType(), b2Shape::e_edge);
    const auto* edge = static_cast<const b2EdgeShape*>(hangerFixtures[0]->GetShape());
    // The short edge slopes through the hanging point, which is its midpoint.
    EXPECT_NEAR(edge->m_vertex1.x, top.x - 0.03f, 1e-6);
    EXPECT_NEAR(edge->m_vertex1.y, top.y + 0.02f, 1e-6);
    EXPECT_NEAR(edge->m_vertex2.x, top.x + 0.03f, 1e-6);
    EXPECT_NEAR(edge->m_vertex2.y, top.y - 0.02f, 1e-6);

    // Walks down the chain: each joint must tie a link to the body above it, starting at the
    // static hanger and ending with the hook on the cage.
    b2Body* previous = hanger;
    for (int i = 0; i < 5; ++i) {
        b2Body* link = layer->m_spriteBodies[2 + i]->m_body;
        expectPicture(2 + i, link, "ground_cage_chain.png", 310 - i);
        EXPECT_EQ(link->GetType(), b2_dynamicBody);
        EXPECT_NEAR(link->GetPosition().x, top.x, 1e-6);
        // A link's centre is 0.2 below its upper joint. Link 1 hangs from y 3.4 and is centred at
        // 3.2.
        EXPECT_NEAR(link->GetPosition().y, top.y - 0.2f - 0.4f * i, 1e-5);
        EXPECT_NEAR(link->GetMass(), 0.1f * 0.4f * 10.0f, 1e-4);
        ASSERT_EQ(joints[i]->GetType(), e_revoluteJoint);
        EXPECT_EQ(joints[i]->GetBodyA(), previous);
        EXPECT_EQ(joints[i]->GetBodyB(), link);
        EXPECT_NEAR(joints[i]->GetAnchorA().y, top.y - 0.4f * i, 1e-5);
        EXPECT_FALSE(joints[i]->GetCollideConnected());
        previous = link;
    }
    EXPECT_EQ(joints[5]->GetBodyA(), previous);
    EXPECT_EQ(joints[5]->GetBodyB(), body);
    EXPECT_NEAR(joints[5]->GetAnchorA().y, top.y - 2.0f, 1e-5);

    ASSERT_EQ(joints[6]->GetType(), e_distanceJoint);
    auto* rope = static_cast<b2DistanceJoint*>(joints[6]);
    EXPECT_EQ(rope->GetBodyA(), hanger);
    EXPECT_EQ(rope->GetBodyB(), body);
    // The hanger's origin is the world origin, so its local anchor has the same numbers as the
    // hanging point.
    EXPECT_NEAR(rope->GetLocalAnchorA().x, top.x, 1e-6);
    EXPECT_NEAR(rope->GetLocalAnchorA().y, top.y, 1e-6);
    EXPECT_NEAR(rope->GetLocalAnchorB().x, 0.05f, 1e-6);
    EXPECT_NEAR(rope->GetLocalAnchorB().y, 2.3f, 1e-6);
    // A minimum near zero, a maximum of 2.2 and no stiffness make the distance joint act as a
    // rope: it does nothing until the cage's top is 2.2 from the hanging point. That is 0.2 more
    // than the chain's 2.0, so the chain carries the cage in normal use.
    EXPECT_LE(rope->GetMinLength(), b2_linearSlop);
    EXPECT_FLOAT_EQ(rope->GetMaxLength(), 2.2f);
    EXPECT_EQ(rope->GetStiffness(), 0.0f);
    EXPECT_FALSE(rope->GetCollideConnected());

    // However hard it is pulled, the cage's top stays within 2.2 m of the hanging point.
    b2BodyDef weightDef;
    weightDef.type = b2_dynamicBody;
    // Placed at the centre of mass, the weight pulls the cage down without twisting it. Jointed
    // bodies don't collide unless asked to, so the ball isn't pushed out by the cage.
    weightDef.position = body->GetWorldCenter();
    b2Body* weight = world->CreateBody(&weightDef);
    b2CircleShape ball;
    ball.m_radius = 0.05f;
    weight->CreateFixture(&ball, 1.0f);
    b2WeldJointDef weld;
    weld.Initialize(body, weight, body->GetWorldCenter());
    world->CreateJoint(&weld);
    float farthest = 0;
    for (int i = 0; i < 180; ++i) {
        // Applied before each step, since Box2D clears forces once a step is done.
        weight->ApplyForceToCenter(b2Vec2(0, -4000.0f), true);
        world->Step(1.0f / 60, 8, 3);
        farthest = std::max(farthest, b2Distance(top, rope->GetAnchorB()));
    }
    // Shows that the pull really stretched the chain beyond its 2.0 m; without this the upper
    // bound could pass with the rope idle.
    EXPECT_GT(farthest, 2.1f);
    EXPECT_LT(farthest, 2.2f + 0.02f);
}

TEST_F(JointedBarrierTest, TheVIsOneStaticBodyWithFourPictures) {
    CxBarrierV* v = CxBarrierV::create();
    EXPECT_TRUE(v->setup(layer, 0, -0.5f, 0, colour));
    b2Body* body = v->m_body;
    for (b2Fixture* f : phystest::fixturesOf(body)) {
        EXPECT_FLOAT_EQ(f->GetFriction(), 0.15f);
        EXPECT_FLOAT_EQ(f->GetDensity(), 1.0f);
    }
    ASSERT_EQ(layer->m_spriteBodies.size(), 4u);
    expectPicture(0, body, "ground_v_u1.png", 100);
    expectPicture(1, body, "ground_v_u2.png", 100);
    expectPicture(2, body, "ground_v_b1.png", 300);
    expectPicture(3, body, "ground_v_b2.png", 300);
    // Four sprites share this body but the lookup gives back one of them, the last in the list.
    EXPECT_EQ(CxSpriteBody::fromBody(body), layer->m_spriteBodies[3]);
    stepWorld(60);
    EXPECT_EQ(body->GetPosition(), b2Vec2(0, -0.5f));
}

// The two bars are centred 0.4 above the setup point, so the hinge belongs at y -0.1 for a setup
// at -0.5. Turning about its centre of mass, the cross gets no torque from gravity.
TEST_F(JointedBarrierTest, TheWingSpinsAboutItsCentreUnderAnUprightPin) {
    CxBarrierWing* wing = CxBarrierWing::create();
    EXPECT_TRUE(wing->setup(layer, 0.5f, -0.5f, 0, colour));
    b2Body* cross = wing->m_body;
    EXPECT_EQ(cross->GetAngularDamping(), 10.0f);
    ASSERT_EQ(layer->m_spriteBodies.size(), 2u);
    expectPicture(0, cross, "ground_wing_h.png", 100);
    expectPicture(1, cross, "ground_wing_v.png", 300);

    CxSpriteBody* pin = nullptr;
    // The pin has no body and isn't in the sprite body list, so it has to be looked up among the
    // layer's children by its frame.
    for (engine::Node* child : layer->getChildren()) {
        auto* sprite = dynamic_cast<CxSpriteBody*>(child);
        if (sprite && sprite->getSpriteFrame() ==
                          engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("ground_wing_pin.png")) {
            pin = sprite;
        }
    }
    ASSERT_NE(pin, nullptr);
    EXPECT_EQ(pin->m_body, nullptr);
    EXPECT_EQ(pin->getLocalZOrder(), 301);
    EXPECT_EQ(pin->getColor(), colour);
    EXPECT_EQ(pin->getPosition(), engine::Vec2(50, -50));

    const auto joints = jointsOf(world);
    ASSERT_EQ(joints.size(), 1u);
    EXPECT_EQ(joints[0]->GetBodyA(), cross);
    EXPECT_EQ(joints[0]->GetBodyB()->GetType(), b2_staticBody);
    EXPECT_EQ(joints[0]->GetBodyB()->GetFixtureList(), nullptr);
    EXPECT_NEAR(joints[0]->GetAnchorA().x, 0.5f, 1e-5);
    EXPECT_NEAR(joints[0]->GetAnchorA().y, -0.1f, 1e-5);
    EXPECT_FALSE(joints[0]->GetCollideConnected());

    // Damping of 10 divides the speed by 1 + 10/60 at each step. From 6 rad/s that turns the cross
    // about 0.47 rad in ten steps, above the 0.3 asked for, and leaves roughly 0.0001 rad/s after
    // seventy.
    cross->SetAngularVelocity(6.0f);
    stepWorld(10);
    // Copies the body transforms to the sprites; without it the wing's rotation below would still
    // be the one from before the steps.
    layer->callBodys_updateTransformByBody();
    EXPECT_GT(cross->GetAngle(), 0.3f);
    EXPECT_NEAR(cross->GetWorldCenter().x, 0.5f, 0.01f);  // turning about its centre
    EXPECT_NEAR(cross->GetWorldCenter().y, -0.1f, 0.01f);
    // The sprite's rotation is in degrees and runs the opposite way to Box2D's angle in radians,
    // hence the minus sign.
    EXPECT_NEAR(wing->getRotation(), -cross->GetAngle() * 180 / b2_pi, 1e-3);
    EXPECT_EQ(pin->getRotation(), 0.0f);
    EXPECT_EQ(pin->getPosition(), engine::Vec2(50, -50));
    stepWorld(60);
    EXPECT_LT(std::abs(cross->GetAngularVelocity()), 0.01f);  // damped quickly
}

TEST_F(JointedBarrierTest, TheCapsuleIsOneLooseBodyWithOnePicture) {
    CxBarrierCapsule* capsule = CxBarrierCapsule::create();
    EXPECT_TRUE(capsule->setup(layer, 0, 0.25f, 0, colour));
    b2Body* body = capsule->m_body;
    // Mass is area times density summed over the fixtures, so this catches a wrong density or a
    // changed outline that the extents in the geometry table would miss.
    EXPECT_NEAR(body->GetMass(), 4.77f, 0.01f);
    for (b2Fixture* f : phystest::fixturesOf(body)) EXPECT_FLOAT_EQ(f->GetFriction(), 0.15f);
    ASSERT_EQ(layer->m_spriteBodies.size(), 1u);
    expectPicture(0, body, "ground_capsule.png", 100);
    EXPECT_EQ(CxSpriteBody::fromBody(body), capsule);
}

}  // namespace

namespace {

// Settled as a stage is (120 steps at 16/2 iterations), an empty cage has swung right under its
// off-centre weight: about 15 degrees turned, its origin about 0.81 m right; then it sways on its chain.
TEST(CxBarrierCageHanging, AnEmptyCageSwingsRightWhileTheStageSettles) {
    // Has its own host because this test doesn't use the fixture class. It loads no atlases, as
    // only the body's motion is checked.
    phystest::PhysicsTestHost ui;
    CxLayerB2World* layer = CxLayerB2World::create();
    ui.scene->addChild(layer);
    CxBarrierCage* cage = CxBarrierCage::create();
    cage->setup(layer, 0, 0, 0, engine::Color3B::WHITE);
    // Iteration counts affect how far the chain gives and swings, so the expected values below
    // hold for 16 and 2, not for the 8 and 3 of stepWorld.
    for (int i = 0; i < 120; ++i) layer->m_world->Step(1.0f / 60, 16, 2);
    EXPECT_NEAR(cage->m_body->GetAngle() * 180 / b2_pi, 15.4f, 1.0f);
    EXPECT_NEAR(cage->m_body->GetPosition().x, 0.81f, 0.03f);
    EXPECT_NEAR(cage->m_body->GetPosition().y, 0.0f, 0.1f);
}

}  // namespace
