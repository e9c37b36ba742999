/*
 * Creates the plain scene and gives its notices empty bodies, so a subclass overrides just those
 * it needs.
 */
#include "app/CxScene.h"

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
