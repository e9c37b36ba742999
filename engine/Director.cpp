#include "engine/Director.h"

#include "engine/ActionManager.h"
#include "engine/EventDispatcher.h"
#include "engine/GLView.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "engine/Transition.h"

namespace engine {

namespace {

TransitionScene* asTransition(Scene* scene) {
    return dynamic_cast<TransitionScene*>(scene);
}

void drainPool() {
    // Releasing may autorelease more objects; drain until nothing is left.
    AutoreleasePool* pool = AutoreleasePool::getInstance();
    while (pool->size() > 0) pool->drain();
}

}  // namespace

Director* Director::getInstance() {
    // Never destroyed: node destructors that run at program exit can still reach the services.
    // The services are made once the instance exists, since their constructors may ask for it.
    static Director* instance = nullptr;
    if (!instance) {
        instance = new Director();
        instance->createServices();
    }
    return instance;
}

Director::Director() = default;

Director::~Director() = default;

void Director::createServices() {
    m_scheduler = new Scheduler();
    m_actionManager = new ActionManager();
    m_eventDispatcher = new EventDispatcher();
    m_renderer = new Renderer();
    m_textureCache = new TextureCache();
}

void Director::setView(GLView* view) {
    assignRetained(m_view, view);
}

Size Director::getWinSize() const {
    return m_view ? m_view->getDesignResolutionSize() : Size::ZERO;
}

void Director::stopAnimation() {
    m_stopped = true;
}

void Director::startAnimation() {
    if (!m_stopped) return;
    m_stopped = false;
    m_zeroNextDt = true;
}

void Director::runWithScene(Scene* scene) {
    replaceScene(scene);
}

void Director::replaceScene(Scene* scene) {
    if (!scene) return;
    assignRetained(m_nextScene, scene);
}

void Director::mainLoop(float dt) {
    if (m_stopped) return;
    if (m_zeroNextDt) {
        dt = 0;
        m_zeroNextDt = false;
    }
    // 1. Input; blocked while a transition runs.
    m_eventDispatcher->dispatchQueuedInput(m_runningScene, !asTransition(m_runningScene));
    // 2. The scheduler step: actions, then updates and timers.
    m_scheduler->update(dt, m_actionManager);
    // 3. Scene switch.
    setNextScene();
    // 4. Drawing.
    if (m_runningScene) m_runningScene->visit(m_renderer, Mat4::IDENTITY, 0);
    m_renderer->render();
    // 5. Objects nobody retained during the frame go now.
    AutoreleasePool::getInstance()->drain();
}

void Director::setNextScene() {
    if (TransitionScene* transition = asTransition(m_runningScene)) {
        if (transition->isFinished() || m_nextScene) finishTransition(transition);
    }
    if (!m_nextScene) return;
    Scene* next = m_nextScene;  // the reference taken by replaceScene moves to m_runningScene
    m_nextScene = nullptr;
    if (next == m_runningScene) {
        next->release();
        return;
    }
    Scene* old = m_runningScene;
    m_runningScene = next;
    if (TransitionScene* transition = asTransition(next)) {
        // The old scene keeps running under the transition, which now owns it.
        transition->setOutScene(old);
        safeRelease(old);
        transition->onEnter();
        return;
    }
    if (old) endScene(old);
    next->onEnter();
    next->onEnterTransitionDidFinish();
}

void Director::finishTransition(TransitionScene* transition) {
    Scene* in = transition->takeInScene();
    m_runningScene = in;
    endScene(transition);  // exits and releases the out scene
    in->onEnterTransitionDidFinish();
}

void Director::endScene(Scene* scene) {
    if (scene->isRunning()) {
        scene->onExitTransitionDidStart();
        scene->onExit();
    }
    scene->cleanup();
    scene->release();
}

void Director::recreateRenderer() {
    m_renderer->recreate();
    m_eventDispatcher->dispatchCustomEvent("event_renderer_recreated");
}

void Director::reset() {
    safeRelease(m_nextScene);
    if (Scene* running = m_runningScene) {
        m_runningScene = nullptr;
        endScene(running);
    }
    drainPool();
    // Nodes still alive reach the services from their destructors: the old action manager releases
    // its targets while the new services are already installed.
    Scheduler* scheduler = m_scheduler;
    ActionManager* actionManager = m_actionManager;
    EventDispatcher* eventDispatcher = m_eventDispatcher;
    m_scheduler = new Scheduler();
    m_actionManager = new ActionManager();
    m_eventDispatcher = new EventDispatcher();
    delete actionManager;
    delete eventDispatcher;
    delete scheduler;
    drainPool();
    // Textures and programs belong to the renderer: the caches empty first, the renderer goes last.
    SpriteFrameCache::getInstance()->removeAllSpriteFrames();
    delete m_textureCache;
    delete m_renderer;
    m_renderer = new Renderer();
    m_textureCache = new TextureCache();
    safeRelease(m_view);
    m_animationInterval = 1.0 / 60;
    m_stopped = false;
    m_zeroNextDt = false;
}

}  // namespace engine
