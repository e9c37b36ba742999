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

    // Drops the earlier scenes' pictures (below), then tells the children.
    void onEnterTransitionDidFinish() override;

protected:
    CxScene() = default;

    // Called where the scene starts, before it loads its atlases: the pictures it loads from then on
    // are its own. The pictures of the scenes before it stay until it has fully taken over, since the
    // scene it replaces keeps running (faces, badges, blinking buttons) while the transition lasts.
    void startOwnPictures();
    // Once the transition has ended: drops the frames of earlier scenes that nothing uses any more,
    // then the textures only the cache holds. Nothing for a scene that has no pictures of its own.
    void dropEarlierPictures();

private:
    unsigned m_pictureGeneration = 0;  // of the sprite frame cache; 0 until startOwnPictures
};
