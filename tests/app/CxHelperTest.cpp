/*
 * Checks the CxHelper functions against a headless engine: localized file names, scene switches,
 * particle effects, sharing messages and the small nodes the screens are built from. Most tests
 * walk a table of cases and stream the case's name into the failure message. Timed behaviour is
 * driven by stepping frames, where 60 steps make one second. Some tests set global state, such as
 * the string table, the platform bridge or the stage index, and put it back or clear it before
 * they end.
 */
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/CxHelper.h"
#include "app/CxPlatformAccess.h"
#include "app/CxPlatformBridgeAbstruct.h"
#include "app/CxScene.h"
#include "ccx/CCxStringResource.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/ParticleSystemQuad.h"
#include "engine/Sprite.h"
#include "engine/Transition.h"
#include "progress/CxGameEntity.h"
#include "support/SceneTestHost.h"
#include "tests/app/ContentPack.h"

using engine::LanguageType;
using engine::ParticleSystemQuad;
using engine::Vec2;

namespace {

// The suffix goes before the last dot of the last path component. In "dir.v2/readme" the only dot
// belongs to the directory, so the suffix lands at the end, and a backslash separates directories
// just as a slash does. The same host then switches to English, where each name must come back
// unchanged, which also shows that the language is not remembered from the first call.
TEST(CxHelperFileName, JapaneseDevicesReadTheJaVariant) {
    engine::HeadlessHost host;
    struct Case {
        const char* name;
        const char* japanese;
    };
    const Case cases[] = {
        {"string.xml", "string-ja.xml"},
        {"pics/title.plist", "pics/title-ja.plist"},
        {"archive.tar.gz", "archive.tar-ja.gz"},
        {"noext", "noext-ja"},
        {"dir.v2/readme", "dir.v2/readme-ja"},
        {"dir.v2\\readme", "dir.v2\\readme-ja"},
        {"", "-ja"},
    };
    host.setLanguage(LanguageType::JAPANESE);
    EXPECT_TRUE(CxHelper::isJapanese());
    for (const Case& c : cases) EXPECT_EQ(CxHelper::getLocalizedFileName(c.name), c.japanese) << c.name;
    host.setLanguage(LanguageType::ENGLISH);
    EXPECT_FALSE(CxHelper::isJapanese());
    for (const Case& c : cases) EXPECT_EQ(CxHelper::getLocalizedFileName(c.name), c.name) << c.name;
}

// A scene that counts the notice the scene switches send before they take it away.
class CountingScene : public CxScene {
public:
    // The scene is handed to the autorelease pool, so a caller that needs it beyond the current
    // frame has to retain it.
    static CountingScene* create() {
        auto* scene = new CountingScene();
        scene->init();
        scene->autorelease();
        return scene;
    }
    void onExitTransitionPreStart() override { ++notices; }
    int notices = 0;
};

// Each case gets a fresh host, so the second switch does not start from the scene the first one
// left running.
TEST(CxHelperSceneSwitch, NotifiesTheRunningSceneAndRunsTheTransition) {
    struct Case {
        const char* what;
        bool (*sw)(CxScene*);
        float duration;
        bool fade;
    };
    const Case cases[] = {
        {"replaceScene", &CxHelper::replaceScene, 0.5f, true},
        {"replaceNextStage", &CxHelper::replaceNextStage, 0.7f, false},
    };
    for (const Case& c : cases) {
        engine::HeadlessHost host;
        engine::Director* director = engine::Director::getInstance();
        CountingScene* first = CountingScene::create();
        // The switch takes this scene away from the director; the extra reference keeps its
        // counter readable until the release at the end of the loop.
        first->retain();
        director->runWithScene(first);
        host.step();

        // A null scene must be refused before anything is sent, so the running scene sees no
        // notice.
        EXPECT_FALSE(c.sw(nullptr)) << c.what;
        EXPECT_EQ(first->notices, 0) << c.what;

        CxScene* next = CxScene::create();
        EXPECT_TRUE(c.sw(next)) << c.what;
        EXPECT_EQ(first->notices, 1) << c.what;
        // The notice arrives during the call itself, but the transition is looked up as the
        // running scene only after a frame.
        host.step();
        auto* transition = dynamic_cast<engine::TransitionScene*>(director->getRunningScene());
        ASSERT_NE(transition, nullptr) << c.what;
        EXPECT_EQ(transition->getInScene(), next) << c.what;
        EXPECT_FLOAT_EQ(transition->getDuration(), c.duration) << c.what;
        EXPECT_EQ(dynamic_cast<engine::TransitionFade*>(transition) != nullptr, c.fade) << c.what;
        // The longer transition lasts 0.7 s, or 42 frames, so 50 frames are enough for both cases
        // to finish and leave the new scene running by itself.
        host.step(50);
        EXPECT_EQ(director->getRunningScene(), next) << c.what;
        first->release();
    }
}

TEST(CxHelperParticles, HitSmokeGrowsWithTheSpeedUpToThirty) {
    engine::HeadlessHost host;
    // With an empty atlas list this only sets the search path, which the particle pictures are
    // looked up on. It still fails when the content directory is not set.
    ASSERT_TRUE(apptest::useContentPack({}));
    struct Case {
        float speed;
        int minCount, maxCount;
        float life, particleSpeed, startSize;
    };
    // Particle speed is 8 times the hit speed and start size is 30 plus 0.6 times it: a hit at 12
    // gives 96 and 30 + 7.2 = 37.2. A hit at 100 must give the same numbers as one at 30.
    const Case cases[] = {
        {100, 7, 9, 1.0f, 240, 48},  // capped: as 30
        {30, 7, 9, 1.0f, 240, 48},
        {12, 3, 5, 0.75f, 96, 37.2f},
        {4, 2, 4, 0.5f, 32, 32.4f},
        {1.2f, 2, 4, 0.5f, 9.6f, 30.72f},
    };
    for (const Case& c : cases) {
        int seen[11] = {};
        // The particle count is random within three values, so one sample proves little. If the
        // three are equally likely, 40 draws miss a given one about once in ten million runs,
        // which keeps the check after the loop stable.
        for (int i = 0; i < 40; ++i) {
            ParticleSystemQuad* p = CxHelper::createParticleOnHitCarton(c.speed);
            ASSERT_NE(p, nullptr);
            const int n = p->getTotalParticles();
            // These two bounds must be fatal: they keep the index into the 11 entries of seen
            // within range.
            ASSERT_GE(n, c.minCount) << c.speed;
            ASSERT_LE(n, c.maxCount) << c.speed;
            ++seen[n];
            // The rate is the count divided by the 0.05 s the burst lasts, so 8 particles need 160
            // a second to be all out in time.
            EXPECT_FLOAT_EQ(p->getEmissionRate(), n / 0.05f);
            EXPECT_FLOAT_EQ(p->getLife(), c.life) << c.speed;
            EXPECT_FLOAT_EQ(p->getSpeed(), c.particleSpeed) << c.speed;
            EXPECT_FLOAT_EQ(p->getSpeedVar(), c.particleSpeed * 0.4f) << c.speed;
            EXPECT_FLOAT_EQ(p->getStartSize(), c.startSize) << c.speed;
            EXPECT_FLOAT_EQ(p->getStartSizeVar(), c.startSize * 0.2f) << c.speed;
            EXPECT_FLOAT_EQ(p->getDuration(), 0.05f);
            EXPECT_NE(p->getTexture(), nullptr);
        }
        for (int n = c.minCount; n <= c.maxCount; ++n) EXPECT_GT(seen[n], 0) << c.speed << " count " << n;
    }
}

TEST(CxHelperParticles, BurstsEmitEverythingAtOnceAndRemoveThemselves) {
    testsupport::SceneTestHost ui;
    ASSERT_TRUE(apptest::useContentPack({}));
    struct Case {
        const char* what;
        ParticleSystemQuad* (*make)();
        ParticleSystemQuad::Mode mode;
        int total;
        float duration;
        float emissionRate;
        int framesToFinish;  // longest life plus the emission, in frames
        bool allAliveAtOnce;  // every particle out in the first frame, none dead yet
    };
    // Emission rate is total over duration: 6 / 0.01 = 600 and 40 / 0.01 = 4000. The smoke spreads
    // its 70 particles over 0.15 s, about 9 frames, so it cannot have them all alive after the
    // first two.
    const Case cases[] = {
        {"grab", &CxHelper::createParticleOnGrabCarton, ParticleSystemQuad::Mode::Gravity, 6, 0.01f, 600, 34, true},
        {"result smoke", &CxHelper::createParticleOnResultSmoke, ParticleSystemQuad::Mode::Radius, 70, 0.15f,
         466.66666f, 130, false},
        {"result star", &CxHelper::createParticleOnResultStar, ParticleSystemQuad::Mode::Gravity, 40, 0.01f, 4000, 34, true},
    };
    for (const Case& c : cases) {
        ParticleSystemQuad* p = c.make();
        ASSERT_NE(p, nullptr) << c.what;
        EXPECT_EQ(p->getEmitterMode(), c.mode) << c.what;
        EXPECT_EQ(p->getTotalParticles(), c.total) << c.what;
        EXPECT_FLOAT_EQ(p->getDuration(), c.duration) << c.what;
        EXPECT_FLOAT_EQ(p->getEmissionRate(), c.emissionRate) << c.what;
        EXPECT_FALSE(p->isBlendAdditive()) << c.what;
        EXPECT_NE(p->getTexture(), nullptr) << c.what;

        // The effect takes itself out of the scene when it ends, which drops the scene's
        // reference. This one keeps the pointer valid for the parent check below.
        p->retain();
        ui.scene->addChild(p);
        ui.step(2);
        if (c.allAliveAtOnce) {
            EXPECT_EQ(static_cast<int>(p->getParticleCount()), c.total) << c.what;
        }
        EXPECT_GT(p->getParticleCount(), 0u) << c.what;
        // These frames come on top of the two already run, and by their end the last particle must
        // have died and the node must have left its parent.
        ui.step(c.framesToFinish);
        EXPECT_EQ(p->getParent(), nullptr) << c.what << ": removed when finished";
        p->release();
    }
}

// Records what the game hands to the platform.
class RecordingBridge : public CxPlatformBridgeAbstruct {
public:
    // Null is recorded as "<null>" because a std::string cannot be built from a null pointer, and
    // because the test must tell a null text from an empty one. Both occur below.
    void requestSendSnsMsg(int kind, const char* text, engine::Image*) override {
        kinds.push_back(kind);
        texts.push_back(text ? std::string(text) : std::string("<null>"));
    }
    std::vector<int> kinds;
    std::vector<std::string> texts;
};

// The string table and the bridge pointer are global, so the test clears the table before and
// after use and resets the pointer before its local bridge goes out of scope.
TEST(CxHelperSharing, BuildsTheMessageForEachTarget) {
    ccx::CCxStringResource& strings = ccx::CCxStringResource::m_thisGlobal;
    strings.m_strings.clear();
    CxHelper::sendSnsMsg(0, "no bridge", nullptr);  // nothing to hand it to: nothing happens

    strings.m_strings["market_url_short_and"] = engine::Value("S");
    strings.m_strings["market_url_long_and"] = engine::Value("L");
    RecordingBridge bridge;
    CxPlatformAccess::m_thisGlobal.m_bridge = &bridge;
    CxHelper::sendSnsMsg(0, "hi", nullptr);
    CxHelper::sendSnsMsg(1, "hi", nullptr);
    CxHelper::sendSnsMsg(2, "hi", nullptr);
    CxHelper::sendSnsMsg(3, "hi", nullptr);
    CxHelper::sendSnsMsg(7, "hi", nullptr);
    CxHelper::sendSnsMsg(1, nullptr, nullptr);
    strings.m_strings.clear();
    CxHelper::sendSnsMsg(0, "hi", nullptr);  // a missing link is empty
    CxPlatformAccess::m_thisGlobal.m_bridge = nullptr;

    EXPECT_EQ(bridge.kinds, (std::vector<int>{0, 1, 2, 3, 7, 1, 0}));
    // In call order: kinds 0 and 3 add the long link on a new line, kind 1 adds the short one, and
    // kind 2 sends the long link without the message. The unknown kind 7 still reaches the bridge,
    // with an empty text. A null message stays null and gets no link. The last entry was sent
    // after the table was cleared, so only the line break follows "hi".
    EXPECT_EQ(bridge.texts,
              (std::vector<std::string>{"hi\nL", "hi\nS", "L", "hi\nL", "", "<null>", "hi\n"}));
}

// Gives each test a running scene and the atlases that the helper nodes take their pictures from.
// The scene host is a member, so it exists before SetUp loads the atlases. A fatal failure in
// SetUp skips the test body.
class CxHelperNodes : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(apptest::useContentPack({"common.plist", "game_ui_02.plist", "game_ui_txt.plist"}));
    }
    testsupport::SceneTestHost ui;
};

