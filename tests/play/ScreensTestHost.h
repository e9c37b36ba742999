#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "ccx/CCxAudioManager.h"
#include "ccx/CCxStringResource.h"
#include "ccx/CCxUtilScreen.h"
#include "engine/MenuItem.h"
#include "engine/NullAudio.h"
#include "engine/Random.h"
#include "progress/CxGameEntity.h"
#include "support/SceneTestHost.h"

namespace screenstest {

// A scene host with the stage screens' atlases and string table loaded, the screen fitted as the
// game does (a bottom band of 100 units), a fresh progress model and fixed random seeds.
class ScreensTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(ui.loadAtlases({"common.plist", "game_ui_01.plist", "game_ui_02.plist", "game_ui_txt.plist",
                                    "title_back.plist"}));
        const char* dir = std::getenv("ZELLRUN_CONTENT_DIR");
        ccx::CCxStringResource::m_thisGlobal.load((std::string(dir) + "/string.xml").c_str());
        ccx::CCxUtilScreen::m_thisGlobal.init(true, 640, 1024, 0, 100);
        ccx::CCxAudioManager::m_thisGlobal.setEnabledEffect(true);
        CxGameEntity::m_thisGlobal.resetAllData();
        CxGameEntity::m_thisGlobal.m_stageIndex = 4;
        srand48(7);
        engine::seedRandom(7);
    }
    void TearDown() override { CxGameEntity::m_thisGlobal.resetAllData(); }

    const ccx::CCxUtilScreen& screen() const { return ccx::CCxUtilScreen::m_thisGlobal; }
    CxGameEntity& model() { return CxGameEntity::m_thisGlobal; }

    // Records the tag of every sender.
    engine::MenuItem::Callback recorder() {
        return [this](engine::Ref* sender) { pressed.push_back(static_cast<engine::Node*>(sender)->getTag()); };
    }
    void pressBack() {
        ui.host.pressBack();
        ui.host.releaseBack();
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
    // Taps the centre of a node as drawn.
    void tapOn(engine::Node* node) {
        const engine::Size size = node->getContentSize();
        ui.tap(node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2)));
    }

    testsupport::SceneTestHost ui;
    std::vector<int> pressed;
};

}  // namespace screenstest
