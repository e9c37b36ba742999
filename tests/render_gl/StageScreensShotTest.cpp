// The stage screens drawn through the GL backend over a plain coloured field: the result of a clear
// with a new high score (on tour, in a Dura run and in Japanese), the failed screen on tour, in a Dura
// run and at a Dura game over, and the pause screen of both game kinds. Each writes its picture to
// screens/ in the build tree for a look, and checks that the panels and buttons are really drawn.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "GlTestHost.h"
#include "app/CxHelper.h"
#include "ccx/CCxStringResource.h"
#include "ccx/CCxUtilScreen.h"
#include "engine/Application.h"
#include "engine/FileUtils.h"
#include "engine/LayerColor.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/Random.h"
#include "engine/SpriteFrameCache.h"
#include "play/CxLayerVantoFailed.h"
#include "play/CxLayerVantoPause.h"
#include "play/CxLayerVantoResult.h"
#include "progress/CxGameEntity.h"

using engine::Vec2;
using rendergl::Rgba;

namespace {

const Rgba kField{40, 150, 90, 255};
constexpr double kStep = 1.0 / 20;  // seconds per frame while the screens run
constexpr int kSidePanelZOrder = 40;  // the Dura result's stage-score and own-game panels
constexpr int kNewMarkZOrder = 30;    // the "new" mark of a record, while it is a child of the layer

class StageScreensShot : public rendergl::GlTest {
protected:
    void SetUp() override {
        startHost(engine::Size(640, 1024), engine::Size(640, 1024));
        if (IsSkipped()) return;
        engine::Director::getInstance()->setAnimationInterval(kStep);
        const char* dir = std::getenv("ZELLRUN_CONTENT_DIR");
        ASSERT_NE(dir, nullptr);
        engine::FileUtils::getInstance()->setSearchPaths({std::string(dir) + "/"});
        loadContent();
        ccx::CCxUtilScreen::m_thisGlobal.init(ccx::CCxUtilScreen::Fit::kShowAll, ccx::kDesignWidth, ccx::kDesignHeight,
                                              0, ccx::kDesignBottomBand);
        CxGameEntity::m_thisGlobal.resetAllData();
        CxGameEntity::m_thisGlobal.m_stageIndex = 4;
        srand48(7);
        engine::seedRandom(7);
        scene()->addChild(engine::LayerColor::create(engine::Color4B(kField.r, kField.g, kField.b, 255)), -10);
    }
    void TearDown() override {
        CxGameEntity::m_thisGlobal.resetAllData();
        engine::Application::clearLanguageOverride();
        engine::Director::getInstance()->setAnimationInterval(1.0 / 60);
        GlTest::TearDown();
    }