TEST_F(CxHelperNodes, StageLabelShowsTheCurrentStageNumber) {
    const unsigned saved = CxGameEntity::m_thisGlobal.m_stageIndex;
    // The index counts from 0 and the label from 1, so 41 must show as "42".
    CxGameEntity::m_thisGlobal.m_stageIndex = 41;
    // The number's tilt is random. Fixed seeds try twenty tilts against the range of -10 up to 10
    // and make a failure repeatable.
    for (long seed = 1; seed <= 20; ++seed) {
        srand48(seed);
        engine::Sprite* caption = CxHelper::createStageLabel();
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->getAnchorPoint(), Vec2(0, 0));
        EXPECT_EQ(caption->getColor(), engine::Color3B::BLACK);
        ASSERT_EQ(caption->getChildrenCount(), 1u);
        auto* number = dynamic_cast<engine::Label*>(caption->getChildren()[0]);
        ASSERT_NE(number, nullptr);
        EXPECT_EQ(number->getString(), "42");
        EXPECT_EQ(number->getPosition(), Vec2(240, -8));
        EXPECT_FLOAT_EQ(number->getScale(), 1.40625f);
        EXPECT_GE(number->getRotation(), -10.0f);
        EXPECT_LT(number->getRotation(), 10.0f);
        EXPECT_EQ(number->getColor(), engine::Color3B::BLACK);
    }
    CxGameEntity::m_thisGlobal.m_stageIndex = saved;
}

