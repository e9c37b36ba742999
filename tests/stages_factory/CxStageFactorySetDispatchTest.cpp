/*
 * Drives CxStageFactorySet by play-order index through its entry points for atlases, how-to pages,
 * game layer, back layer and front layer. Valid indices have to reach the stage's own set, while
 * the first index past the end has to be refused with false or 0 and leave the frame cache, the
 * game layer and the back layer untouched. Frames are loaded before a stage is built, since the
 * pictures come from the sprite frame cache.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/Layer.h"
#include "engine/SpriteBatchNode.h"
#include "engine/SpriteFrameCache.h"
#include "physics/CxBarrierGround500.h"
#include "physics/CxBarrierRoof.h"
#include "play/CxLayerVantoFront.h"
#include "play/CxLayerVantoGame.h"
#include "stages/CxStageFactorySet.h"
#include "tests/stages_factory/StageFactoryTestHost.h"

namespace {

using stagetest::bodiesOf;

// Equals the stage count, as indices start at 0 and the last one is 146.
constexpr uint32_t kPastTheLastStage = 147;

class CxStageFactorySetDispatch : public stagetest::StageFactoryTestHost {
protected:
    void SetUp() override {
        StageFactoryTestHost::SetUp();
        // The base SetUp empties the frame cache, so these shared atlases can only be loaded after
        // it.
        ASSERT_TRUE(ui.loadAtlases({"common.plist", "game_ui_01.plist", "game_ui_02.plist"}));
    }
};

TEST_F(CxStageFactorySetDispatch, EveryStageLoadsItsAtlasesAndNoStagePastTheLastOne) {
    for (uint32_t index = 0; index < CxStageFactorySet::getStageCount(); ++index) {
        EXPECT_TRUE(CxStageFactorySet::setupSpriteFrame(index)) << index;
    }
    // Emptied first so that a count of 0 proves the refused call loaded nothing.
    engine::SpriteFrameCache::getInstance()->removeAllSpriteFrames();
    EXPECT_FALSE(CxStageFactorySet::setupSpriteFrame(kPastTheLastStage));
    EXPECT_EQ(engine::SpriteFrameCache::getInstance()->getSpriteFrameCount(), 0u);
}

TEST_F(CxStageFactorySetDispatch, TheTutorialStagesOpenTheirHowToPages) {
    for (uint32_t index = 0; index <= kPastTheLastStage; ++index) {
        uint32_t expected = 0;
        if (index <= 3) expected = index + 2;                   // 990000 to 990003
        // Page ids run on across the gap in the indices: stage 3 opens page 5 and stage 114 opens
        // 114 - 108 = 6. Other stages, and the index past the end, give 0.
        if (index >= 114 && index <= 116) expected = index - 108;  // 990004 to 990006
        EXPECT_EQ(CxStageFactorySet::getHowtoId(index), expected) << index;
    }
}

TEST_F(CxStageFactorySetDispatch, TheGameLayerGetsTheCartonsInItsBatchAndTheBarriersOnItself) {
    ASSERT_TRUE(CxStageFactorySet::setupSpriteFrame(0));
    CxLayerVantoGame* game = CxLayerVantoGame::create();
    ASSERT_NE(game, nullptr);
    ui.scene->addChild(game);
    ASSERT_TRUE(CxStageFactorySet::setupOnGameLayer(game, 0));

    // Half the width, and the 100-unit band plus half of the 924 units above it: 100 + 462 = 562.
    EXPECT_EQ(game->getPosition(), engine::Vec2(320, 562));
    const std::vector<CxBarrierGround500*> grounds = bodiesOf<CxBarrierGround500>(game);
    ASSERT_EQ(grounds.size(), 1u);
    EXPECT_EQ(grounds[0]->getParent(), game);
    const std::vector<CxCarton*> cartons = bodiesOf<CxCarton>(game);
    EXPECT_EQ(cartons.size(), 10u);  // the pyramid of ten aliens
    for (const CxCarton* carton : cartons) EXPECT_EQ(carton->getParent(), game->m_cartonBatch);

    // Tutorial 990002 stands on a roof.
    ASSERT_TRUE(CxStageFactorySet::setupSpriteFrame(2));
    CxLayerVantoGame* roofed = CxLayerVantoGame::create();
    ASSERT_NE(roofed, nullptr);
    ui.scene->addChild(roofed);
    ASSERT_TRUE(CxStageFactorySet::setupOnGameLayer(roofed, 2));
    EXPECT_EQ(bodiesOf<CxBarrierRoof>(roofed).size(), 1u);
    EXPECT_EQ(bodiesOf<CxCarton>(roofed).size(), 2u);
}

TEST_F(CxStageFactorySetDispatch, NothingIsBuiltForAStagePastTheLastOne) {
    CxLayerVantoGame* game = CxLayerVantoGame::create();
    ASSERT_NE(game, nullptr);
    EXPECT_FALSE(CxStageFactorySet::setupOnGameLayer(game, kPastTheLastStage));
    EXPECT_TRUE(game->m_spriteBodies.empty());
    // A refused stage leaves the layer where create put it, not at (320, 562).
    EXPECT_EQ(game->getPosition(), engine::Vec2(0, 0));

    engine::Layer* back = engine::Layer::create();
    EXPECT_FALSE(CxStageFactorySet::setupOnBackLayer(back, kPastTheLastStage));
    EXPECT_EQ(back->getChildrenCount(), 0u);

    CxLayerVantoFront* front = CxLayerVantoFront::create();
    ASSERT_NE(front, nullptr);
    EXPECT_FALSE(CxStageFactorySet::setupOnFrontLayer(front, kPastTheLastStage));
}

TEST_F(CxStageFactorySetDispatch, TheHudAndTheBackgroundAreBuiltThroughTheStagesSet) {
    ASSERT_TRUE(CxStageFactorySet::setupSpriteFrame(80));  // 10000
    CxLayerVantoFront* front = CxLayerVantoFront::create();
    ASSERT_NE(front, nullptr);
    EXPECT_TRUE(CxStageFactorySet::setupOnFrontLayer(front, 80));
    EXPECT_EQ(front->m_labelColor, engine::Color3B(240, 255, 255));

    engine::Layer* back = engine::Layer::create();
    EXPECT_TRUE(CxStageFactorySet::setupOnBackLayer(back, 80));
    EXPECT_EQ(back->getChildrenCount(), 2u);
}

}  // namespace
