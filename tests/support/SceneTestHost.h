#pragma once
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListener.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/HeadlessHost.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/SpriteFrameCache.h"

namespace testsupport {

// A headless host with a 640 × 1024 window (one pixel per design unit) running one scene.
// Touch helpers take design units and queue the touch for the next frame, which they run.
class SceneTestHost {
public:
    SceneTestHost() {
        host.getView()->setDesignResolutionSize(640, 1024, engine::ResolutionPolicy::SHOW_ALL);
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        host.step();
    }

    // Loads atlases of the content pack ($ZELLRUN_CONTENT_DIR); false when one is missing.
    bool loadAtlases(const std::vector<const char*>& atlases) {
        const char* dir = std::getenv("ZELLRUN_CONTENT_DIR");
        if (!dir) return false;
        engine::FileUtils::getInstance()->setSearchPaths({std::string(dir) + "/"});
        bool loaded = true;
        for (const char* atlas : atlases) loaded = engine::SpriteFrameCache::getInstance()->addAtlas(atlas) && loaded;
        return loaded;
    }
    bool loadCartonAtlas() { return loadAtlases({"game_carton.plist"}); }

    void down(const engine::Vec2& p, int id = 0) {
        host.touchDown(id, p.x, 1024 - p.y);
        host.step();
    }
    void move(const engine::Vec2& p, int id = 0) {
        host.touchMove(id, p.x, 1024 - p.y);
        host.step();
    }
    void up(const engine::Vec2& p, int id = 0) {
        host.touchUp(id, p.x, 1024 - p.y);
        host.step();
    }
    void cancel(const engine::Vec2& p, int id = 0) {
        host.touchCancel(id, p.x, 1024 - p.y);
        host.step();
    }
    void tap(const engine::Vec2& p, int id = 0) {
        down(p, id);
        up(p, id);
    }
    void step(int frames = 1) { host.step(frames); }

    // A swallow-all layer at the bottom of the scene that counts the touches reaching it; each call
    // starts the count again.
    int* addCatchAllBelow() {
        m_caughtBelow = 0;
        if (m_catchAll) return &m_caughtBelow;
        m_catchAll = engine::Layer::create();
        scene->addChild(m_catchAll, -1000);
        auto* listener = engine::EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(true);
        listener->onTouchBegan = [this](engine::Touch*, engine::Event*) {
            ++m_caughtBelow;
            return true;
        };
        engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                                     m_catchAll);
        return &m_caughtBelow;
    }

    engine::HeadlessHost host{engine::Size(640, 1024)};
    engine::Scene* scene = nullptr;

private:
    engine::Layer* m_catchAll = nullptr;
    int m_caughtBelow = 0;
};

}  // namespace testsupport
