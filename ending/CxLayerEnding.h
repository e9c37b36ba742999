#pragma once
#include "app/CxLayerCommon.h"
#include "ending/data/EndingScripts.h"
#include "engine/MenuItem.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

// The ending's only layer: a fixed backdrop with the all-clear panel, and a scrolling stage on which
// a script of four parallel tracks plays cartons, the cat, an alien and a vehicle, with the cat's
// comments, the credits and star bursts over it, and at last a small menu (back, two share buttons).
class CxLayerEnding : public CxLayerCommon {
public:
    static constexpr int kTagBack = 50001;
    static constexpr int kTagShare1 = 50002;
    static constexpr int kTagShare2 = 50003;

    static CxLayerEnding* create();

    bool init() override;
    // Plays the tour script (kind 1) or the Dura script (kind 2) from its start; any other kind leaves
    // the layer still.
    void start(int kind);
    void resetSeek();
    // Advances every track by dt and runs at most one command per track.
    void update(float dt) override;
    void runCommand(const CxEndFrameCommand* command);
    // The final menu; its buttons call m_menuCallback.
    void addMenu();
    void addBackParticle();
    void addStarParticle(float x, float y);

    struct Seek {
        unsigned index = 0;  // next command of the track
        float time = 0;      // seconds since the track's last command
    };

    engine::MenuItem::Callback m_menuCallback;
    engine::Node* m_stage = nullptr;          // the scrolling stage, z 4
    engine::Sprite* m_walkingCat = nullptr;   // made by the first END_WALK_CAT_SHOW
    engine::Sprite* m_sittingCat = nullptr;   // made by the first END_SIT_CAT_SHOW
    engine::Sprite* m_track = nullptr;        // the vehicle, made by the first END_TRACK_SHOW
    const CxEndFrameCommand* const* m_script = nullptr;  // four tracks, or null
    Seek m_seek[kEndTrackCount];

protected:
    CxLayerEnding() = default;

private:
    // Shows a text or picture at opacity 0, fades it in, holds it, fades it out and removes it.
    void runFade(engine::Node* node, const CxEndFrameCommand* command);
    // A picture on the stage at the command's position.
    engine::Sprite* addStagePicture(const char* frame, const CxEndFrameCommand* command, int z);
    void addCartonPicture(const CxEndFrameCommand* command, int z);
};
