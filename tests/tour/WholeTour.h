#pragma once
// The tour tests' fixture: the game started through its delegate on a 640 × 1024 window, presses
// through the touch path at the place a button is drawn, and stages played with the input of their
// committed replays.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/CxLayerHowto.h"
#include "app/CxPlatformAccess.h"
#include "app/CxPlatformBridgeAbstruct.h"
#include "ccx/CCxStringResource.h"
#include "ccx/CCxTableView.h"
#include "delegate/CxAppDelegate.h"
#include "ending/CxLayerEnding.h"
#include "ending/CxSceneEnding.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/HeadlessHost.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/TableView.h"
#include "play/CxLayerVantoGame.h"
#include "play/CxLayerVantoResult.h"
#include "kit/CxReplay.h"
#include "kit/CxReplayPlayer.h"
#include "play/CxSceneVantoGame.h"
#include "progress/CxGameEntity.h"
#include "stages/CxStageFactorySet.h"
#include "stages/CxStageWorld.h"
#include "stages/CxStageWorldMeta.h"
#include "support/TempDir.h"
#include "tests/replays/CommittedReplays.h"
#include "title/CxLayerQuery.h"
#include "title/CxLayerTitleMenu.h"
#include "title/CxLayerTitleSelect.h"
#include "title/CxLayerTitleWorld.h"
#include "title/CxSceneTitle.h"
#include "title/CxSelectCell.h"

namespace wholetour {

inline constexpr int kFrameWidth = 640;
inline constexpr int kFrameHeight = 1024;
// Generous bounds for waiting on a screen: turns, fades and the result's choreography take seconds.
inline constexpr int kWaitFrames = 60 * 20;
// The game world's fixed step is 1/60 s; its play time counts the steps.
inline constexpr double kStepsPerSecond = 60;

inline engine::Scene* runningScene() {
    return engine::Director::getInstance()->getRunningScene();
}

// The first node of type T in the tree under `node`, depth first.
template <typename T>
inline T* findIn(engine::Node* node) {
    if (!node) return nullptr;
    if (auto* found = dynamic_cast<T*>(node)) return found;
    for (engine::Node* child : node->getChildren()) {
        if (T* found = findIn<T>(child)) return found;
    }
    return nullptr;
}

// Shown only if it exists and it and every parent are visible.
inline bool isShown(const engine::Node* node) {
    if (!node) return false;
    for (; node; node = node->getParent()) {
        if (!node->isVisible()) return false;
    }
    return true;
}

inline std::string replayPath(unsigned stage) {
    char name[32];
    std::snprintf(name, sizeof name, "/stage%03u.replay", stage);
    return committedreplays::folder() + name;
}

class WholeTour : public ::testing::Test {
protected:
    void SetUp() override {
        const char* content = std::getenv("ZELLRUN_CONTENT_DIR");
        ASSERT_NE(content, nullptr);
        engine::FileUtils::getInstance()->setSearchPaths({std::string(content) + "/"});
        CxPlatformAccess::m_thisGlobal.m_bridge = &bridge;
        CxGameEntity::m_thisGlobal.resetAllDataAndUnProtect();
        ccx::CCxStringResource::m_thisGlobal.m_strings.clear();
        host = std::make_unique<engine::HeadlessHost>(engine::Size(kFrameWidth, kFrameHeight));
        host->setWritablePath(saves.path());
        app = std::make_unique<CxAppDelegate>();
    }
    void launch() { ASSERT_TRUE(host->launch()); }
    // The program killed and started again on the same save folder: a new host and delegate, and
    // the progress model as a fresh program finds it.
    void relaunch() {
        app.reset();
        host.reset();
        model().resetAllDataAndUnProtect();
        model().m_loaded = false;
        ccx::CCxStringResource::m_thisGlobal.m_strings.clear();
        host = std::make_unique<engine::HeadlessHost>(engine::Size(kFrameWidth, kFrameHeight));
        host->setWritablePath(saves.path());
        app = std::make_unique<CxAppDelegate>();
        launch();
    }
    void TearDown() override {
        app.reset();
        host.reset();
        CxPlatformAccess::m_thisGlobal.m_bridge = nullptr;
        CxGameEntity::m_thisGlobal.resetAllDataAndUnProtect();
    }

