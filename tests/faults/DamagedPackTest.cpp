// The whole game started headless on a copy of the content pack with one file damaged (cut short or
// with flipped bits), or with a damaged save and no system fonts: the splash hands over to the
// title, and the title starts a stage. What needs the damaged file is left out; nothing stalls.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/CxPlatformAccess.h"
#include "app/CxPlatformBridgeAbstruct.h"
#include "ccx/CCxStringResource.h"
#include "delegate/CxAppDelegate.h"
#include "engine/Diagnostics.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/HeadlessHost.h"
#include "engine/Menu.h"
#include "engine/SpriteFrameCache.h"
#include "play/CxSceneVantoGame.h"
#include "progress/CxGameEntity.h"
#include "support/TempDir.h"
#include "title/CxLayerTitleMenu.h"
#include "title/CxSceneTitle.h"

namespace fs = std::filesystem;

namespace {

// The splash is over and the fade to the title done well within this many frames.
constexpr int kFrameLimit = 120;

enum class Damage { CutShort, FlippedBits };

struct DamagedFile {
    const char* file;
    Damage damage;
};

const DamagedFile kDamagedFiles[] = {
    {"common.plist", Damage::CutShort},         {"common.png", Damage::FlippedBits},
    {"common.png", Damage::CutShort},           {"title_scene.plist", Damage::CutShort},
    {"title_scene.png", Damage::FlippedBits},   {"title_scene_txt.plist", Damage::CutShort},
    {"title_scene_txt.png", Damage::CutShort},  {"font_01.fnt", Damage::CutShort},
    {"font_01.png", Damage::FlippedBits},       {"font_su_2.fnt", Damage::CutShort},
    {"game_ui_01.plist", Damage::CutShort},     {"game_ui_01.png", Damage::FlippedBits},
    {"game_carton.png", Damage::CutShort},      {"game_carton.png", Damage::FlippedBits},
};

std::string describe(const DamagedFile& d) {
    return std::string(d.file) + (d.damage == Damage::CutShort ? " cut short" : " with flipped bits");
}

class DamagedPack : public ::testing::Test {
protected:
    void SetUp() override {
        const char* content = std::getenv("ZELLRUN_CONTENT_DIR");
        ASSERT_NE(content, nullptr) << "ZELLRUN_CONTENT_DIR names the content pack";
        m_content = content;
        CxPlatformAccess::m_thisGlobal.m_bridge = &m_bridge;
        // The engine's reports are expected here; they are tested elsewhere.
        engine::setDiagnosticHandler([](const std::string&) {});
    }
    void TearDown() override {
        engine::setDiagnosticHandler(nullptr);
        engine::SpriteFrameCache::getInstance()->removeAllSpriteFrames();
        CxPlatformAccess::m_thisGlobal.m_bridge = nullptr;
        CxGameEntity::m_thisGlobal.resetAllDataAndUnProtect();
        ccx::CCxStringResource::m_thisGlobal.m_strings.clear();
    }

    // A fresh copy of the pack as the only search path, and an empty data folder.
    void freshPack(const testsupport::TempDir& pack) {
        fs::copy(m_content, pack.path(), fs::copy_options::recursive);
        engine::FileUtils::getInstance()->setSearchPaths({pack.path()});
        CxGameEntity::m_thisGlobal.resetAllDataAndUnProtect();
    }

    static void damage(const testsupport::TempDir& pack, const DamagedFile& d) {
        std::string bytes = testsupport::readFile(pack.file(d.file));
        ASSERT_GT(bytes.size(), 64u);
        if (d.damage == Damage::CutShort) {
            bytes.resize(bytes.size() / 2);
        } else {
            for (size_t at = bytes.size() / 3; at < bytes.size(); at += bytes.size() / 7) bytes[at] ^= 0x24;
        }
        pack.write(d.file, bytes);
    }

    // Runs the game from its launch; the title once it has come, null if it never does.
    CxSceneTitle* launchToTitle(engine::HeadlessHost& host) {
        if (!host.launch()) return nullptr;
        for (int frame = 0; frame < kFrameLimit; ++frame) {
            host.step();
            auto* title = dynamic_cast<CxSceneTitle*>(engine::Director::getInstance()->getRunningScene());
            if (title && title->m_layerMenu) return title;
        }
        return nullptr;
    }

    // The title's continue starts the first stage; true once its game scene runs.
    static bool startsAStage(engine::HeadlessHost& host, CxSceneTitle* title) {
        title->goPlayContinue();
        for (int frame = 0; frame < kFrameLimit; ++frame) {
            host.step();
            if (dynamic_cast<CxSceneVantoGame*>(engine::Director::getInstance()->getRunningScene())) return true;
        }
        return false;
    }

    std::string m_content;
    CxPlatformBridgeAbstruct m_bridge;
};

TEST_F(DamagedPack, OneDamagedFileNeitherStopsTheTitleNorThePlay) {
    for (const DamagedFile& d : kDamagedFiles) {
        SCOPED_TRACE(describe(d));
        testsupport::TempDir pack;
        testsupport::TempDir data;
        freshPack(pack);
        damage(pack, d);
        engine::HeadlessHost host(engine::Size(540, 960));
        host.setWritablePath(data.path());
        CxAppDelegate app;
        CxSceneTitle* title = launchToTitle(host);
        EXPECT_NE(title, nullptr) << "stuck on the splash";
        EXPECT_TRUE(app.m_isStarted);
        if (title) {
            EXPECT_TRUE(startsAStage(host, title)) << "stuck on the title";
        }
        host.enterBackground();
        EXPECT_TRUE(fs::exists(CxGameEntity::getSavePath(0))) << "the run did not save on leaving";
    }
}

TEST_F(DamagedPack, ADamagedSaveWithoutTheSystemFontsStillShowsTheTitleAndItsWayToTheBackups) {
    testsupport::TempDir pack;
    testsupport::TempDir data;
    freshPack(pack);
    fs::remove_all(pack.file("fonts"));
    data.write(CxGameEntity::getSaveFileName(0), "<?xml version=\"1.0\"?><userDefaultRoot><hdr_data_ver");
    engine::HeadlessHost host(engine::Size(540, 960));
    host.setWritablePath(data.path());
    CxAppDelegate app;
    CxSceneTitle* title = launchToTitle(host);
    ASSERT_NE(title, nullptr) << "stuck on the splash";
    EXPECT_TRUE(CxGameEntity::m_thisGlobal.m_protected);
    // The warning's text needs a system font; the button to the backups does not.
    EXPECT_NE(title->m_layerMenu->m_menu->getChildByTag(CxLayerTitleMenu::kTagBackup), nullptr);
    EXPECT_TRUE(startsAStage(host, title)) << "stuck on the title";
}

}  // namespace