// The number is anchored at its right edge, so it ends at the given x of 300 however many digits
// it has. The unit is placed 10 further right, at 310, with a random tilt from 0 up to 30 degrees.
// With a null unit the caption has the number as its only child.
TEST_F(CxHelperNodes, ValueLabelPutsTheUnitAfterTheNumber) {
    const engine::Color3B colour(200, 10, 10);
    engine::Sprite* plain = CxHelper::createValueLabel("gu_res_new.png", 1234, nullptr, colour, 300);
    ASSERT_NE(plain, nullptr);
    ASSERT_EQ(plain->getChildrenCount(), 1u);
    auto* value = dynamic_cast<engine::Label*>(plain->getChildren()[0]);
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->getString(), "1234");
    EXPECT_EQ(value->getPosition(), Vec2(300, 0));
    EXPECT_EQ(value->getAnchorPoint(), Vec2(1, 0));
    EXPECT_EQ(value->getColor(), colour);
    EXPECT_EQ(plain->getColor(), colour);

    engine::Sprite* withUnit = CxHelper::createValueLabel("gu_res_new.png", -5, "pts", colour, 300);
    ASSERT_NE(withUnit, nullptr);
    ASSERT_EQ(withUnit->getChildrenCount(), 2u);
    auto* unit = dynamic_cast<engine::Label*>(withUnit->getChildren()[1]);
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->getString(), "pts");
    EXPECT_EQ(unit->getPosition(), Vec2(310, 0));
    EXPECT_GE(unit->getRotation(), 0.0f);
    EXPECT_LT(unit->getRotation(), 30.0f);

    // Without its caption's picture the number still shows, on an empty stand-in.
    engine::Sprite* uncaptioned = CxHelper::createValueLabel("no_such_frame.png", 1, nullptr, colour, 0);
    ASSERT_NE(uncaptioned, nullptr);
    EXPECT_EQ(uncaptioned->getContentSize(), engine::Size(0, 0));
    ASSERT_EQ(uncaptioned->getChildrenCount(), 1u);
    auto* number = dynamic_cast<engine::Label*>(uncaptioned->getChildren()[0]);
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->getString(), "1");
}

