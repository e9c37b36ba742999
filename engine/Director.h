#pragma once
#include "engine/Math.h"

namespace engine {

class ActionManager;
class EventDispatcher;
class GLView;
class Renderer;
class Scene;
class Scheduler;
class TextureCache;
class TransitionScene;

// Owns the main loop and the engine services. One frame (mainLoop) runs, in order: queued input;
// the scheduler step (actions, then per-frame updates by priority, then timers); a requested scene
// switch; drawing of the running scene; draining the autorelease pool.
class Director {
public:
    static Director* getInstance();

    Scheduler* getScheduler() const { return m_scheduler; }
    ActionManager* getActionManager() const { return m_actionManager; }
    EventDispatcher* getEventDispatcher() const { return m_eventDispatcher; }
    Renderer* getRenderer() const { return m_renderer; }
    TextureCache* getTextureCache() const { return m_textureCache; }

    GLView* getView() const { return m_view; }
    void setView(GLView* view);
    // The window size in design units (the design resolution once set, else the frame size).
    Size getWinSize() const;

    void setAnimationInterval(double seconds) { m_animationInterval = seconds; }
    double getAnimationInterval() const { return m_animationInterval; }
    // While stopped, mainLoop does nothing. The first dt after startAnimation counts as 0.
    void stopAnimation();
    void startAnimation();
    bool isAnimating() const { return !m_stopped; }
    void setDepthTest(bool) {}

    // Takes effect at the scene-switch step of the current (or next) frame.
    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    // While a transition runs, this is the transition scene.
    Scene* getRunningScene() const { return m_runningScene; }

    void mainLoop(float dt);
    // After a lost GL context: the renderer rebuilds its programs and textures, then the custom event
    // "event_renderer_recreated" is dispatched.
    void recreateRenderer();
    // Ends the running scene, drains the autorelease pool and replaces every engine service with a
    // fresh one; forgets the view and restores the animation defaults. Used between tests.
    void reset();

private:
    Director();
    ~Director();
    void createServices();
    // Step 3 of the frame: ends a finished (or replaced) transition, then applies a requested switch.
    void setNextScene();
    void finishTransition(TransitionScene* transition);
    // Exits, cleans up and releases a scene that stops being the running one.
    static void endScene(Scene* scene);

    Scheduler* m_scheduler = nullptr;
    ActionManager* m_actionManager = nullptr;
    EventDispatcher* m_eventDispatcher = nullptr;
    Renderer* m_renderer = nullptr;
    TextureCache* m_textureCache = nullptr;
    GLView* m_view = nullptr;

    Scene* m_runningScene = nullptr;
    Scene* m_nextScene = nullptr;
    double m_animationInterval = 1.0 / 60;
    bool m_stopped = false;
    bool m_zeroNextDt = false;
};

}  // namespace engine
