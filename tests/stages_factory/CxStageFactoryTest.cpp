/*
 * Checks which factory a set id gives, which carton class a class id makes, and how a stage's
 * metadata becomes bodies in a world layer. Two tables pair ids with the expected type, null where
 * nothing may be made, and the carton table serves again when placed cartons are checked. The
 * placement tests share a fixture that loads the carton atlas before it adds the layer, then read
 * the cartons back from that layer. The last test needs only the background atlas and a plain
 * layer.
 */
#include <cmath>
#include <memory>
#include <typeinfo>

#include <gtest/gtest.h>

#include "engine/Layer.h"
#include "engine/Sprite.h"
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
#include "stages/CxStageMeta.h"
#include "stages/factories/CxStageFactory000.h"
#include "stages/factories/CxStageFactory001.h"
#include "stages/factories/CxStageFactory002.h"
#include "stages/factories/CxStageFactory003.h"
#include "stages/factories/CxStageFactory004.h"
#include "stages/factories/CxStageFactory005.h"
#include "stages/factories/CxStageFactory006.h"
#include "stages/factories/CxStageFactory007.h"
#include "stages/factories/CxStageFactory008.h"
#include "stages/factories/CxStageFactory009.h"
#include "stages/factories/CxStageFactory010.h"
#include "stages/factories/CxStageFactory011.h"
#include "stages/factories/CxStageFactory012.h"
#include "stages/factories/CxStageFactory013.h"
#include "stages/factories/CxStageFactory014.h"
#include "stages/factories/CxStageFactory015.h"
#include "stages/factories/CxStageFactory016.h"
#include "stages/factories/CxStageFactory990.h"
#include "tests/stages_factory/StageFactoryTestHost.h"

namespace {

using stagetest::bodiesOf;

struct FactoryCase {
    // The type_info objects that typeid refers to live until the program ends, so the tables can
    // keep their addresses.
    unsigned setId;
    const std::type_info* kind;  // null: no factory
};

// The ids without a factory include the direct neighbours of the valid ones, 17, 989 and 991, and
// the largest 32-bit value, which is what -1 becomes when converted to unsigned.
const FactoryCase kFactories[] = {
    {0, &typeid(CxStageFactory000)},  {1, &typeid(CxStageFactory001)},  {2, &typeid(CxStageFactory002)},
    {3, &typeid(CxStageFactory003)},  {4, &typeid(CxStageFactory004)},  {5, &typeid(CxStageFactory005)},
    {6, &typeid(CxStageFactory006)},  {7, &typeid(CxStageFactory007)},  {8, &typeid(CxStageFactory008)},
    {9, &typeid(CxStageFactory009)},  {10, &typeid(CxStageFactory010)}, {11, &typeid(CxStageFactory011)},
    {12, &typeid(CxStageFactory012)}, {13, &typeid(CxStageFactory013)}, {14, &typeid(CxStageFactory014)},
    {15, &typeid(CxStageFactory015)}, {16, &typeid(CxStageFactory016)}, {990, &typeid(CxStageFactory990)},
    {17, nullptr},  {100, nullptr}, {989, nullptr}, {991, nullptr}, {1000, nullptr}, {0xFFFFFFFFu, nullptr},
};

TEST(CxStageFactoryCreate, EverySetHasItsOwnFactoryAndNoOtherIdHasOne) {
    for (const FactoryCase& c : kFactories) {
        // The caller owns the factory that create returns; the unique_ptr deletes it at the end of
        // each round.
        std::unique_ptr<CxStageFactory> factory(CxStageFactories::create(c.setId));
        if (!c.kind) {
            EXPECT_EQ(factory, nullptr) << "set " << c.setId;
            continue;
        }
        ASSERT_NE(factory, nullptr) << "set " << c.setId;
        const CxStageFactory& made = *factory;
        // typeid compares the exact dynamic type, so a factory merely derived from the expected
        // one would fail here, where a dynamic_cast would accept it.
        EXPECT_EQ(typeid(made), *c.kind) << "set " << c.setId;
    }
}

struct CartonKind {
    unsigned classId;
    const std::type_info* kind;  // null: no carton
};

// For ids 0 to 9 the index of an entry equals its class id, and the placement test looks types up
// by that index. New entries must keep this order.
const CartonKind kCartonKinds[] = {
    {0, nullptr},
    {1, &typeid(CxCartonNormal)},
    {2, &typeid(CxCartonNormalBullet)},
    {3, &typeid(CxCartonAlien)},
    {4, &typeid(CxCartonAlienHx2)},
    {5, &typeid(CxCartonAlienVx2)},
    {6, &typeid(CxCartonAlienGum)},
    {7, &typeid(CxCartonAlienGumBullet)},
    {8, &typeid(CxCartonAlienGhost)},
    {9, nullptr},
    {1000, nullptr},
};

TEST(CxStageFactoryCarton, ClassIdsOneToEightMakeTheirClassesAndNoOtherDoes) {
    testsupport::SceneTestHost ui;  // the autorelease pool of the engine
    for (const CartonKind& c : kCartonKinds) {
        CxCarton* carton = CxStageFactory::createCartonWithClassId(c.classId);
        if (!c.kind) {
            EXPECT_EQ(carton, nullptr) << "class id " << c.classId;
            continue;
        }
        // Has to stop the test on null, because typeid of a dereferenced null pointer throws
        // std::bad_typeid.
        ASSERT_NE(carton, nullptr) << "class id " << c.classId;
        EXPECT_EQ(typeid(*carton), *c.kind) << "class id " << c.classId;
    }
}

class CxStageFactoryPlacement : public stagetest::StageFactoryTestHost {
protected:
    void SetUp() override {
        StageFactoryTestHost::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with a
        // null layer.
        ASSERT_TRUE(ui.loadCartonAtlas());
        layer = addWorldLayer();
    }