// The badge starts invisible at 15 times its size with a random tilt, and holds that through the
// 0.5 s delay, which is 30 frames. It is still shrinking at frame 70 and has settled by frame 80,
// when the callback has run.
TEST_F(CxHelperNodes, NewBadgeSpinsInAfterItsDelayThenReports) {
    int done = 0;
    engine::Sprite* badge = CxHelper::createNewSprite(0.5f, Vec2(100, 200), [&done] { ++done; });
    ASSERT_NE(badge, nullptr);
    const float startRotation = badge->getRotation();
    EXPECT_GE(startRotation, -50.0f);
    EXPECT_LT(startRotation, 50.0f);
    EXPECT_FLOAT_EQ(badge->getScale(), 15.0f);
    EXPECT_EQ(badge->getOpacity(), 0);
    ui.scene->addChild(badge);

    ui.step(30);  // the delay
    EXPECT_FLOAT_EQ(badge->getScale(), 15.0f);
    ui.step(40);
    EXPECT_EQ(done, 0);
    EXPECT_LT(badge->getScale(), 15.0f);
    ui.step(10);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(badge->getPosition(), Vec2(100, 200));
    EXPECT_FLOAT_EQ(badge->getScale(), 1.0f);
    EXPECT_EQ(badge->getOpacity(), 255);
    // 720 degrees are two full turns, so the badge comes to rest at the tilt it started with. The
    // comparison is against the recorded start because that tilt is random.
    EXPECT_NEAR(badge->getRotation(), startRotation + 720, 1e-3);
    // Another half second shows that the callback does not fire again.
    ui.step(30);
    EXPECT_EQ(done, 1);
}

