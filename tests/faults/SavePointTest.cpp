// The game's save points when the disk refuses the save: the player is told once on screen, the
// progress stays in memory and the next save point writes it; the start-up backup copy that could
// not be made is made at the next save point, from the save as it was at start-up.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "FaultTestSupport.h"
#include "app/CxNodeSaveNotice.h"
#include "app/CxPlatformAccess.h"
#include "app/CxPlatformBridgeAbstruct.h"
#include "app/CxSavePoint.h"
#include "ccx/CCxStringResource.h"
#include "delegate/CxAppDelegate.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/HeadlessHost.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/SpriteFrameCache.h"
#include "progress/CxGameEntity.h"
#include "support/SaveFixtures.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;
using testsupport::readFile;

namespace {

// The splash is over and the fade to the title done well within this many frames.
constexpr int kFrameLimit = 120;

class SavePoint : public ::testing::Test {
protected:
    void SetUp() override {
        const char* content = std::getenv("ZELLRUN_CONTENT_DIR");
        ASSERT_NE(content, nullptr) << "ZELLRUN_CONTENT_DIR names the content pack";
        engine::FileUtils::getInstance()->setSearchPaths({content});
        CxPlatformAccess::m_thisGlobal.m_bridge = &m_bridge;
        CxGameEntity::m_thisGlobal.resetAllDataAndUnProtect();
        CxSavePoint::m_thisGlobal = CxSavePoint();
        newHost();
    }
    void TearDown() override {
        m_app.reset();
        m_host.reset();
        engine::SpriteFrameCache::getInstance()->removeAllSpriteFrames();
        CxPlatformAccess::m_thisGlobal.m_bridge = nullptr;
        CxGameEntity::m_thisGlobal.resetAllDataAndUnProtect();
        CxSavePoint::m_thisGlobal = CxSavePoint();
        ccx::CCxStringResource::m_thisGlobal.m_strings.clear();
    }

    // A fresh program run on the same files: new host (and engine services), new delegate.
    void newHost() {
        m_app.reset();
        m_host.reset();
        m_host = std::make_unique<engine::HeadlessHost>(engine::Size(540, 960));
        m_host->setWritablePath(m_data.path());
        m_app = std::make_unique<CxAppDelegate>();
    }

    // Runs the game from its launch until its title has come.
    void startUp() {
        ASSERT_TRUE(m_host->launch());
        for (int frame = 0; frame < kFrameLimit && !m_app->m_isStarted; ++frame) m_host->step();
        ASSERT_TRUE(m_app->m_isStarted);
        m_host->step(kFrameLimit);
    }

    // A save with progress in it, as an earlier session leaves it.
    static void writeSave() {
        CxGameEntity earlier;
        ASSERT_TRUE(earlier.load(0));
        testsupport::fillRichProgress(earlier);
        ASSERT_TRUE(earlier.save(0));
    }

    // The notices on the running scene.
    static int notices() {
        int n = 0;
        for (engine::Node* child : engine::Director::getInstance()->getRunningScene()->getChildren()) {
            n += dynamic_cast<CxNodeSaveNotice*>(child) != nullptr;
        }
        return n;
    }

    // The save point of leaving for the background and coming back.
    void toTheBackgroundAndBack() {
        m_host->enterBackground();
        m_host->enterForeground();
        m_host->step();
    }

    static std::string savePath(int slot) { return CxGameEntity::getSavePath(slot); }

