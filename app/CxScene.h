#pragma once
#include <new>

#include "engine/Scene.h"

// The base of every scene of the game: the engine's scene with three notices the application and
// the scene switches send to the running scene. Each does nothing here.
class CxScene : public engine::Scene {
public:
    static CxScene* create();

    // The application went to the background.
    virtual void applicationDidEnterBackground();
    // The application came back to the foreground.
    virtual void applicationWillEnterForeground();
    // A scene switch is about to build the transition that takes this scene away.
    virtual void onExitTransitionPreStart();

protected:
    CxScene() = default;
};