    // The atlases and the string table of the host's language, as the game loads them.
    static void loadContent() {
        engine::SpriteFrameCache::getInstance()->removeAllSpriteFrames();
        for (const char* atlas : {"common.plist", "game_ui_01.plist", "game_ui_02.plist", "title_back.plist"}) {
            ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addAtlas(atlas)) << atlas;
        }
        const std::string words = CxHelper::getLocalizedFileName("game_ui_txt.plist");
        ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addAtlas(words)) << words;
        const std::string strings = std::string(std::getenv("ZELLRUN_CONTENT_DIR")) + "/" +
                                    CxHelper::getLocalizedFileName("string.xml");
        ccx::CCxStringResource::m_thisGlobal.load(strings.c_str());
        ASSERT_FALSE(ccx::CCxStringResource::m_thisGlobal.m_strings.empty()) << strings;
    }

    // The field under a black dimming layer of `opacity`.
    static Rgba dimmedField(int opacity) {
        const auto dim = [opacity](int c) { return c * (255 - opacity) / 255; };
        return {dim(kField.r), dim(kField.g), dim(kField.b), 255};
    }
    static Vec2 centreOf(engine::Node* node) {
        const engine::Size size = node->getContentSize();
        return node->convertToWorldSpace(Vec2(size.width / 2, size.height / 2));
    }
    // Something is drawn at `world` (one pixel per design unit here): the point is on screen and its
    // colour is clearly not the dimmed field's.
    static void expectDrawn(const Vec2& world, const Rgba& bare, const std::string& what) {
        const int x = static_cast<int>(world.x);
        const int y = static_cast<int>(world.y);
        ASSERT_TRUE(x >= 0 && x < 640 && y >= 0 && y < 1024) << what << " is off screen at " << x << ", " << y;
        const Rgba seen = pixel(x, y);
        EXPECT_GT(difference(seen, bare), 12) << what << " at " << x << ", " << y << " shows only the field: " << seen;
    }
    static int difference(const Rgba& a, const Rgba& b) {
        return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
    }
    static Rgba pixelAt(const Vec2& world) { return pixel(static_cast<int>(world.x), static_cast<int>(world.y)); }
    // Every button of the menu is drawn over the dimmed field, and the picture changes where it is
    // (its centre or a third of the way up its middle) when the menu is hidden for a frame.
    void expectButtonsDrawn(engine::Menu* menu, const Rgba& bare) {
        ASSERT_NE(menu, nullptr);
        ASSERT_FALSE(menu->getChildren().empty());
        struct Probe {
            int tag;
            Vec2 at[2];
            Rgba seen[2];
        };
        std::vector<Probe> probes;
        for (engine::Node* item : menu->getChildren()) {
            expectDrawn(centreOf(item), bare, "button " + std::to_string(item->getTag()));
            const engine::Size size = item->getContentSize();
            Probe p{item->getTag(), {centreOf(item), item->convertToWorldSpace(Vec2(size.width / 2, size.height / 3))},
                    {}};
            for (int i = 0; i < 2; ++i) p.seen[i] = pixelAt(p.at[i]);
            probes.push_back(p);
        }
        menu->setVisible(false);
        host().step();
        for (const Probe& p : probes) {
            const int changed = std::max(difference(p.seen[0], pixelAt(p.at[0])), difference(p.seen[1], pixelAt(p.at[1])));
            EXPECT_GT(changed, 12) << "button " << p.tag << " leaves no mark on the picture";
        }
        menu->setVisible(true);
        host().step();
    }
    // Runs the screens for `seconds`, at a coarser step than the game's frames: the pictures only need
    // the places where the actions end.
    void wait(double seconds) { host().step(static_cast<int>(std::lround(seconds / kStep))); }
    // The tour result of a clear with a new high score, after every action has ended.
    CxLayerVantoResult* showTourResult() {
        CxGameEntity& m = CxGameEntity::m_thisGlobal;
        m.m_gameKind = CxGameEntity::kGameKindTour;
        m.m_result = CxGameEntity::Result{};
        m.m_result.touchCount = 3;
        m.m_result.score = 2600;
        m.m_result.rank = 3;
        m.m_result.prevHighScore = 2000;
        m.m_result.prevHighRank = 2;
        return show<CxLayerVantoResult>(10);
    }
    // A stage screen over the field, as the game scene adds it, `seconds` after it came.
    template <typename Screen>
    Screen* show(double seconds) {
        Screen* layer = Screen::create();
        if (!layer) return nullptr;
        scene()->addChild(layer, 4);
        wait(seconds);
        return layer;
    }
    // Writes the frame to screens/<name>.png next to the content pack in the build tree, for people
    // to look at.
    void shoot(const std::string& name) {
        const char* base = std::getenv("ZELLRUN_CONTENT_DIR");
        ASSERT_NE(base, nullptr);
        const std::filesystem::path dir = (std::filesystem::path(base).parent_path() / "screens").lexically_normal();
        std::filesystem::create_directories(dir);
        EXPECT_TRUE(host().captureFrame((dir / (name + ".png")).string()));
    }
};

TEST_F(StageScreensShot, TheResultOfAClearWithANewHighScore) {
    CxLayerVantoResult* layer = showTourResult();
    ASSERT_NE(layer, nullptr);
    shoot("result");
    const Rgba bare = dimmedField(layer->m_backColor->getOpacity());
    expectDrawn(centreOf(layer->m_highScorePanel), bare, "the high-score panel");
    expectButtonsDrawn(layer->m_menu, bare);
}

