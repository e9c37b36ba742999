#pragma once
#include "app/CxLayerCommon.h"
#include "engine/MenuItem.h"

namespace engine {
class Ref;
}

// The first screen of the title: the wobbling start button, credits, how to play, review and more
// games, the sound and music switches, a promotion button on Japanese devices and, when the save
// data could not be read, a warning with a button to the backup page. The title's physics toy plays
// behind the buttons. The tagged buttons report to the title scene.
class CxLayerTitleMenu : public CxLayerCommon {
public:
    static constexpr int kTagQuit = 11001;  // invisible; the back-key button
    static constexpr int kTagStart = 11002;
    static constexpr int kTagAuthor = 11003;
    static constexpr int kTagHowto = 11004;
    static constexpr int kTagReview = 11005;
    static constexpr int kTagBackup = 11006;  // only when the save data could not be read
    static constexpr int kTagSound = 11007;
    static constexpr int kTagMusic = 11008;
    static constexpr int kBillBoardZOrder = 5;

    static CxLayerTitleMenu* create();

    bool init() override;
    // The callback of the tagged buttons that exist.
    void setMenuCallback(const engine::MenuItem::Callback& callback);

    // The switches: state 0 is on. Each stores the setting, switches the audio manager and plays a sound.
    void onMenuSound(engine::Ref* sender);
    void onMenuMusic(engine::Ref* sender);

protected:
    CxLayerTitleMenu() = default;
};