TEST_F(CxHelperNodes, CoverLayerBlocksTouchesForItsDuration) {
    // Counts the touches that get past everything above it, so 0 means the cover swallowed the
    // tap.
    int* below = ui.addCatchAllBelow();
    EXPECT_EQ(CxHelper::showCoverLayer(nullptr, 0, 1.0f), nullptr);
    engine::Layer* cover = CxHelper::showCoverLayer(ui.scene, 7, 1.0f);
    ASSERT_NE(cover, nullptr);
    // The cover removes itself when its time is up; without this reference the parent check after
    // that could read a destroyed layer.
    cover->retain();
    EXPECT_EQ(cover->getParent(), ui.scene);
    EXPECT_EQ(cover->getLocalZOrder(), 7);
    ui.tap(Vec2(320, 500));
    EXPECT_EQ(*below, 0);
    // 60 frames use up the 1 s duration, after which the same tap must reach the layer below.
    ui.step(60);
    EXPECT_EQ(cover->getParent(), nullptr);
    cover->release();
    ui.tap(Vec2(320, 500));
    EXPECT_EQ(*below, 1);
}

TEST_F(CxHelperNodes, BackPanelHoldsPanelAndText) {
    engine::Node* panel = CxHelper::createBackPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getContentSize(), engine::Size(580, 342));
    EXPECT_EQ(panel->getAnchorPoint(), Vec2(0.5f, 0.5f));
    ASSERT_EQ(panel->getChildrenCount(), 2u);
    const engine::Node* back = panel->getChildren()[0];
    EXPECT_EQ(back->getLocalZOrder(), 0);
    // Content size does not include the node's own scale, so the width on screen is the product of
    // the two. It has to fill the 580 of the panel.
    EXPECT_NEAR(back->getContentSize().width * back->getScale(), 580, 1e-3);
    EXPECT_EQ(panel->getChildren()[1]->getLocalZOrder(), 1);
}

}  // namespace
