#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/CxPlatformAccess.h"
#include "app/CxPlatformBridgeAbstruct.h"
#include "ccx/CCxAudioManager.h"
#include "ccx/CCxStringResource.h"
#include "ccx/CCxUtilScreen.h"
#include "engine/Director.h"
#include "engine/NullAudio.h"
#include "engine/Random.h"
#include "progress/CxGameEntity.h"
#include "support/SceneTestHost.h"
#include "support/TempDir.h"

namespace titletest {

// Counts what the title asks of the platform.
class RecordingBridge : public CxPlatformBridgeAbstruct {
public:
    void requestFinish() override { ++finishes; }
    void requestReview() override { ++reviews; }
    void requestWeb(const char* url) override { urls.push_back(url); }
    bool isValidScoreBoard() override { return scoreBoardValid; }
    void requestShowWallAd(int kind) override { wallAds.push_back(kind); }

    int finishes = 0;
    int reviews = 0;
    bool scoreBoardValid = true;
    std::vector<int> wallAds;
    std::vector<std::string> urls;
};

// A scene host with the content pack on the search path and the string table loaded, the screen
// fitted as the game does (a bottom band of 100 units), a fresh progress model, fixed random seeds
// and a recording platform bridge.
class TitleTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(ui.loadAtlases({"common.plist", "title_scene.plist", "title_scene_txt.plist"}));
        const char* dir = std::getenv("ZELLRUN_CONTENT_DIR");
        ccx::CCxStringResource::m_thisGlobal.load((std::string(dir) + "/string.xml").c_str());
        ccx::CCxUtilScreen::m_thisGlobal.init(true, 640, 1024, 0, 100);
        ccx::CCxAudioManager::m_thisGlobal.setEnabledEffect(true);
        ccx::CCxAudioManager::m_thisGlobal.setEnabledMusic(true);
        ui.host.setWritablePath(saves.path());
        CxGameEntity::m_thisGlobal.resetAllDataAndUnProtect();
        CxGameEntity::m_thisGlobal.m_loaded = true;
        CxPlatformAccess::m_thisGlobal.m_bridge = &bridge;
        srand48(7);
        engine::seedRandom(7);
    }
    void TearDown() override {
        CxPlatformAccess::m_thisGlobal.m_bridge = nullptr;
        CxGameEntity::m_thisGlobal.resetAllDataAndUnProtect();
        CxGameEntity::m_thisGlobal.m_loaded = false;
        ccx::CCxAudioManager::m_thisGlobal.setEnabledEffect(true);
        ccx::CCxAudioManager::m_thisGlobal.setEnabledMusic(true);
    }

    CxGameEntity& model() { return CxGameEntity::m_thisGlobal; }

    // Makes `scene` the running one.
    void run(engine::Scene* scene) {
        engine::Director::getInstance()->replaceScene(scene);
        ui.step();
    }
    // How many times the sound was played so far.
    int plays(const std::string& file) {
        int count = 0;
        for (const engine::NullAudio::Call& call : ui.host.getAudio().calls()) {
            if (call.kind == engine::NullAudio::CallKind::Play && call.file == file) ++count;
        }
        return count;
    }

    testsupport::SceneTestHost ui;
    testsupport::TempDir saves;
    RecordingBridge bridge;
};

}  // namespace titletest
