// The whole game started headless on a copy of the content pack with files taken out: it reaches
// the title and keeps running, and stderr names each missing file once.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/CxPlatformAccess.h"
#include "app/CxPlatformBridgeAbstruct.h"
#include "ccx/CCxStringResource.h"
#include "delegate/CxAppDelegate.h"
#include "engine/Diagnostics.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/HeadlessHost.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/SpriteFrameCache.h"
#include "progress/CxGameEntity.h"
#include "support/TempDir.h"
#include "title/CxLayerTitleMenu.h"
#include "title/CxSceneTitle.h"

namespace fs = std::filesystem;

namespace {

// A name without its extension: the test appends ".plist" and ".png" to remove both halves of the
// atlas, and looks for the ".plist" name in the output.
constexpr const char* kMissingAtlas = "title_scene_back00";
constexpr const char* kMissingSound = "se_o28.mp3";

// Counts lines, not occurrences: each comparison adds 0 or 1, so a line that holds the text twice
// still counts once.
size_t linesContaining(const std::vector<std::string>& lines, const std::string& text) {
    size_t n = 0;
    for (const std::string& line : lines) n += line.find(text) != std::string::npos;
    return n;
}

class PrunedPack : public ::testing::Test {
protected:
    // The test deletes files from this copy, so the pack that the environment variable names stays
    // whole. A failed assertion here makes gtest skip the test body, but TearDown still runs.
    void SetUp() override {
        const char* content = std::getenv("ZELLRUN_CONTENT_DIR");
        ASSERT_NE(content, nullptr) << "ZELLRUN_CONTENT_DIR names the content pack";
        fs::copy(content, m_pack.path(), fs::copy_options::recursive);
        engine::FileUtils::getInstance()->setSearchPaths({m_pack.path()});
        CxPlatformAccess::m_thisGlobal.m_bridge = &m_bridge;
        CxGameEntity::m_thisGlobal.resetAllDataAndUnProtect();
    }
    // Undoes the process-wide state that would outlive the fixture. The bridge pointer refers to a
    // member of this object and would dangle if it were left set. The handler is cleared here too
    // because a failed launch assertion leaves the test before its own reset.
    void TearDown() override {
        engine::setDiagnosticHandler(nullptr);
        engine::SpriteFrameCache::getInstance()->removeAllSpriteFrames();
        CxPlatformAccess::m_thisGlobal.m_bridge = nullptr;
        CxGameEntity::m_thisGlobal.resetAllDataAndUnProtect();
        ccx::CCxStringResource::m_thisGlobal.m_strings.clear();
    }

    testsupport::TempDir m_pack;
    testsupport::TempDir m_data;
    CxPlatformBridgeAbstruct m_bridge;
};

TEST_F(PrunedPack, TheTitleRunsWithoutAnAtlasAndASound) {
    fs::remove(m_pack.file(std::string(kMissingAtlas) + ".plist"));
    fs::remove(m_pack.file(std::string(kMissingAtlas) + ".png"));
    fs::remove(m_pack.file(kMissingSound));

    engine::HeadlessHost host(engine::Size(1080, 1920));
    host.setWritablePath(m_data.path());
    CxAppDelegate app;
    // What the host does with the engine's reports.
    engine::setDiagnosticHandler([](const std::string& m) { std::fprintf(stderr, "zellrun: %s\n", m.c_str()); });
    ::testing::internal::CaptureStderr();
    ASSERT_TRUE(host.launch());
    CxSceneTitle* title = nullptr;
    // Stops at the first frame whose running scene is the title; after 120 frames without one,
    // title stays null and the steps below skip what needs it.
    for (int frame = 0; frame < 120 && !title; ++frame) {
        host.step();
        title = dynamic_cast<CxSceneTitle*>(engine::Director::getInstance()->getRunningScene());
    }
    // Interval 0 calls the counter on every frame. It is captured by reference, so it must outlive
    // the last step of the host.
    int frames = 0;
    if (title) title->schedule([&frames](float) { ++frames; }, 0, "count");
    // The sound and music switches play the missing sound when they turn on, each time.
    engine::Menu* menu = title && title->m_layerMenu ? title->m_layerMenu->m_menu : nullptr;
    for (int tag : {CxLayerTitleMenu::kTagSound, CxLayerTitleMenu::kTagMusic}) {
        auto* toggle = menu ? dynamic_cast<engine::MenuItemToggle*>(menu->getChildByTag(tag)) : nullptr;
        if (!toggle) continue;
        toggle->activate();  // off
        host.step(5);
        toggle->activate();  // on again
        host.step(5);
    }
    host.step(60);
    // Comes before the captured output is read, so anything reported while leaving counts towards
    // the expected lines as well.
    host.enterBackground();
    std::vector<std::string> lines;
    {
        std::istringstream captured(::testing::internal::GetCapturedStderr());
        for (std::string line; std::getline(captured, line);) lines.push_back(line);
    }
    engine::setDiagnosticHandler(nullptr);

    // These checks wait until the capture has ended, so that a failure can print the collected
    // lines.
    ASSERT_NE(title, nullptr) << "the title never came\n" << testing::PrintToString(lines);
    ASSERT_NE(menu, nullptr) << "the title has no menu";
    // Two switches with two taps of 5 frames each give 20, and the final run adds 60.
    EXPECT_EQ(frames, 80);
    EXPECT_EQ(linesContaining(lines, std::string(kMissingAtlas) + ".plist"), 1u) << testing::PrintToString(lines);
    EXPECT_EQ(linesContaining(lines, kMissingSound), 1u) << testing::PrintToString(lines);
    // One line for the atlas list and one for the sound: the removed ".png" must not get a line of
    // its own.
    EXPECT_EQ(lines.size(), 2u) << testing::PrintToString(lines);
    EXPECT_TRUE(engine::FileUtils::getInstance()->fileExists(CxGameEntity::getSavePath(0)))
        << "the run did not save on leaving";
}

}  // namespace
