// The application's start-up: the entry hook, the launch, the splash's loading steps with the
// start-up backups, and the background and foreground notices around them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/CxPlatformAccess.h"
#include "app/CxPlatformBridgeAbstruct.h"
#include "app/CxSceneStarter.h"
#include "ccx/CCxAudioManager.h"
#include "ccx/CCxStringResource.h"
#include "ccx/CCxUtilScreen.h"
#include "delegate/CxAppDelegate.h"
#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/HeadlessHost.h"
#include "engine/Jni.h"
#include "engine/Menu.h"
#include "platform/CxPlatformBridge.h"
#include "progress/CxGameEntity.h"
#include "support/SaveFixtures.h"
#include "support/TempDir.h"
#include "title/CxLayerTitleMenu.h"
#include "title/CxSceneTitle.h"

using testsupport::readFile;

namespace {

constexpr int kSaveSlot = 0;
constexpr int kStartUpSlot = 1;
constexpr int kSnapshotSlot = 3;
// The splash is done well within this many frames.
constexpr int kFrameLimit = 30;

class LaunchRecordingBridge : public CxPlatformBridgeAbstruct {
public:
    void onLaunch() override { ++launches; }
    int launches = 0;
};

// The frame (counted from 1 after the launch) on which each loading step was first seen to act;
// 0 when it never did.
struct StepFrames {
    int strings = 0;   // the first step: the string table is read
    int snapshot = 0;  // slot 3 appears
    int startUp = 0;   // slot 1 appears
    int started = 0;   // the delegate's start-up has finished
};

std::string savePath(int slot) {
    return CxGameEntity::getSavePath(slot);
}

bool exists(int slot) {
    return engine::FileUtils::getInstance()->fileExists(savePath(slot));
}

// The title scene once the fade from the splash has ended; null if it never comes.
CxSceneTitle* waitForTitle(engine::HeadlessHost& host) {
    for (int frame = 0; frame < 2 * kFrameLimit; ++frame) {
        if (auto* title = dynamic_cast<CxSceneTitle*>(engine::Director::getInstance()->getRunningScene())) return title;
        host.step();
    }
    return nullptr;
}

// The title menu's button to the backup page, which comes with the warning about unreadable save data.
bool showsBackupWarning(CxSceneTitle* title) {
    return title && title->m_layerMenu && title->m_layerMenu->m_menu->getChildByTag(CxLayerTitleMenu::kTagBackup);
}

int countCalls(const engine::NullAudio& audio, engine::NullAudio::CallKind kind) {
    int n = 0;
    for (const engine::NullAudio::Call& call : audio.calls()) n += call.kind == kind;
    return n;
}

class StartUp : public ::testing::Test {
protected:
    void SetUp() override {
        const char* content = std::getenv("ZELLRUN_CONTENT_DIR");
        ASSERT_NE(content, nullptr);
        engine::FileUtils::getInstance()->setSearchPaths({std::string(content) + "/"});
        CxPlatformAccess::m_thisGlobal.m_bridge = &bridge;
        CxGameEntity::m_thisGlobal.resetAllDataAndUnProtect();
        newHost();
    }

    void TearDown() override {
        app.reset();
        host.reset();
        CxPlatformAccess::m_thisGlobal.m_bridge = nullptr;
    }

    // A fresh program run on the same files: new host (and engine services), new delegate.
    void newHost() {
        app.reset();
        host.reset();
        host = std::make_unique<engine::HeadlessHost>(engine::Size(1080, 1920));
        host->setWritablePath(dir.path());
        ccx::CCxStringResource::m_thisGlobal.m_strings.clear();
        app = std::make_unique<CxAppDelegate>();
    }

    // Launches the delegate and runs frames one at a time until its start-up has finished.
    StepFrames startUp() {
        StepFrames frames;
        EXPECT_TRUE(host->launch());
        for (int frame = 1; frame <= kFrameLimit && !app->m_isStarted; ++frame) {
            host->step();
            if (!frames.strings && !ccx::CCxStringResource::m_thisGlobal.m_strings.empty()) frames.strings = frame;
            if (!frames.snapshot && exists(kSnapshotSlot)) frames.snapshot = frame;
            if (!frames.startUp && exists(kStartUpSlot)) frames.startUp = frame;
            if (app->m_isStarted) frames.started = frame;
        }
        EXPECT_TRUE(app->m_isStarted);
        return frames;
    }

    // A save file with progress in it, as an earlier session leaves it.
    static void writeSave() {
        CxGameEntity& model = CxGameEntity::m_thisGlobal;
        ASSERT_TRUE(model.load(kSaveSlot));  // no file yet: a first start
        testsupport::fillRichProgress(model);
        ASSERT_TRUE(model.save(kSaveSlot));
    }

