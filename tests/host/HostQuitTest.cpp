// The game in a headless host with the desktop's bridge, as the host runs it: the title's quit
// question ends the run's frames early, and the run's end saves the progress.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/CxPlatformAccess.h"
#include "desktop/DesktopBridge.h"
#include "desktop/HeadlessRun.h"
#include "desktop/HostOptions.h"
#include "desktop/HostSetup.h"
#include "engine/Director.h"
#include "engine/HeadlessHost.h"
#include "engine/Menu.h"
#include "progress/CxGameEntity.h"
#include "support/TempDir.h"
#include "title/CxLayerQuery.h"
#include "title/CxSceneTitle.h"

namespace {

constexpr float kFrameWidth = 640;
constexpr float kFrameHeight = 1024;  // one pixel per design unit
constexpr int kFramesToTheTitle = 120;
constexpr int kFramesOfAPageTurn = 60;

CxSceneTitle* runningTitle() {
    return dynamic_cast<CxSceneTitle*>(engine::Director::getInstance()->getRunningScene());
}

}  // namespace

TEST(HostQuit, TheTitlesQuitQuestionEndsTheRunAndTheRunsEndSaves) {
    testsupport::TempDir data;
    testsupport::TempDir output;
    std::FILE* out = std::fopen(output.file("out").c_str(), "w+");
    ASSERT_NE(out, nullptr);
    desktop::DesktopBridge bridge(out, desktop::DesktopBridge::Clipboard());
    struct Uninstall {
        ~Uninstall() { CxPlatformAccess::m_thisGlobal.m_bridge = nullptr; }
    } uninstall;  // the bridge goes with the test
    const char* content = std::getenv("ZELLRUN_CONTENT_DIR");
    ASSERT_NE(content, nullptr);
    desktop::HostOptions options;
    options.dataDir = data.path();
    options.contentDir = content;
    options.lang = "en";
    {
        engine::HeadlessHost host(engine::Size(kFrameWidth, kFrameHeight));
        ASSERT_TRUE(desktop::startGame(options, host, &bridge));
        EXPECT_EQ(CxPlatformAccess::m_thisGlobal.m_bridge, &bridge);
        for (int frame = 0; frame < kFramesToTheTitle && !runningTitle(); ++frame) host.step();
        ASSERT_NE(runningTitle(), nullptr);
        host.step(kFramesOfAPageTurn);  // the fade from the splash has ended

        // The back key on the title menu asks whether to quit; its second answer quits.
        host.pressBack();
        host.releaseBack();
        host.step(kFramesOfAPageTurn);
        CxSceneTitle* title = runningTitle();
        ASSERT_EQ(title->m_state, CxSceneTitle::kStateQuery);
        ASSERT_EQ(title->m_layerQuery->m_queryId, CxSceneTitle::kQueryQuit);
        engine::Node* quit = title->m_layerQuery->m_menu->getChildByTag(CxLayerQuery::kTagButton2);
        ASSERT_NE(quit, nullptr);
        const engine::Size size = quit->getContentSize();
        const engine::Vec2 at = quit->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
        host.touchDown(0, at.x, kFrameHeight - at.y);
        host.touchUp(0, at.x, kFrameHeight - at.y);

        options.frames = 600;
        const int last = desktop::runHeadlessFrames(options, host, bridge);
        EXPECT_TRUE(bridge.isFinishRequested());
        EXPECT_GE(last, 1);
        EXPECT_LE(last, 2) << "the frames stop at the one in which the game asked to quit";

        // The run then ends as a phone leaves the game.
        CxGameEntity::m_thisGlobal.m_bootCount = 41;
        host.enterBackground();
    }
    CxGameEntity saved;
    ASSERT_TRUE(saved.loadFile(data.file(CxGameEntity::getSaveFileName(0))));
    EXPECT_EQ(saved.m_bootCount, 41u) << "saved at the end";
    std::fclose(out);
    EXPECT_NE(testsupport::readFile(output.file("out")).find("[zellrun] quit: the game asked to finish\n"),
              std::string::npos);
}
