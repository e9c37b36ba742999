// The stage screens drawn through the GL backend over a plain coloured field: the result of a clear
// with a new high score, the failed screen on tour and the pause screen. Each writes its picture to
// screens/ in the build tree for a look, and checks that the panels and buttons are really drawn.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "GlTestHost.h"
#include "ccx/CCxStringResource.h"
#include "ccx/CCxUtilScreen.h"
#include "engine/FileUtils.h"
#include "engine/LayerColor.h"
#include "engine/Menu.h"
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

class StageScreensShot : public rendergl::GlTest {
protected:
    void SetUp() override {
        startHost(engine::Size(640, 1024), engine::Size(640, 1024));
        if (IsSkipped()) return;
        const char* dir = std::getenv("ZELLRUN_CONTENT_DIR");
        ASSERT_NE(dir, nullptr);
        engine::FileUtils::getInstance()->setSearchPaths({std::string(dir) + "/"});
        for (const char* atlas :
             {"common.plist", "game_ui_01.plist", "game_ui_02.plist", "game_ui_txt.plist", "title_back.plist"}) {
            ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addAtlas(atlas)) << atlas;
        }
        ccx::CCxStringResource::m_thisGlobal.load((std::string(dir) + "/string.xml").c_str());
        ccx::CCxUtilScreen::m_thisGlobal.init(true, 640, 1024, 0, 100);
        CxGameEntity::m_thisGlobal.resetAllData();
        CxGameEntity::m_thisGlobal.m_stageIndex = 4;
        srand48(7);
        engine::seedRandom(7);
        scene()->addChild(engine::LayerColor::create(engine::Color4B(kField.r, kField.g, kField.b, 255)), -10);
    }
    void TearDown() override {
        CxGameEntity::m_thisGlobal.resetAllData();
        GlTest::TearDown();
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
    // (its centre or low in its middle) when the menu is hidden for a frame.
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
            Probe p{item->getTag(), {centreOf(item), item->convertToWorldSpace(Vec2(size.width / 2, size.height / 6))},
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
    // Writes the frame to screens/<name>.png in the build tree, next to the test folder (or, where
    // that is not set, next to the content pack, which is in the build tree too).
    void shoot(const std::string& name) {
        // Next to the content pack in the build tree, for people to look at.
        const char* base = std::getenv("ZELLRUN_CONTENT_DIR");
        ASSERT_NE(base, nullptr);
        const std::filesystem::path dir = (std::filesystem::path(base).parent_path() / "screens").lexically_normal();
        std::filesystem::create_directories(dir);
        EXPECT_TRUE(host().captureFrame((dir / (name + ".png")).string()));
    }
};

TEST_F(StageScreensShot, TheResultOfAClearWithANewHighScore) {
    CxGameEntity& m = CxGameEntity::m_thisGlobal;
    m.m_gameKind = CxGameEntity::kGameKindTour;
    m.m_result = CxGameEntity::Result{};
    m.m_result.touchCount = 3;
    m.m_result.score = 2600;
    m.m_result.rank = 3;
    m.m_result.prevHighScore = 2000;
    m.m_result.prevHighRank = 2;
    CxLayerVantoResult* layer = CxLayerVantoResult::create();
    ASSERT_NE(layer, nullptr);
    scene()->addChild(layer, 4);
    host().step(600);
    shoot("result");
    const Rgba bare = dimmedField(layer->m_backColor->getOpacity());
    expectDrawn(centreOf(layer->m_highScorePanel), bare, "the high-score panel");
    expectButtonsDrawn(layer->m_menu, bare);
}

TEST_F(StageScreensShot, TheFailedScreenOnTour) {
    CxGameEntity& m = CxGameEntity::m_thisGlobal;
    m.m_gameKind = CxGameEntity::kGameKindTour;
    m.m_stageIndex = 20;
    m.m_failedCount = 1;
    CxLayerVantoFailed* layer = CxLayerVantoFailed::create();
    ASSERT_NE(layer, nullptr);
    scene()->addChild(layer, 4);
    host().step(180);
    shoot("failed");
    const Rgba bare = dimmedField(layer->m_backColor->getOpacity());
    const ccx::CCxUtilScreen& screen = ccx::CCxUtilScreen::m_thisGlobal;
    expectDrawn(Vec2(screen.m_activeCX, screen.m_activeCY + 100), bare, "the failed panel");
    expectButtonsDrawn(layer->m_menu, bare);
}

TEST_F(StageScreensShot, ThePauseScreenOnTour) {
    CxGameEntity::m_thisGlobal.m_gameKind = CxGameEntity::kGameKindTour;
    CxLayerVantoPause* layer = CxLayerVantoPause::create();
    ASSERT_NE(layer, nullptr);
    scene()->addChild(layer, 4, 20004);
    layer->runShowAction();
    host().step(60);
    shoot("pause");
    const Rgba bare = dimmedField(layer->m_fadeLayer->getOpacity());
    for (int i = 0; i < CxLayerVantoPause::kPanelCount; ++i) {
        expectDrawn(centreOf(layer->getChildByTag(CxLayerVantoPause::kTagFirstPanel + i)), bare,
                    "panel " + std::to_string(i));
    }
    expectButtonsDrawn(layer->m_menu, bare);
    expectButtonsDrawn(layer->m_panelMenu, bare);
}

}  // namespace