    CxLayerB2World* layer = nullptr;
};

// The second carton, for example, belongs at x 0.5 + 0.4 = 0.9 and y -2.0 + 0.72 = -1.28. The
// entry with class id 0 ends the list, so its own position is ignored and the carton behind it
// must not appear.
TEST_F(CxStageFactoryPlacement, CartonsStartAtTheOriginPlusTheirRecordInListOrder) {
    const CxStageCarton cartons[] = {
        {3, -0.4f, 0.0f, 0.0f}, {1, 0.4f, 0.72f, 30.0f}, {8, 1.2f, 1.44f, -90.0f}, {0, 9.0f, 9.0f, 0.0f},
        {2, 5.0f, 5.0f, 0.0f},  // after the end of the list
    };
    const CxStageMeta meta = {cartons, 0.5f, -2.0f, 3, 20};
    ASSERT_TRUE(CxStageFactory::setupWithStageMeta(layer, &meta));

    const std::vector<CxCarton*> placed = bodiesOf<CxCarton>(layer);
    ASSERT_EQ(placed.size(), 3u);
    for (size_t i = 0; i < placed.size(); ++i) {
        // Pairs body i with record i, which holds only if the cartons were added in list order.
        const CxStageCarton& record = cartons[i];
        const CxCarton& carton = *placed[i];
        EXPECT_EQ(typeid(carton), *kCartonKinds[record.classId].kind) << i;
        ASSERT_NE(carton.m_body, nullptr) << i;
        EXPECT_NEAR(carton.m_body->GetPosition().x, 0.5f + record.x, 1e-5) << i;
        EXPECT_NEAR(carton.m_body->GetPosition().y, -2.0f + record.y, 1e-5) << i;
        // Records give angles in degrees and bodies hold radians: 30 becomes about 0.5236 and -90
        // about -1.5708.
        EXPECT_NEAR(carton.m_body->GetAngle(), record.angle * M_PI / 180, 1e-5) << i;
        EXPECT_EQ(carton.m_state, CxCarton::kStateInPlay) << i;
        EXPECT_EQ(carton.m_gameLayer, layer) << i;
    }
}

// Class id 9 acts like the end of the list: the carton before it stays, the one after it is not
// placed, and the setup still reports success.
TEST_F(CxStageFactoryPlacement, AnUnknownClassIdEndsThePlacementThere) {
    const CxStageCarton cartons[] = {{1, 0.0f, 0.0f, 0.0f}, {9, 0.8f, 0.0f, 0.0f}, {3, 1.6f, 0.0f, 0.0f},
                                     {0, 0.0f, 0.0f, 0.0f}};
    const CxStageMeta meta = {cartons, 0.0f, 0.0f, 1, 10};
    EXPECT_TRUE(CxStageFactory::setupWithStageMeta(layer, &meta));
    const std::vector<CxCarton*> placed = bodiesOf<CxCarton>(layer);
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_EQ(typeid(*placed[0]), typeid(CxCartonNormal));
}

// A null list counts as a stage with nothing to place, while null metadata is a failure. The layer
// is checked after both calls, so neither may leave a body behind.
TEST_F(CxStageFactoryPlacement, AMetadataRecordWithoutCartonsPlacesNoneAndNoMetadataFails) {
    const CxStageMeta endRecord = {nullptr, 0.0f, 0.0f, 0, 0};
    EXPECT_TRUE(CxStageFactory::setupWithStageMeta(layer, &endRecord));
    EXPECT_FALSE(CxStageFactory::setupWithStageMeta(layer, nullptr));
    EXPECT_TRUE(layer->m_spriteBodies.empty());
}

using CxStageFactoryBackSprite = stagetest::StageFactoryTestHost;

TEST_F(CxStageFactoryBackSprite, TheBackgroundPictureIsTintedAndStretchedOverTheWindowAtZOne) {
    ASSERT_TRUE(ui.loadAtlases({"game_back.plist"}));
    engine::Layer* back = engine::Layer::create();
    ui.scene->addChild(back);
    CxStageFactory::setupBgOfBackSprite(back, "bground00.png", engine::Color3B(20, 160, 255));

    ASSERT_EQ(back->getChildren().size(), 1u);
    auto* sprite = dynamic_cast<engine::Sprite*>(back->getChildren().front());
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getLocalZOrder(), CxStageFactory::kBackSpriteZOrder);
    EXPECT_EQ(sprite->getColor(), engine::Color3B(20, 160, 255));
    EXPECT_EQ(sprite->getAnchorPoint(), engine::Vec2(0, 0));
    // The content size is the unscaled size, so multiplying by the scale gives the area covered,
    // which must be the 640 × 1024 window whatever the size of the picture.
    const engine::Size size = sprite->getContentSize();
    EXPECT_FLOAT_EQ(size.width * sprite->getScaleX(), 640);
    EXPECT_FLOAT_EQ(size.height * sprite->getScaleY(), 1024);
}

}  // namespace
