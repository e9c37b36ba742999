// Both endings drawn through the GL backend at their final menu, in English and Japanese. Each writes
// its picture to screens/ in the build tree for a look, and checks that the menu's buttons and the
// closing credit lines are really drawn.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "GlTestHost.h"
#include "app/CxHelper.h"
#include "ccx/CCxStringResource.h"
#include "ccx/CCxUtilScreen.h"
#include "ending/CxLayerEnding.h"
#include "ending/CxSceneEnding.h"
#include "engine/Application.h"
#include "engine/FileUtils.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Random.h"
#include "progress/CxGameEntity.h"

using engine::Vec2;
using rendergl::Rgba;

namespace {

constexpr double kStep = 1.0 / 4;        // seconds per frame: the script runs one command per track a frame
constexpr double kUntilTheMenu = 102.0;  // the Dura menu comes at 99 s and slides in for 0.8 s

class EndingScreensShot : public rendergl::GlTest {
protected:
    void SetUp() override {
        startHost(engine::Size(640, 1024), engine::Size(640, 1024));
        if (IsSkipped()) return;
        engine::Director::getInstance()->setAnimationInterval(kStep);
        const char* dir = std::getenv("ZELLRUN_CONTENT_DIR");
        ASSERT_NE(dir, nullptr);
        engine::FileUtils::getInstance()->setSearchPaths({std::string(dir) + "/"});
        ccx::CCxUtilScreen::m_thisGlobal.init(ccx::CCxUtilScreen::Fit::kShowAll, ccx::kDesignWidth, ccx::kDesignHeight,
                                              0, ccx::kDesignBottomBand);
        CxGameEntity::m_thisGlobal.resetAllData();
        srand48(7);
        engine::seedRandom(7);
    }
    void TearDown() override {
        CxGameEntity::m_thisGlobal.resetAllData();
        engine::Application::clearLanguageOverride();
        engine::Director::getInstance()->setAnimationInterval(1.0 / 60);
        GlTest::TearDown();
    }

    // The ending of the game kind, played up to its final menu.
    CxLayerEnding* playToTheMenu(int kind) {
        const std::string strings = std::string(std::getenv("ZELLRUN_CONTENT_DIR")) + "/" +
                                    CxHelper::getLocalizedFileName("string.xml");
        ccx::CCxStringResource::m_thisGlobal.load(strings.c_str());
        CxSceneEnding* ending = CxSceneEnding::create();
        if (!ending) return nullptr;
        ending->start(kind);
        engine::Director::getInstance()->replaceScene(ending);
        for (int i = 0; i < static_cast<int>(kUntilTheMenu / kStep); ++i) host().step();
        return dynamic_cast<CxLayerEnding*>(ending->getChildByTag(CxSceneEnding::kTagLayer));
    }

    void shoot(const std::string& name) {
        const char* base = std::getenv("ZELLRUN_CONTENT_DIR");
        ASSERT_NE(base, nullptr);
        const std::filesystem::path dir = (std::filesystem::path(base).parent_path() / "screens").lexically_normal();
        std::filesystem::create_directories(dir);
        EXPECT_TRUE(host().captureFrame((dir / (name + ".png")).string()));
    }

    static int difference(const Rgba& a, const Rgba& b) {
        return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
    }
    // The node's box on screen (one pixel per design unit), clipped to the window.
    struct Box {
        int x0, y0, x1, y1;
    };
    static Box boxOf(engine::Node* node) {
        const engine::Size size = node->getContentSize();
        const Vec2 low = node->convertToWorldSpace(Vec2::ZERO);
        const Vec2 high = node->convertToWorldSpace(Vec2(size.width, size.height));
        return {std::max(0, static_cast<int>(std::min(low.x, high.x))), std::max(0, static_cast<int>(std::min(low.y, high.y))),
                std::min(640, static_cast<int>(std::max(low.x, high.x))),
                std::min(1024, static_cast<int>(std::max(low.y, high.y)))};
    }
    // How much the picture changes in the box, at most, when the node is hidden for a frame.
    int changeWithout(engine::Node* node, const Box& box) {
        std::vector<Rgba> shown;
        for (int y = box.y0; y < box.y1; y += 2) {
            for (int x = box.x0; x < box.x1; x += 2) shown.push_back(pixel(x, y));
        }
        node->setVisible(false);
        host().step();
        int changed = 0;
        size_t i = 0;
        for (int y = box.y0; y < box.y1; y += 2) {
            for (int x = box.x0; x < box.x1; x += 2) changed = std::max(changed, difference(shown[i++], pixel(x, y)));
        }
        node->setVisible(true);
        host().step();
        return changed;
    }
    static constexpr int kShows = 60;  // a colour step that an eye sees at once
    static constexpr int kEdge = 4;    // the window's outermost columns, where cut-off words would show

