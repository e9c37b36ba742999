#pragma once
#include "app/CxScene.h"

namespace engine {
class Ref;
}

// The scene after the last tour stage (kind 1) or at the end of a Dura run (kind 2): the ending layer
// plays its script with the ending music; its final menu goes back to the stage select or shares the
// feat.
class CxSceneEnding : public CxScene {
public:
    static constexpr int kTagLayer = 10001;

    static CxSceneEnding* create();

    bool init() override;
    // Adds the ending layer, starts the music and the layer's script for the game kind.
    void start(int kind);
    // The final menu's buttons, by the sender's tag.
    void onMenu(engine::Ref* sender);
    // Ends the game and goes back to the stage select.
    void onBack();
    // Shares the ending's message through the platform (target 1 or 0).
    void sendSnsMsg(int target);

    int m_kind = -1;

protected:
    CxSceneEnding() = default;
};
