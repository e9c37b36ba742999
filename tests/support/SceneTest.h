#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <initializer_list>
#include <string>
#include <vector>

#include "ccx/CCxAudioManager.h"
#include "ccx/CCxStringResource.h"
#include "ccx/CCxUtilScreen.h"
#include "delegate/CxSceneMakers.h"
#include "engine/MenuItem.h"
#include "engine/Node.h"
#include "engine/NullAudio.h"
#include "engine/Random.h"
#include "progress/CxGameEntity.h"
#include "support/SceneTestHost.h"

namespace testsupport {

// The base of the screens' fixtures: a scene host with the given atlases of the content pack and
// its string table loaded, the screen fitted to the design size as the game does, the scene router
// filled with the screens' makers as the application fills it (so a screen opens the others without
// the app delegate), sound effects on and fixed random seeds. An area's fixture names its atlases, and after this SetUp sets
// the progress model and whatever else its screens need.
class SceneTest : public ::testing::Test {
protected:
    explicit SceneTest(std::initializer_list<const char*> atlases) : m_atlases(atlases) {}

    void SetUp() override {
        ASSERT_TRUE(ui.loadAtlases(m_atlases));
        const char* dir = std::getenv("ZELLRUN_CONTENT_DIR");
        ccx::CCxStringResource::m_thisGlobal.load((std::string(dir) + "/string.xml").c_str());
        ccx::CCxUtilScreen::m_thisGlobal.init(ccx::CCxUtilScreen::Fit::kShowAll, ccx::kDesignWidth, ccx::kDesignHeight, 0,
                                              ccx::kDesignBottomBand);
        fillSceneRouter();
        ccx::CCxAudioManager::m_thisGlobal.setEnabledEffect(true);
        srand48(7);
        engine::seedRandom(7);
    }

    const ccx::CCxUtilScreen& screen() const { return ccx::CCxUtilScreen::m_thisGlobal; }
    CxGameEntity& model() { return CxGameEntity::m_thisGlobal; }
    std::string text(const char* key) const { return ccx::CCxStringResource::m_thisGlobal.getString(key); }

    // Records the tag of every sender in `pressed`.
    engine::MenuItem::Callback recorder() {
        return [this](engine::Ref* sender) { pressed.push_back(static_cast<engine::Node*>(sender)->getTag()); };
    }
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
    // Taps the centre of a node as drawn.
    void tapOn(engine::Node* node) {
        const engine::Size size = node->getContentSize();
        ui.tap(node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2)));
    }

    SceneTestHost ui;
    std::vector<int> pressed;

private:
    std::vector<const char*> m_atlases;
};

}  // namespace testsupport