    testsupport::TempDir dir;
    LaunchRecordingBridge bridge;
    std::unique_ptr<engine::HeadlessHost> host;
    std::unique_ptr<CxAppDelegate> app;
};

}  // namespace

TEST(EntryHook, InstallsTheJniBridgeOnlyWhenGivenAJniEnvironment) {
    int jniEnvironment = 0;
    zellrunEntryHook(&jniEnvironment);
    EXPECT_EQ(CxPlatformAccess::m_thisGlobal.m_bridge, &CxPlatformBridge::m_thisGlobal);
    EXPECT_NE(dynamic_cast<CxAppDelegate*>(engine::Application::getInstance()), nullptr);
    zellrunEntryHook(nullptr);
    EXPECT_EQ(CxPlatformAccess::m_thisGlobal.m_bridge, nullptr);
}

TEST_F(StartUp, LaunchFitsTheDesignResolutionAndShowsTheSplash) {
    ASSERT_TRUE(host->launch());
    const engine::GLContextAttrs attrs = engine::GLView::getContextAttributes();
    EXPECT_EQ(attrs.redBits + attrs.greenBits + attrs.blueBits + attrs.alphaBits, 32);
    EXPECT_EQ(attrs.depthBits, 0);
    EXPECT_EQ(attrs.stencilBits, 0);
    engine::Director* director = engine::Director::getInstance();
    EXPECT_DOUBLE_EQ(director->getAnimationInterval(), 1.0 / 60);
    // 640 wide, grown to the frame's 9:16; the bottom 100 units lie outside the active area.
    EXPECT_FLOAT_EQ(director->getWinSize().width, 640);
    EXPECT_NEAR(director->getWinSize().height, 1137.78f, 0.01f);
    EXPECT_FLOAT_EQ(ccx::CCxUtilScreen::m_thisGlobal.m_activeBottom, 100);
    host->step();
    EXPECT_NE(dynamic_cast<CxSceneStarter*>(director->getRunningScene()), nullptr);
    EXPECT_FALSE(app->m_isStarted);
}

TEST_F(StartUp, LoadingStepsRunOnConsecutiveFramesThenThePlatformIsTold) {
    writeSave();
    const StepFrames frames = startUp();
    ASSERT_GT(frames.strings, 0);
    EXPECT_EQ(frames.snapshot, frames.strings + 1);
    EXPECT_EQ(frames.started, frames.strings + 3);
    EXPECT_EQ(bridge.launches, 1);
    // The saved switches (effects off, music on) reach the audio manager.
    const ccx::CCxAudioManager& audio = ccx::CCxAudioManager::m_thisGlobal;
    EXPECT_FALSE(audio.m_effectEnabled);
    EXPECT_TRUE(audio.m_musicEnabled);
    EXPECT_FLOAT_EQ(audio.m_effectsVolume, 1.0f);
    EXPECT_FLOAT_EQ(audio.m_baseMusicVolume, 0.5f);
    EXPECT_EQ(CxGameEntity::m_thisGlobal.m_bootCount, 38u);  // 37 saved, one more boot
    CxSceneTitle* title = waitForTitle(*host);
    ASSERT_NE(title, nullptr);
    EXPECT_FALSE(showsBackupWarning(title));

    newHost();  // the next run, with the snapshot in place: the third step refreshes slot 1
    const StepFrames next = startUp();
    ASSERT_GT(next.strings, 0);
    EXPECT_EQ(next.startUp, next.strings + 2);
    EXPECT_EQ(next.started, next.strings + 3);
}

TEST_F(StartUp, FirstLaunchSnapshotsTheSaveIntoSlot3AndTheNextRefreshesSlot1) {
    writeSave();
    const std::string saved = readFile(savePath(kSaveSlot));
    ASSERT_FALSE(saved.empty());
    startUp();
    EXPECT_EQ(readFile(savePath(kSnapshotSlot)), saved);
    EXPECT_FALSE(exists(kStartUpSlot));

    app->applicationDidEnterBackground();  // the session's progress is saved
    const std::string later = readFile(savePath(kSaveSlot));
    ASSERT_NE(later, saved);

    newHost();
    startUp();
    EXPECT_EQ(readFile(savePath(kStartUpSlot)), later);
    EXPECT_EQ(readFile(savePath(kSnapshotSlot)), saved);  // written once only
}

TEST_F(StartUp, WithoutSaveDataThereIsNothingToCopy) {
    startUp();
    EXPECT_FALSE(exists(kSaveSlot));
    EXPECT_FALSE(exists(kSnapshotSlot));
    EXPECT_FALSE(exists(kStartUpSlot));
}