    CxGameEntity& model() { return CxGameEntity::m_thisGlobal; }

    // Runs frames until `done` holds (checked before each frame); false after kWaitFrames.
    template <typename Done>
    bool waitFor(Done done) {
        for (int frame = 0; frame < kWaitFrames; ++frame) {
            if (done()) return true;
            host->step();
        }
        return done();
    }

    // Window pixels of a point in design units (the view's fitting inverted).
    void windowOf(const engine::Vec2& design, float& x, float& y) const {
        const engine::GLView* view = host->getView();
        const engine::Vec2 origin = view->convertWindowToDesign(0, 0);
        const engine::Vec2 unit = view->convertWindowToDesign(1, 1);
        x = (design.x - origin.x) / (unit.x - origin.x);
        y = (design.y - origin.y) / (unit.y - origin.y);
    }
    // A finger down and up on the middle of `node` as drawn, one frame each.
    void tap(const engine::Node* node) {
        const engine::Size size = node->getContentSize();
        float x = 0, y = 0;
        windowOf(node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2)), x, y);
        host->touchDown(0, x, y);
        host->step();
        host->touchUp(0, x, y);
        host->step();
    }
    // Waits until the item with `tag` in `menu` is shown, can be pressed and has stood still for a
    // few frames (buttons fly in), then taps it.
    bool press(engine::Menu* menu, int tag) {
        engine::MenuItem* item = nullptr;
        engine::Vec2 last;
        int still = 0;
        const bool ready = waitFor([&] {
            item = dynamic_cast<engine::MenuItem*>(menu->getChildByTag(tag));
            if (!item || !item->isEnabled() || !menu->isEnabled() || !isShown(item)) return false;
            const engine::Vec2 at = menu->convertToWorldSpace(item->getPosition());
            still = (at.x == last.x && at.y == last.y) ? still + 1 : 0;
            last = at;
            return still >= 10;
        });
        if (!ready) return false;
        tap(item);
        return true;
    }

    CxSceneTitle* waitForTitle(int state) {
        CxSceneTitle* title = nullptr;
        waitFor([&] {
            title = dynamic_cast<CxSceneTitle*>(runningScene());
            return title && title->m_state == state && title->m_currentLayer && title->m_currentLayer->m_menu &&
                   title->m_currentLayer->m_menu->isEnabled();
        });
        return title && title->m_state == state ? title : nullptr;
    }

    // The stage's icon on the select page, its column scrolled near the left edge; null when the
    // page does not show it.
    engine::Sprite* iconOf(CxLayerTitleSelect* select, unsigned stage) {
        const long column = long(stage - select->m_firstIndex) / CxSelectCell::kIconCount;
        select->setContentOffsetOfTable(-float(column) * CxSelectCell::kWidth, false, false);
        host->step();
        for (engine::Node* node : select->m_table->getContainer()->getChildren()) {
            auto* cell = dynamic_cast<CxSelectCell*>(node);
            if (!cell || cell->m_firstStageIndex < 0) continue;
            const int icon = int(stage) - cell->m_firstStageIndex;
            if (icon < 0 || icon >= CxSelectCell::kIconCount) continue;
            engine::Sprite* box = cell->m_boxes[icon];
            const engine::Size size = box->getContentSize();
            float x = 0, y = 0;
            windowOf(box->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2)), x, y);
            return x > 0 && x < kFrameWidth && y > 0 && y < kFrameHeight ? box : nullptr;
        }
        return nullptr;
    }

    // Plays the stage of the game scene now coming in with the input of the stage's committed
    // replay; taps the how-to page away first if there is one. The replay player feeds its event of
    // frame f in after f world steps (the frame in which its scene becomes the running one steps
    // nothing). Here the stage may arrive by a fade or a slide during which its world already steps,
    // so events go in by world steps too.
    CxSceneVantoGame* playStage(unsigned stage) {
        CxReplay replay;
        std::string error;
        EXPECT_TRUE(CxReplay::readFile(replayPath(stage), replay, error)) << error;
        CxSceneVantoGame* scene = nullptr;
        EXPECT_TRUE(waitFor([&] {
            scene = findIn<CxSceneVantoGame>(runningScene());
            return scene && scene->m_gameLayer && scene->m_phase >= CxSceneVantoGame::kPhaseHowto;
        })) << "stage " << stage << " never started";
        if (!scene) return nullptr;
        EXPECT_EQ(model().m_stageIndex, stage);
        CxLayerVantoGame* game = scene->m_gameLayer;
        if (scene->m_phase == CxSceneVantoGame::kPhaseHowto) {
            EXPECT_TRUE(waitFor([&] { return runningScene() == scene; }));
            host->touchDown(0, kFrameWidth / 2, kFrameHeight / 2);
            host->step();
            host->touchUp(0, kFrameWidth / 2, kFrameHeight / 2);
            EXPECT_TRUE(waitFor([&] { return game->m_playTime > 0; })) << "stage " << stage << " never played";
        }
        size_t next = 0;
        for (int frame = 0; frame < kWaitFrames * 3; ++frame) {
            const long steps = std::lround(game->m_playTime * kStepsPerSecond);
            while (next < replay.events.size() && replay.events[next].frame <= steps)
                CxReplayPlayer::deliver(*host, replay.events[next++]);
            host->step();
            if (game->m_state == CxLayerVantoGame::kStateGameClear || game->m_state == CxLayerVantoGame::kStateGameOver)
                break;
        }
        EXPECT_EQ(game->m_state, CxLayerVantoGame::kStateGameClear) << "stage " << stage;
        EXPECT_EQ(game->m_grabCount, expectedGrabs(stage)) << "stage " << stage;
        return scene;
    }

    int expectedGrabs(unsigned stage) {
        const std::string text = committedreplays::textOf(replayPath(stage));
        const size_t at = text.find("# expect cleared grabs ");
        return at == std::string::npos ? -1 : std::atoi(text.c_str() + at + 23);
    }

    CxLayerVantoResult* waitForResult() {
        CxLayerVantoResult* result = nullptr;
        waitFor([&] { return (result = findIn<CxLayerVantoResult>(runningScene())) != nullptr; });
        return result;
    }

    // A stage as a save holds it after one clear with three stars.
    void clearStage(unsigned stage) {
        CxGameEntity::StagePlay& play = model().m_stagePlays[stage];
        play.unlock = 1;
        play.clearCount = 1;
        play.highRank = 3;
        play.playCount = 1;
    }
    // Writes the progress model as the save the next launch loads, and leaves the model as a fresh
    // program finds it.
    bool saveForLaunch() {
        model().m_loaded = true;
        const bool saved = model().save(0);
        model().resetAllDataAndUnProtect();
        model().m_loaded = false;
        return saved;
    }
    // The ending's layer once its scene runs; null if it never comes.
    CxLayerEnding* waitForEnding(int kind) {
        CxSceneEnding* ending = nullptr;
        waitFor([&] { return (ending = dynamic_cast<CxSceneEnding*>(runningScene())) != nullptr; });
        if (!ending) return nullptr;
        EXPECT_EQ(ending->m_kind, kind);
        return findIn<CxLayerEnding>(ending);
    }
    // Seconds of play until the ending's script shows its menu (two minutes at most).
    double secondsToEndingMenu(CxLayerEnding* layer) {
        int frames = 0;
        for (; frames < 60 * 120 && !(layer->m_menu && layer->m_menu->getChildByTag(CxLayerEnding::kTagBack)); ++frames)
            host->step();
        return frames / 60.0;
    }

    class Bridge : public CxPlatformBridgeAbstruct {};
    Bridge bridge;
    testsupport::TempDir saves;
    std::unique_ptr<engine::HeadlessHost> host;
    std::unique_ptr<CxAppDelegate> app;
};

}  // namespace wholetour