    void expectButtonShown(engine::Node* button, const std::string& what) {
        const engine::Size size = button->getContentSize();
        const Vec2 low = button->convertToWorldSpace(Vec2::ZERO);
        const Vec2 high = button->convertToWorldSpace(Vec2(size.width, size.height));
        EXPECT_TRUE(std::min(low.x, high.x) >= 0 && std::max(low.x, high.x) <= 640 && std::min(low.y, high.y) >= 0 &&
                    std::max(low.y, high.y) <= 1024)
            << what << " reaches out of the window";
        EXPECT_GT(changeWithout(button, boxOf(button)), kShows) << what << " does not show";
    }
    // A line of words shows, and none of its letters runs into the window's left or right edge.
    void expectWordsShownWhole(engine::Node* label, const std::string& what) {
        const Box box = boxOf(label);
        EXPECT_GT(changeWithout(label, box), kShows) << what << " does not show";
        EXPECT_LE(changeWithout(label, {box.x0, box.y0, std::min(box.x1, kEdge), box.y1}), kShows) << what << " is cut at the left";
        EXPECT_LE(changeWithout(label, {std::max(box.x0, 640 - kEdge), box.y0, box.x1, box.y1}), kShows)
            << what << " is cut at the right";
    }
    void expectTheMenuAndTheLastCredits(CxLayerEnding* layer) {
        ASSERT_NE(layer, nullptr);
        engine::Menu* menu = layer->m_menu;
        ASSERT_NE(menu, nullptr);
        for (int tag : {CxLayerEnding::kTagBack, CxLayerEnding::kTagShare1, CxLayerEnding::kTagShare2}) {
            engine::Node* button = menu->getChildByTag(tag);
            ASSERT_NE(button, nullptr) << tag;
            expectButtonShown(button, "button " + std::to_string(tag));
        }
        const ccx::CCxStringResource& strings = ccx::CCxStringResource::m_thisGlobal;
        int credits = 0;
        for (engine::Node* child : layer->getChildren()) {
            auto* label = dynamic_cast<engine::Label*>(child);
            if (!label) continue;
            const std::string& text = label->getString();
            if (text != strings.getString("end_congrat") && text != strings.getString("end_thank")) continue;
            ++credits;
            expectWordsShownWhole(label, text);
        }
        EXPECT_EQ(credits, 2);
    }
};

TEST_F(EndingScreensShot, TheTourEndingAtItsMenu) {
    CxLayerEnding* layer = playToTheMenu(CxGameEntity::kGameKindTour);
    shoot("ending_tour");
    expectTheMenuAndTheLastCredits(layer);
}

TEST_F(EndingScreensShot, TheDuraEndingAtItsMenu) {
    CxLayerEnding* layer = playToTheMenu(CxGameEntity::kGameKindDura);
    shoot("ending_dura");
    expectTheMenuAndTheLastCredits(layer);
}

TEST_F(EndingScreensShot, BothEndingsInJapanese) {
    host().setLanguage(engine::LanguageType::JAPANESE);
    for (int kind : {CxGameEntity::kGameKindTour, CxGameEntity::kGameKindDura}) {
        SCOPED_TRACE(kind);
        CxLayerEnding* layer = playToTheMenu(kind);
        shoot(kind == CxGameEntity::kGameKindTour ? "ending_tour_ja" : "ending_dura_ja");
        expectTheMenuAndTheLastCredits(layer);
    }
}

}  // namespace
