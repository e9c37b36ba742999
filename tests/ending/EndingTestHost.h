#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "ccx/CCxAudioManager.h"
#include "ccx/CCxStringResource.h"
#include "ccx/CCxUtilScreen.h"
#include "engine/NullAudio.h"
#include "engine/Random.h"
#include "progress/CxGameEntity.h"
#include "support/SceneTestHost.h"

namespace endingtest {

// Frames of 1/60 s in `seconds`, rounded.
inline int frames(double seconds) {
    return static_cast<int>(seconds * 60 + 0.5);
}

// A scene host with the content pack and string table, the screen fitted as the game does (a bottom
// band of 100 units), sound and music on, a fresh progress model and fixed random seeds.
class EndingTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(ui.loadAtlases({}));
        const char* dir = std::getenv("ZELLRUN_CONTENT_DIR");
        ccx::CCxStringResource::m_thisGlobal.load((std::string(dir) + "/string.xml").c_str());
        ccx::CCxUtilScreen::m_thisGlobal.init(true, 640, 1024, 0, 100);
        ccx::CCxAudioManager& audio = ccx::CCxAudioManager::m_thisGlobal;
        audio.setEnabledEffect(true);
        audio.setEnabledMusic(true);
        audio.stopMusic();
        CxGameEntity::m_thisGlobal.resetAllData();
        srand48(7);
        engine::seedRandom(7);
    }
    void TearDown() override {
        ccx::CCxAudioManager::m_thisGlobal.stopMusic();
        CxGameEntity::m_thisGlobal.resetAllData();
    }

    const ccx::CCxUtilScreen& screen() const { return ccx::CCxUtilScreen::m_thisGlobal; }
    std::string text(const char* key) const { return ccx::CCxStringResource::m_thisGlobal.getString(key); }
    void pressBack() {
        ui.host.pressBack();
        ui.host.releaseBack();
        ui.step();
    }
    // How many times the file was started so far.
    int plays(const std::string& file) {
        int count = 0;
        for (const engine::NullAudio::Call& call : ui.host.getAudio().calls()) {
            if (call.kind == engine::NullAudio::CallKind::Play && call.file == file) ++count;
        }
        return count;
    }

    testsupport::SceneTestHost ui;
};

}  // namespace endingtest