    testsupport::TempDir m_data;
    CxPlatformBridgeAbstruct m_bridge;
    std::unique_ptr<engine::HeadlessHost> m_host;
    std::unique_ptr<CxAppDelegate> m_app;
};

TEST_F(SavePoint, ASaveThatCannotBeWrittenIsToldOnceAndWrittenAtTheNextSavePoint) {
    writeSave();
    startUp();
    CxGameEntity& model = CxGameEntity::m_thisGlobal;
    const std::string before = readFile(savePath(0));
    faulttest::Diagnostics diagnostics;

    // The disk refuses every new file.
    {
        faulttest::WriteSteps faults({{1, ccx::FileWriteFault::Fail}, {2, ccx::FileWriteFault::Fail},
                                      {3, ccx::FileWriteFault::Fail}, {4, ccx::FileWriteFault::Fail}});
        model.setEnabledMusic(model.m_enabledMusic == 0);
        toTheBackgroundAndBack();
        EXPECT_EQ(notices(), 1);
        EXPECT_TRUE(model.m_dirty);
        model.setEnabledSound(model.m_enabledSound == 0);
        toTheBackgroundAndBack();
        EXPECT_EQ(notices(), 1) << "told a second time";
    }
    EXPECT_EQ(readFile(savePath(0)), before);
    EXPECT_TRUE(model.m_dirty);
    const CxGameEntity::StagePlay firstStage = *model.getStagePlay(0);

    // The notice says what the string table says, and goes after its time.
    auto* notice = dynamic_cast<CxNodeSaveNotice*>(
        engine::Director::getInstance()->getRunningScene()->getChildByTag(CxNodeSaveNotice::kTag));
    ASSERT_NE(notice, nullptr);
    bool textShown = false;
    for (engine::Node* child : notice->getChildren()) {
        if (auto* label = dynamic_cast<engine::Label*>(child)) {
            textShown = label->getString() == ccx::CCxStringResource::m_thisGlobal.getString(CxNodeSaveNotice::kTextKey);
        }
    }
    EXPECT_TRUE(textShown);
    EXPECT_FALSE(ccx::CCxStringResource::m_thisGlobal.getString(CxNodeSaveNotice::kTextKey).empty());
    m_host->step(static_cast<int>((CxNodeSaveNotice::kShownSeconds + CxNodeSaveNotice::kFadeSeconds) * 60) + 2);
    EXPECT_EQ(notices(), 0);

    // Space again: the next save point writes what was kept in memory.
    toTheBackgroundAndBack();
    EXPECT_FALSE(model.m_dirty);
    EXPECT_EQ(notices(), 0);
    CxGameEntity saved;
    ASSERT_TRUE(saved.load(0));
    EXPECT_EQ(testsupport::savedDataDifference(model, saved), "");
    EXPECT_EQ(saved.getStagePlay(0)->clearCount, firstStage.clearCount);

    // A new failure after a save went through is told again.
    {
        faulttest::WriteSteps faults({{1, ccx::FileWriteFault::Fail}});
        model.setEnabledMusic(model.m_enabledMusic == 0);
        toTheBackgroundAndBack();
    }
    EXPECT_EQ(notices(), 1);
}

TEST_F(SavePoint, ASaveRefusedForADamagedFileIsNotToldAsAFailure) {
    m_data.write(CxGameEntity::getSaveFileName(0), "<?xml version=\"1.0\"?><userDefaultRoot><hdr_data_ver");
    startUp();
    ASSERT_TRUE(CxGameEntity::m_thisGlobal.m_protected);
    toTheBackgroundAndBack();
    EXPECT_EQ(notices(), 0);
}

TEST_F(SavePoint, AStartUpBackupThatCouldNotBeWrittenIsWrittenAtTheNextSavePoint) {
    struct BackupCase {
        const char* what;
        bool snapshotThere;  // the snapshot of this version was made by an earlier start
        int slot;            // the copy the start-up owes
    };
    const BackupCase cases[] = {
        {"the first start of this version: the snapshot", false, CxSavePoint::kSnapshotSlot},
        {"a later start: the start-up copy", true, CxSavePoint::kStartUpSlot},
    };
    for (const BackupCase& c : cases) {
        SCOPED_TRACE(c.what);
        for (int slot : {CxSavePoint::kSnapshotSlot, CxSavePoint::kStartUpSlot}) fs::remove(savePath(slot));
        writeSave();
        if (c.snapshotThere) m_data.write(CxGameEntity::getSaveFileName(CxSavePoint::kSnapshotSlot), "older");
        const std::string atStartUp = readFile(savePath(0));
        CxGameEntity::m_thisGlobal.resetAllDataAndUnProtect();
        CxSavePoint::m_thisGlobal = CxSavePoint();
        newHost();
        {
            // Every copy of the start-up fails.
            faulttest::WriteSteps faults({{1, ccx::FileWriteFault::Fail}, {2, ccx::FileWriteFault::Fail}});
            faulttest::Diagnostics diagnostics;
            startUp();
        }
        EXPECT_FALSE(fs::exists(savePath(c.slot)));
        EXPECT_TRUE(CxSavePoint::m_thisGlobal.m_startUpBackupOwed);

        CxGameEntity& model = CxGameEntity::m_thisGlobal;
        model.setEnabledMusic(model.m_enabledMusic == 0);
        toTheBackgroundAndBack();
        EXPECT_EQ(readFile(savePath(c.slot)), atStartUp) << "the copy holds the save of the start-up";
        EXPECT_NE(readFile(savePath(0)), atStartUp) << "the session's progress was not saved";
        EXPECT_FALSE(CxSavePoint::m_thisGlobal.m_startUpBackupOwed);
        if (c.snapshotThere) {
            EXPECT_EQ(readFile(savePath(CxSavePoint::kSnapshotSlot)), "older");
        }
    }
}

TEST_F(SavePoint, AFirstStartHasNoBackupToOwe) {
    startUp();
    EXPECT_FALSE(CxSavePoint::m_thisGlobal.m_startUpBackupOwed);
    toTheBackgroundAndBack();
    CxGameEntity::m_thisGlobal.setEnabledMusic(CxGameEntity::m_thisGlobal.m_enabledMusic == 0);
    toTheBackgroundAndBack();
    // The first session's saves are no start-up state: the snapshot waits for the next start.
    EXPECT_TRUE(fs::exists(savePath(0)));
    EXPECT_FALSE(fs::exists(savePath(CxSavePoint::kSnapshotSlot)));
    EXPECT_FALSE(fs::exists(savePath(CxSavePoint::kStartUpSlot)));
}

}  // namespace
