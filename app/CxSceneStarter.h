#pragma once
#include <functional>

#include "app/CxScene.h"

// The splash shown while the game gets ready. Its loading steps run on consecutive frames: the
// first seeds the game's random numbers, loads the save data, counts the boot, opens the second world
// when it is due, reads the string table and sets up the audio; the next two write the start-up
// backup copies of the save; the last hands over to the title and calls the finish callback.
class CxSceneStarter : public CxScene {
public:
    static CxSceneStarter* create();

    bool init() override;
    // Called once the title has been requested; set before the scene runs.
    void setFinishCallback(const std::function<void()>& callback) { m_finishCallback = callback; }

    std::function<void()> m_finishCallback;
    bool m_isLoaded = false;      // the save data was read (or there was none yet)
    bool m_isBackupDone = false;  // one start-up backup copy has been written

protected:
    CxSceneStarter() = default;

private:
    void onProc1(float dt);
    void onProc2(float dt);
    void onProc3(float dt);
    void onProc4(float dt);
};