TEST_F(StartUp, BackgroundAndForegroundDuringTheSplashWriteNothing) {
    engine::NullAudio& audio = host->getAudio();
    ASSERT_TRUE(host->launch());
    host->step(2);
    host->enterBackground();
    host->enterForeground();
    EXPECT_TRUE(engine::Director::getInstance()->isAnimating());
    for (int frame = 0; frame < kFrameLimit && !app->m_isStarted; ++frame) host->step();
    ASSERT_TRUE(app->m_isStarted);
    EXPECT_FALSE(exists(kSaveSlot));
    EXPECT_EQ(countCalls(audio, engine::NullAudio::CallKind::PauseAll), 0);
    EXPECT_EQ(countCalls(audio, engine::NullAudio::CallKind::ResumeAll), 0);

    // Once started, the notices do their work.
    host->enterBackground();
    EXPECT_TRUE(exists(kSaveSlot));
    EXPECT_FALSE(engine::Director::getInstance()->isAnimating());
    EXPECT_EQ(countCalls(audio, engine::NullAudio::CallKind::PauseAll), 1);
    host->enterForeground();
    EXPECT_TRUE(engine::Director::getInstance()->isAnimating());
    EXPECT_EQ(countCalls(audio, engine::NullAudio::CallKind::ResumeAll), 1);
}

TEST_F(StartUp, TwoBackgroundNoticesSaveOnce) {
    startUp();
    CxGameEntity& model = CxGameEntity::m_thisGlobal;
    host->enterBackground();
    const std::string saved = readFile(savePath(kSaveSlot));
    ASSERT_FALSE(saved.empty());
    model.setEnabledMusic(model.m_enabledMusic == 0);  // a change a second save would write
    host->enterBackground();
    EXPECT_EQ(readFile(savePath(kSaveSlot)), saved);
    EXPECT_EQ(countCalls(host->getAudio(), engine::NullAudio::CallKind::PauseAll), 1);

    host->enterForeground();
    host->enterForeground();
    EXPECT_EQ(countCalls(host->getAudio(), engine::NullAudio::CallKind::ResumeAll), 1);
    host->enterBackground();
    EXPECT_NE(readFile(savePath(kSaveSlot)), saved);
}

TEST_F(StartUp, ADamagedSaveIsLeftAloneWithItsBackupsAndTheProgressProtected) {
    writeSave();
    ASSERT_TRUE(CxGameEntity::m_thisGlobal.saveBackup(kSnapshotSlot));
    ASSERT_TRUE(CxGameEntity::m_thisGlobal.saveBackup(kStartUpSlot));
    std::string damaged = readFile(savePath(kSaveSlot));
    const std::string tag = "<hdr_digest_H>";
    const size_t at = damaged.find(tag);
    ASSERT_NE(at, std::string::npos);
    damaged.insert(at + tag.size(), "7");
    dir.write(CxGameEntity::getSaveFileName(kSaveSlot), damaged);
    const std::string snapshot = readFile(savePath(kSnapshotSlot));
    const std::string backup = readFile(savePath(kStartUpSlot));

    startUp();
    // The title warns and offers the backups while the progress is protected.
    EXPECT_TRUE(CxGameEntity::m_thisGlobal.m_protected);
    EXPECT_TRUE(showsBackupWarning(waitForTitle(*host)));
    EXPECT_EQ(CxGameEntity::m_thisGlobal.m_bootCount, 1u);  // reset, then this boot counted
    host->enterBackground();
    EXPECT_EQ(readFile(savePath(kSaveSlot)), damaged);
    EXPECT_EQ(readFile(savePath(kStartUpSlot)), backup);
    EXPECT_EQ(readFile(savePath(kSnapshotSlot)), snapshot);
}

TEST_F(StartUp, TheTemporaryFilesOfSavesCutShortAreRemovedBeforeTheSaveIsRead) {
    writeSave();
    const std::string saved = readFile(savePath(kSaveSlot));
    // What kills between making a save's temporary file and renaming it leave, next to files of
    // other names that only look alike.
    const std::string save = CxGameEntity::getSaveFileName(kSaveSlot);
    const std::string backup = CxGameEntity::getSaveFileName(kStartUpSlot);
    const std::string stale[] = {save + ".tmp.Qx81Zk", save + ".tmp.000000", backup + ".tmp.aBcDeF"};
    const std::string others[] = {save + ".tmp.Qx81Z", save + ".tmp.Qx81Zk~", "My" + save + ".tmp.Qx81Zk",
                                  save + ".bak"};
    for (const std::string& name : stale) dir.write(name, "<?xml version=\"1.0\"?><userDefa");
    for (const std::string& name : others) dir.write(name, "the player's own");

    startUp();

    for (const std::string& name : stale) EXPECT_FALSE(std::filesystem::exists(dir.file(name))) << name;
    for (const std::string& name : others) EXPECT_EQ(readFile(dir.file(name)), "the player's own") << name;
    EXPECT_EQ(readFile(savePath(kSaveSlot)), saved);
    EXPECT_EQ(CxGameEntity::m_thisGlobal.m_bootCount, 38u);
}