TEST_F(StageScreensShot, TheResultInJapanese) {
    host().setLanguage(engine::LanguageType::JAPANESE);
    loadContent();
    CxLayerVantoResult* layer = showTourResult();
    ASSERT_NE(layer, nullptr);
    shoot("result_ja");
    const Rgba bare = dimmedField(layer->m_backColor->getOpacity());
    expectDrawn(centreOf(layer->m_highScorePanel), bare, "the high-score panel");
    expectButtonsDrawn(layer->m_menu, bare);
}

TEST_F(StageScreensShot, TheResultOfADuraClearWithItsTwoSidePanels) {
    CxGameEntity& m = CxGameEntity::m_thisGlobal;
    m.m_gameKind = CxGameEntity::kGameKindDura;
    m.m_result = CxGameEntity::Result{};
    m.m_result.touchCount = 2;
    m.m_result.clearStage = 5;
    m.m_result.prevHighClearStage = 4;
    m.m_result.score = 3400;
    m.m_result.stageScore = 120;
    m.m_result.rank = 5;
    m.m_result.prevHighScore = 3000;
    m.m_result.gainedOwnGame = 1;
    CxLayerVantoResult* layer = show<CxLayerVantoResult>(11);
    ASSERT_NE(layer, nullptr);
    shoot("result_dura");
    const Rgba bare = dimmedField(layer->m_backColor->getOpacity());
    expectDrawn(centreOf(layer->m_highScorePanel), bare, "the high-score panel");
    // The stage-score and own-game panels lie over everything else of the layer and reach past the
    // right edge of the screen: their left ends show.
    int sidePanels = 0;
    for (engine::Node* child : layer->getChildren()) {
        if (child->getLocalZOrder() != kSidePanelZOrder) continue;
        const Vec2 leftEnd = child->convertToWorldSpace(Vec2(40, child->getContentSize().height / 2));
        expectDrawn(leftEnd, bare, "side panel " + std::to_string(sidePanels));
        ++sidePanels;
    }
    EXPECT_EQ(sidePanels, 2);
    expectButtonsDrawn(layer->m_menu, bare);
}

TEST_F(StageScreensShot, TheFailedScreenOnTour) {
    CxGameEntity& m = CxGameEntity::m_thisGlobal;
    m.m_gameKind = CxGameEntity::kGameKindTour;
    m.m_stageIndex = 20;
    m.m_failedCount = 1;
    CxLayerVantoFailed* layer = show<CxLayerVantoFailed>(3);
    ASSERT_NE(layer, nullptr);
    shoot("failed");
    const Rgba bare = dimmedField(layer->m_backColor->getOpacity());
    const ccx::CCxUtilScreen& screen = ccx::CCxUtilScreen::m_thisGlobal;
    expectDrawn(Vec2(screen.m_activeCX, screen.m_activeCY + 100), bare, "the failed panel");
    expectButtonsDrawn(layer->m_menu, bare);
}

TEST_F(StageScreensShot, TheFailedScreenInADuraRunThatGoesOn) {
    CxGameEntity& m = CxGameEntity::m_thisGlobal;
    m.m_gameKind = CxGameEntity::kGameKindDura;
    m.m_stageIndex = 11;
    m.m_duraPlay.curLeftOwnGame = 2;
    CxLayerVantoFailed* layer = show<CxLayerVantoFailed>(3);
    ASSERT_NE(layer, nullptr);
    shoot("failed_dura");
    const Rgba bare = dimmedField(layer->m_backColor->getOpacity());
    const ccx::CCxUtilScreen& screen = ccx::CCxUtilScreen::m_thisGlobal;
    expectDrawn(Vec2(screen.m_activeCX, screen.m_activeCY + 100), bare, "the failed panel");
    expectButtonsDrawn(layer->m_menu, bare);
}

