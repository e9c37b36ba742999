#pragma once
#include <vector>

#include <gtest/gtest.h>

#include "ccx/CCxUtilScreen.h"
#include "engine/SpriteFrameCache.h"
#include "physics/CxBarrier.h"
#include "physics/CxCarton.h"
#include "physics/CxLayerB2World.h"
#include "support/SceneTestHost.h"

namespace stagetest {

// The scene host on the 640 × 1024 design with the active area above a 100-unit bottom band, so
// the game layer's place is (320, 562); the content pack is on the search path and no atlas is loaded.
class StageFactoryTestHost : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(ui.loadAtlases({})) << "content pack missing: set ZELLRUN_CONTENT_DIR";
        engine::SpriteFrameCache::getInstance()->removeAllSpriteFrames();
        ccx::CCxUtilScreen::m_thisGlobal.init(ccx::CCxUtilScreen::Fit::kShowAll, ccx::kDesignWidth, ccx::kDesignHeight,
                                              0, ccx::kDesignBottomBand);
    }

    // A physics world layer in the running scene.
    CxLayerB2World* addWorldLayer() {
        CxLayerB2World* layer = CxLayerB2World::create();
        ui.scene->addChild(layer);
        return layer;
    }

    testsupport::SceneTestHost ui;
};

// The sprite bodies of a layer that are of class T, in the order they were added.
template <typename T>
std::vector<T*> bodiesOf(const CxLayerB2World* layer) {
    std::vector<T*> found;
    for (CxSpriteBody* body : layer->m_spriteBodies) {
        if (auto* typed = dynamic_cast<T*>(body)) found.push_back(typed);
    }
    return found;
}

}  // namespace stagetest
