#include "desktop/StagePlay.h"

#include <memory>

#include "app/CxHelper.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/SpriteFrameCache.h"
#include "play/CxLayerVantoGame.h"
#include "stages/CxStageFactory.h"
#include "stages/CxStageFactorySet.h"

namespace desktop {

bool showStage(int stage, std::string& error) {
    const uint32_t count = CxStageFactorySet::getStageCount();
    if (stage < 1 || static_cast<uint32_t>(stage) > count) {
        error = "there is no stage " + std::to_string(stage) + " (1 to " + std::to_string(count) + ")";
        return false;
    }
    const int id = CxStageFactorySet::getStageIdFromIndex(static_cast<uint32_t>(stage - 1));
    const auto setId = static_cast<unsigned>(id / 1000);
    const auto sub = static_cast<unsigned>(id % 1000);
    // The atlases the game scene loads before it builds its layers.
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    for (const char* atlas : {"common.plist", "game_ui_01.plist", "game_ui_02.plist"}) frames->addAtlas(atlas);
    frames->addAtlas(CxHelper::getLocalizedFileName("game_ui_txt.plist"));
    const std::unique_ptr<CxStageFactory> factory(CxStageFactory::createStageFactory(setId));
    CxLayerVantoGame* game = CxLayerVantoGame::create();
    engine::Layer* back = engine::Layer::create();
    if (!factory || !game || !back) {
        error = "stage " + std::to_string(stage) + " cannot be built";
        return false;
    }
    factory->setupSpriteFrame(sub);
    if (!factory->setupBg(back, sub) || !factory->setup(game, sub)) {
        error = "stage " + std::to_string(stage) + " (id " + std::to_string(id) + ") cannot be set up";
        return false;
    }
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(back);
    scene->addChild(game);
    game->start();
    engine::Director* director = engine::Director::getInstance();
    if (director->getRunningScene()) director->replaceScene(scene);
    else director->runWithScene(scene);
    return true;
}

}  // namespace desktop
