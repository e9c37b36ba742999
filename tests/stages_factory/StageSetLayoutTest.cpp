/*
 * Builds the stages through their factories and compares the physics bodies in the world layer
 * with expected values. The table kLayouts gives the barriers for each set and range of
 * sub-stages, layoutOf finds the row, and the fixture's build creates the factory, loads its
 * frames and then runs its setup. The main test walks the stage indices, checking barriers against
 * the table and cartons against the stage's own metadata records. Separate tests cover sub-stages
 * past the end of a set, and the seesaw and pulley details that the table leaves out.
 */
#include <cmath>
#include <memory>
#include <typeinfo>
#include <vector>

#include <gtest/gtest.h>

#include "engine/SpriteFrameCache.h"
#include "physics/CxBarrierCage.h"
#include "physics/CxBarrierCapsule.h"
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
#include "physics/CxBarrierPulley.h"
#include "physics/CxBarrierRoof.h"
#include "physics/CxBarrierSeesaw.h"
#include "physics/CxBarrierShelf.h"
#include "physics/CxBarrierSlope.h"
#include "physics/CxBarrierTank.h"
#include "physics/CxBarrierTruck.h"
#include "physics/CxBarrierV.h"
#include "physics/CxBarrierVessel.h"
#include "physics/CxBarrierWing.h"
#include "physics/CxCartonAlien.h"
#include "physics/CxCartonAlienGhost.h"
#include "physics/CxCartonAlienGum.h"
#include "physics/CxCartonAlienGumBullet.h"
#include "physics/CxCartonAlienHx2.h"
#include "physics/CxCartonAlienVx2.h"
#include "physics/CxCartonNormal.h"
#include "physics/CxCartonNormalBullet.h"
#include "stages/CxStageFactories.h"
#include "stages/CxStageFactory.h"
#include "stages/CxStageFactorySet.h"
#include "tests/stages_factory/StageFactoryTestHost.h"

