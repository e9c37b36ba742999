#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CxPlatformAccess.h"
#include "app/CxPlatformBridgeAbstruct.h"
#include "ccx/CCxAudioManager.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "progress/CxGameEntity.h"
#include "support/SceneTest.h"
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

// The title atlases, music on, saves in a temporary folder, a fresh progress model that counts as
// loaded and a recording platform bridge.
class TitleTest : public testsupport::SceneTest {
protected:
    TitleTest() : SceneTest({"common.plist", "title_scene.plist", "title_scene_txt.plist"}) {}

    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(SceneTest::SetUp());
        ccx::CCxAudioManager::m_thisGlobal.setEnabledMusic(true);
        ui.host.setWritablePath(saves.path());
        model().resetAllDataAndUnProtect();
        model().m_loaded = true;
        CxPlatformAccess::m_thisGlobal.m_bridge = &bridge;
    }
    void TearDown() override {
        CxPlatformAccess::m_thisGlobal.m_bridge = nullptr;
        model().resetAllDataAndUnProtect();
        model().m_loaded = false;
        ccx::CCxAudioManager::m_thisGlobal.setEnabledEffect(true);
        ccx::CCxAudioManager::m_thisGlobal.setEnabledMusic(true);
    }

    // Makes `scene` the running one.
    void run(engine::Scene* scene) {
        engine::Director::getInstance()->replaceScene(scene);
        ui.step();
    }

    testsupport::TempDir saves;
    RecordingBridge bridge;
};

}  // namespace titletest
