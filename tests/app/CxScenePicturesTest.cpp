// A scene's pictures across a scene switch: the scene being left keeps every frame of its atlases
// while it fades out, and what nothing uses any more goes once the new scene has taken over.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ContentPack.h"
#include "app/CxHelper.h"
#include "app/CxScene.h"
#include "engine/Diagnostics.h"
#include "engine/Director.h"
#include "engine/HeadlessHost.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Transition.h"

namespace {

// A scene that loads one atlas of the pack as its own, as the game's scenes do, and shows one of its
// frames.
class PictureScene : public CxScene {
public:
    static PictureScene* create(const char* atlas, const char* shown) {
        auto* scene = new PictureScene();
        if (!scene->initWith(atlas, shown)) {
            delete scene;
            return nullptr;
        }
        scene->autorelease();
        return scene;
    }

    engine::Sprite* m_shown = nullptr;

private:
    bool initWith(const char* atlas, const char* shown) {
        startOwnPictures();
        if (!CxScene::init() || !engine::SpriteFrameCache::getInstance()->addAtlas(atlas)) return false;
        m_shown = engine::Sprite::createWithSpriteFrameName(shown);
        if (!m_shown) return false;
        addChild(m_shown);
        return true;
    }
};

// Faces of the carton atlas, which only the play scene loads; the old scene shows the first and
// turns to the second while it fades out, as a face script does.
constexpr const char* kShownFace = "cface_laugh001.png";
constexpr const char* kNextFace = "cface_laugh002.png";
// A frame of the new scene's atlas that it does not show (yet).
constexpr const char* kUnshownOfNewScene = "gu_loupe_mask.png";

class CxScenePictures : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(apptest::useContentPack({}));
        frames()->removeAllSpriteFrames();
        engine::setDiagnosticHandler([this](const std::string& m) { problems.push_back(m); });
    }
    void TearDown() override {
        engine::setDiagnosticHandler(nullptr);
        engine::Director::getInstance()->reset();
        frames()->removeAllSpriteFrames();
    }
    static engine::SpriteFrameCache* frames() { return engine::SpriteFrameCache::getInstance(); }
    // Whether the cache holds the frame, asked without a report for a missing one.
    bool cached(const char* name) {
        const size_t before = problems.size();
        const bool found = frames()->getSpriteFrameByName(name) != nullptr;
        problems.resize(before);
        return found;
    }

    engine::HeadlessHost host;
    std::vector<std::string> problems;
};

}  // namespace

TEST_F(CxScenePictures, TheOldScenesFramesStayWhileItFadesOutAndGoAfterwards) {
    engine::Director* director = engine::Director::getInstance();
    PictureScene* old = PictureScene::create("game_carton.plist", kShownFace);
    ASSERT_NE(old, nullptr);
    director->runWithScene(old);
    host.step();
    ASSERT_TRUE(cached(kNextFace)) << "a scene run without a transition keeps its own frames";

    PictureScene* next = PictureScene::create("game_ui_01.plist", "gu_btn_pause.png");
    ASSERT_NE(next, nullptr);
    ASSERT_TRUE(CxHelper::replaceScene(next));
    host.step(10);  // a third of the way into the half-second fade
    ASSERT_NE(dynamic_cast<engine::TransitionScene*>(director->getRunningScene()), nullptr);
    EXPECT_TRUE(cached(kNextFace)) << "the fading scene's unshown frames are still there";
    old->m_shown->setSpriteFrame(kNextFace);
    EXPECT_EQ(old->m_shown->getSpriteFrame(), frames()->getSpriteFrameByName(kNextFace));
    EXPECT_TRUE(problems.empty()) << problems.front();

    host.step(30);
    ASSERT_EQ(director->getRunningScene(), next) << "the fade has ended";
    EXPECT_FALSE(cached(kShownFace)) << "the old scene has gone with its sprite";
    EXPECT_FALSE(cached(kNextFace));
    EXPECT_TRUE(cached(kUnshownOfNewScene)) << "the new scene keeps the frames it loaded";
    EXPECT_NE(next->m_shown->getSpriteFrame(), nullptr);
}

TEST_F(CxScenePictures, FramesBothScenesLoadStayThroughTheSwitch) {
    engine::Director* director = engine::Director::getInstance();
    director->runWithScene(PictureScene::create("game_ui_01.plist", "gu_btn_pause.png"));
    host.step();
    PictureScene* next = PictureScene::create("game_ui_01.plist", "gu_icon_left.png");
    ASSERT_NE(next, nullptr);
    ASSERT_TRUE(CxHelper::replaceScene(next));
    host.step(40);
    ASSERT_EQ(director->getRunningScene(), next);
    EXPECT_TRUE(cached("gu_btn_pause.png")) << "loaded again by the new scene, though the old one showed it";
    EXPECT_TRUE(cached(kUnshownOfNewScene));
}