TEST_F(StageScreensShot, TheGameOverScreenOfADuraRunWithANewRecord) {
    CxGameEntity& m = CxGameEntity::m_thisGlobal;
    m.m_gameKind = CxGameEntity::kGameKindDura;
    m.m_stageIndex = 117;
    CxGameEntity::DuraPlay& dura = m.m_duraPlay;
    dura.curLeftOwnGame = 0;
    dura.curClearStage = 117;
    dura.curTotalScore = 4580;
    dura.preHighClearStage = 90;
    dura.highClearStage = 117;
    dura.preHighTotalScore = 3900;
    dura.highTotalScore = 4580;
    CxLayerVantoFailed* layer = show<CxLayerVantoFailed>(5);
    ASSERT_NE(layer, nullptr);
    shoot("failed_gameover");
    const Rgba bare = dimmedField(layer->m_backColor->getOpacity());
    const ccx::CCxUtilScreen& screen = ccx::CCxUtilScreen::m_thisGlobal;
    expectDrawn(Vec2(screen.m_activeCX, screen.m_activeCY + 100), bare, "the game-over panel");
    int marks = 0;
    for (engine::Node* child : layer->getChildren()) {
        if (child->getLocalZOrder() != kNewMarkZOrder) continue;
        expectDrawn(child->getPosition(), bare, "the new-record mark");
        ++marks;
    }
    EXPECT_EQ(marks, 1);
    expectButtonsDrawn(layer->m_menu, bare);
}

TEST_F(StageScreensShot, ThePauseScreenOnTour) {
    CxGameEntity::m_thisGlobal.m_gameKind = CxGameEntity::kGameKindTour;
    CxLayerVantoPause* layer = CxLayerVantoPause::create();
    ASSERT_NE(layer, nullptr);
    scene()->addChild(layer, 4, 20004);
    layer->runShowAction();
    wait(1);
    shoot("pause");
    const Rgba bare = dimmedField(layer->m_fadeLayer->getOpacity());
    for (int i = 0; i < CxLayerVantoPause::kPanelCount; ++i) {
        expectDrawn(centreOf(layer->getChildByTag(CxLayerVantoPause::kTagFirstPanel + i)), bare,
                    "panel " + std::to_string(i));
    }
    expectButtonsDrawn(layer->m_menu, bare);
    expectButtonsDrawn(layer->m_panelMenu, bare);
}

TEST_F(StageScreensShot, ThePauseScreenInADuraRun) {
    CxGameEntity::m_thisGlobal.m_gameKind = CxGameEntity::kGameKindDura;
    CxGameEntity::m_thisGlobal.m_stageIndex = 11;
    CxLayerVantoPause* layer = CxLayerVantoPause::create();
    ASSERT_NE(layer, nullptr);
    scene()->addChild(layer, 4, 20004);
    layer->runShowAction();
    wait(1);
    shoot("pause_dura");
    const Rgba bare = dimmedField(layer->m_fadeLayer->getOpacity());
    for (int i = 0; i < CxLayerVantoPause::kPanelCount; ++i) {
        expectDrawn(centreOf(layer->getChildByTag(CxLayerVantoPause::kTagFirstPanel + i)), bare,
                    "panel " + std::to_string(i));
    }
    expectButtonsDrawn(layer->m_menu, bare);
    expectButtonsDrawn(layer->m_panelMenu, bare);
    // The quit button's "-1" own-game mark, below the box, goes with the button: some of the points of
    // each of its two parts change when the menu is hidden.
    auto* quit = dynamic_cast<engine::MenuItemSprite*>(layer->m_menu->getChildByTag(CxLayerVantoPause::kTagFirst));
    ASSERT_NE(quit, nullptr);
    struct Sample {
        Vec2 at;
        Rgba seen;
    };
    std::vector<std::vector<Sample>> marks;
    for (engine::Node* part : quit->getNormalImage()->getChildren()) {
        if (part->getPosition().y >= 0) continue;
        const engine::Size size = part->getContentSize();
        std::vector<Sample> grid;
        for (int i = 1; i < 6; ++i) {
            for (int j = 1; j < 4; ++j) {
                const Vec2 at = part->convertToWorldSpace(Vec2(size.width * i / 6, size.height * j / 4));
                grid.push_back({at, pixelAt(at)});
            }
        }
        marks.push_back(grid);
    }
    ASSERT_EQ(marks.size(), 2u);
    layer->m_menu->setVisible(false);
    host().step();
    for (const std::vector<Sample>& grid : marks) {
        const bool changed = std::any_of(grid.begin(), grid.end(),
                                         [](const Sample& s) { return difference(s.seen, pixelAt(s.at)) > 12; });
        EXPECT_TRUE(changed) << "the part of the own-game mark near " << grid[7].at.x << ", " << grid[7].at.y
                             << " is not drawn";
    }
}

}  // namespace
