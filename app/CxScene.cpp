/*
 * Ties the clearing of cached pictures to the end of a scene switch: the generation number taken
 * before a scene loads its atlases later tells its frames from older ones.
 */
#include "app/CxScene.h"

#include "engine/Director.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"

CxScene* CxScene::create() {
    CxScene* scene = new (std::nothrow) CxScene();
    if (scene && scene->init()) {
        scene->autorelease();
        return scene;
    }
    delete scene;
    return nullptr;
}

void CxScene::applicationDidEnterBackground() {}

void CxScene::applicationWillEnterForeground() {}

void CxScene::onExitTransitionPreStart() {}

void CxScene::onEnterTransitionDidFinish() {
    dropEarlierPictures();
    engine::Scene::onEnterTransitionDidFinish();
}

void CxScene::startOwnPictures() {
    m_pictureGeneration = engine::SpriteFrameCache::getInstance()->openGeneration();
}

void CxScene::dropEarlierPictures() {
    // Without a generation there is no boundary between old and new frames, so the texture pass is
    // skipped too.
    if (m_pictureGeneration == 0) return;
    // Frames go first, so that a texture held only through a dropped frame can go in the same
    // pass.
    engine::SpriteFrameCache::getInstance()->removeUnusedFramesBefore(m_pictureGeneration);
    if (engine::TextureCache* textures = engine::Director::getInstance()->getTextureCache()) {
        textures->removeUnusedTextures();
    }
}