namespace {

using engine::Color3B;
using stagetest::bodiesOf;

// The tables and carton records hold degrees, but Box2D's GetAngle returns radians, so expected
// angles are multiplied by this first: 90 becomes about 1.5708.
constexpr double kDegree = M_PI / 180;

// One barrier as the set places it. The pulley's and the seesaw's own bodies do not stand at the setup
// point (a plank hangs below it; the board is tilted, not the base), so their places are checked apart.
struct Placed {
    // A pointer, because type_info cannot be copied; the objects typeid refers to last for the
    // whole program, so it cannot dangle.
    const std::type_info* kind;
    // World coordinates of the body, not screen units, and an angle in degrees.
    float x, y, angle;
    Color3B colour;
    // Rows that leave this out get true. False skips only the position and angle checks; the
    // class, the colour and the presence of a body are still checked.
    bool bodyAtSetupPoint = true;
};

// The expected barriers of sub-stages firstSub to lastSub, both included. Their order matters,
// since the test compares them one by one with the order in which the layer holds its bodies.
struct Layout {
    unsigned setId;
    unsigned firstSub, lastSub;
    std::vector<Placed> barriers;
};

// Pastes the kind onto the class prefix, so B(Pot) becomes &typeid(CxBarrierPot). It is undefined
// after the table to keep so short a name from touching later code.
#define B(kind) &typeid(CxBarrier##kind)

// Set 8 is green in sub-stages 0 to 4 and red from 5 on; kRedHeavy is for its one Plate180H. These
// constants must stay above kLayouts, because objects in one source file are initialised in order
// and the table copies them.
const Color3B kGreenProp(140, 240, 70), kGreenPlank(150, 255, 0), kRedProp(240, 140, 70), kRedPlank(255, 150, 0),
    kRedHeavy(255, 130, 0);
const Color3B kCage(230, 210, 40), kWhite(255, 255, 255);

// Nine barriers in three groups, each a plank at height -3.25 followed by its two props at -3.5.
// The plank at x -1.82, for example, rests on the props at -2.5 and -1.05. Regrouping them would
// break the comparison by index.
std::vector<Placed> planksOnProps(const Color3B& prop, const Color3B& plank) {
    return {{B(Plate180), -1.82f, -3.25f, 0, plank}, {B(Prop), -2.5f, -3.5f, 0, prop},
            {B(Prop), -1.05f, -3.5f, 0, prop},       {B(Plate180), 0, -3.25f, 0, plank},
            {B(Prop), -0.75f, -3.5f, 0, prop},       {B(Prop), 0.75f, -3.5f, 0, prop},
            {B(Plate180), 1.82f, -3.25f, 0, plank},  {B(Prop), 1.05f, -3.5f, 0, prop},
            {B(Prop), 2.5f, -3.5f, 0, prop}};
}

// The ground comes first and the capsules follow in the order given, so two positions make three
// barriers. Only the ground colour varies by argument; the capsules share one colour and stand at
// angle 0.
std::vector<Placed> capsules(const Color3B& ground, std::initializer_list<b2Vec2> at) {
    std::vector<Placed> placed = {{B(Ground400), 0, -0.8f, 0, ground}};
    for (const b2Vec2& p : at) placed.push_back({B(Capsule), p.x, p.y, 0, Color3B(80, 220, 0)});
    return placed;
}

// The ranges of one set do not overlap, so the order of rows does not affect the lookup. A set
// gets a new row where its barriers change: set 9 has a tank in 0 to 6, a mixer turned 90 degrees
// in 7 and 8, and one turned -90 degrees in 9.
const Layout kLayouts[] = {
    {0, 0, 9, {{B(Ground500), 0, -3.0f, 0, Color3B(255, 180, 0)}}},
    {1, 0, 9, {{B(Truck), 0, -2.0f, 0, Color3B(20, 120, 255)}}},
    {2, 0, 9, {{B(Roof), 0, -3.1f, 0, Color3B(0, 240, 0)}}},
    {3, 0, 9, {{B(Vessel), 0, -1.0f, 0, Color3B(255, 80, 0)}}},
    {4, 0, 9, {{B(Pot), 0, -1.0f, 0, Color3B(240, 80, 100)}}},
    {5, 0, 9, {{B(Plate500), 0, -4.0f, 0, Color3B(160, 80, 220)}, {B(Pole), 0, -4.0f, 0, Color3B(180, 60, 200)}}},
    {6, 0, 5,
     {{B(Shelf), 0, -0.5f, 0, Color3B(70, 220, 180)},
      {B(Drawer), -0.8f, 1.2f, 0, Color3B(60, 200, 170)},
      {B(Drawer), -0.8f, -0.6f, 0, Color3B(60, 200, 170)},
      {B(Drawer), -0.8f, -2.4f, 0, Color3B(60, 200, 170)}}},
    {6, 6, 9, {{B(Shelf), 0, -0.5f, 0, Color3B(70, 220, 180)}, {B(DrawerBig), -0.8f, -0.7f, 0, Color3B(50, 200, 160)}}},
    {7, 0, 9, {{B(Slope), 0, -0.04f, 0, Color3B(0, 200, 40)}}},
    {8, 0, 4, planksOnProps(kGreenProp, kGreenPlank)},
    {8, 5, 6, planksOnProps(kRedProp, kRedPlank)},
    {8, 7, 9,
     {{B(Plate180), -1.82f, -1.81f, 0, kRedPlank},
      {B(Prop), -2.5f, -2.06f, 0, kRedProp},
      {B(Prop), -1.18f, -2.06f, 0, kRedProp},
      {B(Plate180H), 0, -3.25f, 0, kRedHeavy},
      {B(Prop), -0.75f, -3.5f, 0, kRedProp},
      {B(Prop), 0.75f, -3.5f, 0, kRedProp},
      {B(Plate180), 1.82f, -1.81f, 0, kRedPlank},
      {B(Prop), 1.18f, -2.06f, 0, kRedProp},
      {B(Prop), 2.5f, -2.06f, 0, kRedProp}}},
    {9, 0, 6, {{B(Tank), 0, -0.54f, 0, Color3B(20, 136, 250)}}},
    {9, 7, 8, {{B(Mixer), 0, 0, 90, Color3B(200, 230, 255)}}},
    {9, 9, 9, {{B(Mixer), 0, -1.2f, -90, Color3B(200, 230, 255)}}},
    {10, 0, 4, {{B(Pulley), 0, 0, 0, Color3B(0, 200, 40), false}}},
    {10, 5, 9, {{B(Pulley), 0, 0, 0, Color3B(230, 210, 255), false}}},
    {11, 0, 0, {{B(Ground500), 0, -3.0f, 0, Color3B(180, 255, 0)}}},
    {11, 1, 1, {{B(Pot), 0, -1.0f, 0, Color3B(70, 140, 255)}}},
    {11, 2, 2, {{B(Plate500), 0, -4.5f, 0, Color3B(240, 80, 100)}, {B(Pole), 0, -4.5f, 0, Color3B(200, 60, 80)}}},
    {11, 3, 3, {{B(Roof), 0, -3.1f, 0, Color3B(250, 230, 0)}}},
    {12, 0, 5, {{B(Seesaw), 0, 0, 0, Color3B(220, 130, 60), false}}},
    {13, 0, 1, {{B(Cage), 0, 0, 0, kCage}}},
    {13, 2, 2,
     {{B(Cage), -2.0f, 0, 0, kCage}, {B(Ground120), 1.6f, 0, 0, kWhite}, {B(Ground120), 1.6f, -3.2f, 0, kWhite}}},
    {13, 3, 3, {{B(Cage), -2.0f, 0, 0, kCage}, {B(Ground120), 1.6f, -2.7f, 0, kWhite}}},
    {13, 4, 4,
     {{B(Cage), -1.55f, 0, 0, kCage}, {B(Cage), -0.55f, 0, 0, kCage}, {B(Cage), 0.55f, 0, 0, kCage},
      {B(Cage), 1.55f, 0, 0, kCage}}},
    {14, 0, 4, {{B(V), 0, -0.5f, 0, Color3B(255, 180, 0)}}},
    {15, 0, 4, {{B(Ground400), 0, -0.5f, 0, Color3B(0, 220, 255)}, {B(Wing), 0, -0.5f, 0, Color3B(0, 240, 255)}}},
    {16, 0, 0, capsules(Color3B(140, 240, 0), {{0, 0.25f}, {0, -2.25f}})},
    {16, 1, 1, capsules(Color3B(140, 240, 0), {{-1.42f, 0.25f}, {1.42f, 0.25f}, {-1.42f, -2.25f}, {1.42f, -2.25f}})},
    {16, 2, 2,
     capsules(Color3B(140, 240, 0),
              {{-1.22f, 0.25f}, {0, 0.25f}, {1.22f, 0.25f}, {-1.22f, -2.25f}, {0, -2.25f}, {1.22f, -2.25f}})},
    {16, 3, 3, capsules(Color3B(140, 240, 0), {{0, 0.25f}, {-0.62f, -2.25f}, {0.62f, -2.25f}})},
    {16, 4, 4, capsules(Color3B(140, 240, 0), {{-0.62f, 0.97f}, {0.62f, 0.97f}, {-0.62f, -2.25f}, {0.62f, -2.25f}})},
    {990, 0, 0, {{B(Ground500), 0, -3.0f, 0, Color3B(255, 200, 60)}}},
    {990, 1, 1, {{B(Ground500), 0, -3.0f, 0, Color3B(0, 140, 255)}}},
    {990, 2, 2, {{B(Roof), 0, -3.1f, 0, Color3B(255, 120, 120)}}},
    {990, 3, 3, {{B(Ground500), 0, -3.0f, 0, Color3B(120, 255, 120)}}},
    {990, 4, 4, {{B(Ground500), 0, -3.0f, 0, Color3B(220, 160, 255)}}},
    {990, 5, 5, {{B(Ground500), 0, -3.0f, 0, Color3B(255, 180, 120)}}},
    {990, 6, 6, {{B(Ground500), 0, -3.0f, 0, Color3B(115, 255, 170)}}},
};

#undef B

// Scans for the row whose range holds the sub-stage: set 8, sub 6 passes over the row for 0 to 4
// and stops at 5 to 6. A null result makes the main test fail, so a stage added without a row is
// noticed.
const Layout* layoutOf(unsigned setId, unsigned sub) {
    for (const Layout& layout : kLayouts) {
        if (layout.setId == setId && layout.firstSub <= sub && sub <= layout.lastSub) return &layout;
    }
    return nullptr;
}

// The class id is the index into the list, so the order of entries must follow the ids 1 to 8. Id
// 0 maps to null because it marks the end of a carton list.
const std::type_info* cartonKindOf(unsigned classId) {
    static const std::type_info* const kKinds[] = {
        nullptr, &typeid(CxCartonNormal), &typeid(CxCartonNormalBullet), &typeid(CxCartonAlien),
        &typeid(CxCartonAlienHx2), &typeid(CxCartonAlienVx2), &typeid(CxCartonAlienGum),
        &typeid(CxCartonAlienGumBullet), &typeid(CxCartonAlienGhost)};
    // The list has nine entries, so an id of 9 or more gives null instead of reading past the end;
    // the caller asserts on null before it dereferences.
    return classId < sizeof kKinds / sizeof kKinds[0] ? kKinds[classId] : nullptr;
}

class StageSetLayoutTest : public stagetest::StageFactoryTestHost {
protected:
    // Loads the stage's atlases (and nothing else) and builds it into a new world layer.
    CxLayerB2World* build(unsigned setId, unsigned sub) {
        // The frame cache is shared by the whole process. Frames left from the previous stage
        // would hide an atlas that this factory fails to load.
        engine::SpriteFrameCache::getInstance()->removeAllSpriteFrames();
        // The factory is destroyed when build returns, while the tests go on reading the layer, so
        // nothing in the layer may depend on the factory afterwards.
        std::unique_ptr<CxStageFactory> factory(CxStageFactories::create(setId));
        if (!factory) return nullptr;
        factory->setupSpriteFrame(sub);
        CxLayerB2World* layer = addWorldLayer();
        // An unknown set and a failed setup both come back as null, so one assert in the caller
        // covers the two. After a failed setup the layer still stays in the scene.
        return factory->setup(layer, sub) ? layer : nullptr;
    }
};

TEST_F(StageSetLayoutTest, EveryStageBuildsItsSetsBarriersAndItsListedCartons) {
    for (uint32_t index = 0; index < CxStageFactorySet::getStageCount(); ++index) {
        // The messages below name only a barrier or carton number; the trace adds the stage to
        // them.
        SCOPED_TRACE("stage index " + std::to_string(index));
        const int id = CxStageFactorySet::getStageIdFromIndex(index);
        // The id is the set times 1000 plus the sub-stage: 990003 is set 990, sub 3.
        const unsigned setId = id / 1000, sub = id % 1000;
        const Layout* layout = layoutOf(setId, sub);
        ASSERT_NE(layout, nullptr);
        CxLayerB2World* layer = build(setId, sub);
        ASSERT_NE(layer, nullptr);
        // This is the middle of the area above the bottom band: 640 / 2 = 320 and 100 + (1024 -
        // 100) / 2 = 562.
        EXPECT_EQ(layer->getPosition(), engine::Vec2(320, 562));

        const std::vector<CxBarrier*> barriers = bodiesOf<CxBarrier>(layer);
        // An assert, not an expect, since the loop uses the layer's index to read the table's
        // list.
        ASSERT_EQ(barriers.size(), layout->barriers.size());
        for (size_t i = 0; i < barriers.size(); ++i) {
            const Placed& expected = layout->barriers[i];
            const CxBarrier& barrier = *barriers[i];
            // typeid on a reference gives the object's actual class, so a class derived from the
            // expected one does not pass, as it would with dynamic_cast.
            EXPECT_EQ(typeid(barrier), *expected.kind) << "barrier " << i;
            EXPECT_EQ(barrier.getColor(), expected.colour) << "barrier " << i;
            ASSERT_NE(barrier.m_body, nullptr) << "barrier " << i;
            if (!expected.bodyAtSetupPoint) continue;
            EXPECT_NEAR(barrier.m_body->GetPosition().x, expected.x, 1e-5) << "barrier " << i;
            EXPECT_NEAR(barrier.m_body->GetPosition().y, expected.y, 1e-5) << "barrier " << i;
            EXPECT_NEAR(barrier.m_body->GetAngle(), expected.angle * kDegree, 1e-5) << "barrier " << i;
        }

        // Takes the flat stage index, not the sub-stage that the factory's getMeta takes.
        const CxStageMeta* meta = CxStageFactorySet::getStageMeta(index);
        ASSERT_NE(meta, nullptr);
        const std::vector<CxCarton*> cartons = bodiesOf<CxCarton>(layer);
        size_t listed = 0;
        // The list has no length; a record with class id 0 ends it. The counter moves with the
        // record, so it is both the index of the matching carton and, at the end, the number
        // listed.
        for (const CxStageCarton* record = meta->cartons; record->classId != 0; ++record, ++listed) {
            ASSERT_LT(listed, cartons.size());
            const CxCarton& carton = *cartons[listed];
            ASSERT_NE(cartonKindOf(record->classId), nullptr) << "carton " << listed;
            EXPECT_EQ(typeid(carton), *cartonKindOf(record->classId)) << "carton " << listed;
            // Records hold positions relative to the stage's origin, so the body stands at the sum
            // of the two.
            EXPECT_NEAR(carton.m_body->GetPosition().x, meta->originX + record->x, 1e-4) << "carton " << listed;
            EXPECT_NEAR(carton.m_body->GetPosition().y, meta->originY + record->y, 1e-4) << "carton " << listed;
            EXPECT_NEAR(carton.m_body->GetAngle(), record->angle * kDegree, 1e-5) << "carton " << listed;
        }
        // The loop would miss cartons beyond the list; this catches them.
        EXPECT_EQ(cartons.size(), listed);

        // The atlases the factory loaded hold every picture it placed.
        for (const CxSpriteBody* body : layer->m_spriteBodies) EXPECT_NE(body->getTexture(), nullptr);
        // Takes the finished stage out so that the scene does not gather the worlds of all stages.
        layer->removeFromParent();
    }
}

// Each case is the first sub-stage beyond its set, and the one before it must still have metadata,
// which pins the end from both sides: in set 11, sub 3 exists and 4 does not. No case uses sub 0,
// as the unsigned sub - 1 would wrap.
TEST_F(StageSetLayoutTest, NoStagePastTheEndOfItsSetIsBuilt) {
    const struct {
        unsigned setId, sub;
    } kPastTheEnd[] = {{0, 10}, {10, 10}, {11, 4}, {12, 6}, {13, 5}, {16, 5}, {990, 7}};
    for (const auto& c : kPastTheEnd) {
        std::unique_ptr<CxStageFactory> factory(CxStageFactories::create(c.setId));
        ASSERT_NE(factory, nullptr);
        EXPECT_EQ(factory->getMeta(c.sub), nullptr) << c.setId << " " << c.sub;
        EXPECT_NE(factory->getMeta(c.sub - 1), nullptr) << c.setId << " " << c.sub - 1;
        CxLayerB2World* layer = addWorldLayer();
        // Calls setup directly instead of build, which would return null and lose the layer that
        // must be shown to be empty.
        EXPECT_FALSE(factory->setup(layer, c.sub)) << c.setId << " " << c.sub;
        EXPECT_TRUE(layer->m_spriteBodies.empty()) << c.setId << " " << c.sub;
    }
}

TEST_F(StageSetLayoutTest, TheSeesawAndItsCartonsStartTiltedDownToTheRightOnlyInSubZeroAndFour) {
    // Indexed by sub-stage, in degrees. Box2D angles grow counterclockwise, so -7 lowers the right
    // end and 7 the left.
    const float kTilt[] = {-7, 7, 7, 7, -7, 7};
    for (unsigned sub = 0; sub < 6; ++sub) {
        CxLayerB2World* layer = build(12, sub);
        ASSERT_NE(layer, nullptr);
        // The board hangs on the one revolute joint; the base stays level.
        b2Joint* joint = layer->m_world->GetJointList();
        ASSERT_NE(joint, nullptr);
        // No next joint means the list holds exactly one, so the bodies read below are the base
        // (A) and the board (B).
        EXPECT_EQ(joint->GetNext(), nullptr);
        ASSERT_EQ(joint->GetType(), e_revoluteJoint);
        EXPECT_NEAR(joint->GetBodyA()->GetAngle(), 0, 1e-6) << sub;
        EXPECT_NEAR(joint->GetBodyB()->GetAngle(), kTilt[sub] * kDegree, 1e-5) << sub;
        EXPECT_NEAR(joint->GetBodyA()->GetPosition().x, 0, 1e-6) << sub;
        EXPECT_NEAR(joint->GetBodyA()->GetPosition().y, 0, 1e-6) << sub;
        // The grids on the board are tilted with it.
        const std::vector<CxCarton*> cartons = bodiesOf<CxCarton>(layer);
        if (sub == 0) {
            // A fixed count for one sub-stage, because the loop below would also pass on an empty
            // list.
            EXPECT_EQ(cartons.size(), 25u);
        }
        for (const CxCarton* carton : cartons) {
            EXPECT_NEAR(carton->m_body->GetAngle(), kTilt[sub] * kDegree, 1e-5) << sub;
        }
    }
}

TEST_F(StageSetLayoutTest, ThePulleysHangSceneAWithGreenWiresOrSceneBWithVioletOnes) {
    // The cases sit on both sides of each change. By the offsets below, the setup point is at
    // height 1.0 in sub 0 and 3, at 0.5 in sub 4 and at 0 in sub 5 and 9, where 0 + 1.85 gives the
    // rope's height.
    const struct {
        unsigned sub;
        float ropeX, ropeY;  // the first rope's fixed point: scene A 1.6 m left of the setup point at its
                             // height, scene B 1.8 m left and 1.85 m above it
        engine::Color4F core, edge;
    } kCases[] = {
        {0, -1.6f, 1.0f, {0.4f, 0.8f, 0, 1}, {0.2f, 0.5f, 0, 1}},
        {3, -1.6f, 1.0f, {0.4f, 0.8f, 0, 1}, {0.2f, 0.5f, 0, 1}},
        {4, -1.6f, 0.5f, {0.4f, 0.8f, 0, 1}, {0.2f, 0.5f, 0, 1}},
        {5, -1.8f, 1.85f, {0.3f, 0.2f, 0.6f, 1}, {0.6f, 0.4f, 0.9f, 1}},
        {9, -1.8f, 1.85f, {0.3f, 0.2f, 0.6f, 1}, {0.6f, 0.4f, 0.9f, 1}},
    };
    for (const auto& c : kCases) {
        CxLayerB2World* layer = build(10, c.sub);
        ASSERT_NE(layer, nullptr);
        const std::vector<CxBarrierPulley*> pulleys = bodiesOf<CxBarrierPulley>(layer);
        ASSERT_EQ(pulleys.size(), 1u);
        const CxBarrierPulley& pulley = *pulleys[0];
        EXPECT_EQ(pulley.m_wireColor, c.core) << c.sub;
        EXPECT_EQ(pulley.m_wireEdgeColor, c.edge) << c.sub;
        ASSERT_NE(pulley.m_pulleyJointA, nullptr);
        // The ground anchor is the joint's fixed point in world coordinates, so it does not move
        // with the hanging planks.
        EXPECT_NEAR(pulley.m_pulleyJointA->GetGroundAnchorA().x, c.ropeX, 1e-5) << c.sub;
        EXPECT_NEAR(pulley.m_pulleyJointA->GetGroundAnchorA().y, c.ropeY, 1e-5) << c.sub;
    }
}

}  // namespace
