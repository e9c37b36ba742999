/*
 * Runs the ending scene on a headless host and checks its music, menu layout, share messages and
 * ways back to the title. The fixture plugs a recording bridge into the global platform access, so
 * a tap on a share button ends up as an entry in a vector instead of leaving the process. A test
 * first calls run(), which fills the shared scene and layer pointers, and then showMenu() if it
 * needs buttons; tap() relies on both. Time passes only through ui.step(), so waits are given as
 * frame counts.
 */
#include <string>
#include <vector>

#include "app/CxPlatformAccess.h"
#include "app/CxPlatformBridgeAbstruct.h"
#include "ccx/CCxMenuItemSprite.h"
#include "ending/CxLayerEnding.h"
#include "ending/CxSceneEnding.h"
#include "engine/Director.h"
#include "engine/Menu.h"
#include "engine/Transition.h"
#include "tests/ending/EndingTestHost.h"
#include "title/CxLayerTitleSelect.h"
#include "title/CxSceneTitle.h"

namespace {

// Records the messages handed to the platform.
class SharingBridge : public CxPlatformBridgeAbstruct {
public:
    void requestSendSnsMsg(int kind, const char* text, engine::Image* image) override {
        // A null text is stored as an empty string, because building a std::string from a null
        // pointer is undefined. Of the image only its presence is kept, so the record holds no
        // pointer that could outlive the call.
        posts.push_back({kind, text ? text : "", image != nullptr});
    }
    struct Post {
        int kind;
        std::string text;
        bool withImage;
    };
    std::vector<Post> posts;
};

// The bridge is a member, so it lives exactly as long as one test, and the posts counted in a test
// start from none.
class CxSceneEndingTest : public endingtest::EndingTest {
protected:
    void SetUp() override {
        endingtest::EndingTest::SetUp();
        CxPlatformAccess::m_thisGlobal.m_bridge = &platform;
    }
    void TearDown() override {
        // The global would otherwise keep pointing at a member that is destroyed together with the
        // fixture.
        CxPlatformAccess::m_thisGlobal.m_bridge = nullptr;
        endingtest::EndingTest::TearDown();
    }
    // The ending of `kind`, started and running.
    CxSceneEnding* run(int kind) {
        scene = CxSceneEnding::create();
        // ASSERT macros can't be used in a function that returns a value, so failures are recorded
        // with EXPECT and reported to the caller as null. Callers wrap the call in ASSERT_NE to
        // stop there.
        EXPECT_NE(scene, nullptr);
        if (!scene) return nullptr;
        scene->start(kind);
        engine::Director::getInstance()->replaceScene(scene);
        // One frame lets the director make the replaced scene the running one before the layer is
        // looked up and used.
        ui.step();
        layer = dynamic_cast<CxLayerEnding*>(scene->getChildByTag(CxSceneEnding::kTagLayer));
        EXPECT_NE(layer, nullptr);
        return layer ? scene : nullptr;
    }
    // Shows the final menu at once and lets its buttons arrive.
    ccx::CCxMenuItemSprite* showMenu() {
        // Calling addMenu() directly skips the wait for the script, which would otherwise take
        // more than 90 s of frames. The 0.8 s that follow are 48 frames, enough for the buttons to
        // reach the positions the layout test expects.
        layer->addMenu();
        ui.step(endingtest::frames(0.8));
        return ccx::Node_getChild<ccx::CCxMenuItemSprite>(layer->m_menu, CxLayerEnding::kTagBack);
    }
    void tap(int tag) {
        engine::Node* item = layer->m_menu->getChildByTag(tag);
        ASSERT_NE(item, nullptr);
        const engine::Size size = item->getContentSize();
        // The centre is taken in the item's own space and then converted, so the tap lands on the
        // button whatever its anchor or its parent's position is.
        ui.tap(item->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2)));
    }
    bool wentToTheStageSelect() {
        // 36 frames give the scene change time to finish; before that the running scene need not
        // be the title yet.
        ui.step(endingtest::frames(0.6));
        auto* title = dynamic_cast<CxSceneTitle*>(engine::Director::getInstance()->getRunningScene());
        return title && title->m_currentLayer == title->m_layerSelect;
    }

    SharingBridge platform;
    CxSceneEnding* scene = nullptr;
    CxLayerEnding* layer = nullptr;
};

TEST_F(CxSceneEndingTest, StartAddsTheLayerAndPlaysTheEndingMusicOnceAtFullVolume) {
    ccx::CCxAudioManager& audio = ccx::CCxAudioManager::m_thisGlobal;
    audio.playMusic("tw004.mp3", true);
    // A silent music volume is left behind on purpose: the ending has to bring it back to 1
    // itself, or its music would play unheard.
    audio.setTargetMusicVolume(0, 0.2f, true);  // as the game scene leaves
    ASSERT_NE(run(2), nullptr);
    EXPECT_EQ(scene->m_kind, 2);
    EXPECT_EQ(layer->getLocalZOrder(), 1);
    EXPECT_EQ(layer->getPosition(), engine::Vec2(0, 0));
    EXPECT_EQ(layer->getAnchorPoint(), engine::Vec2(0, 0));
    EXPECT_EQ(layer->m_script, g_composeDura);
    EXPECT_NE(layer->m_keyListener, nullptr) << "enabled";
    EXPECT_EQ(audio.m_musicFile, "nv_sr.mp3");
    EXPECT_FLOAT_EQ(audio.m_fadeMusicVolume, 1);
    // The lookup goes through the null audio device, which shows what was really started: a sound
    // that doesn't loop, although the music before it did.
    const engine::NullAudio::Sound* music = ui.host.getAudio().findSound(audio.m_musicId);
    ASSERT_NE(music, nullptr);
    EXPECT_FALSE(music->loop);
    EXPECT_EQ(music->state, engine::AudioState::Playing);
}

TEST_F(CxSceneEndingTest, TheMenuSlidesInWithTheBackAndTwoShareButtons) {
    ASSERT_NE(run(1), nullptr);
    ccx::CCxMenuItemSprite* back = showMenu();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(layer->m_backKeyItem, back);
    EXPECT_EQ(back->getLocalZOrder(), 0);
    EXPECT_EQ(back->getAnchorPoint(), engine::Vec2(0, 1));
    EXPECT_EQ(back->getPosition(), engine::Vec2(screen().m_screenLeft + 10, screen().m_screenTop - 10));
    // Heights above the centre of the active area, in the order of the tags below: the first share
    // button sits at +160, the second at +40.
    const float rows[] = {160, 40};
    int row = 0;
    for (int tag : {CxLayerEnding::kTagShare1, CxLayerEnding::kTagShare2}) {
        SCOPED_TRACE(tag);
        auto* share = ccx::Node_getChild<ccx::CCxMenuItemSprite>(layer->m_menu, tag);
        ASSERT_NE(share, nullptr);
        EXPECT_EQ(share->getLocalZOrder(), 1);
        EXPECT_EQ(share->getAnchorPoint(), engine::Vec2(1, 0.5f));
        EXPECT_EQ(share->getPosition(), engine::Vec2(screen().m_screenRight - 10, screen().m_activeCY + rows[row++]));
    }
}

TEST_F(CxSceneEndingTest, ShareButtonsPostTheEndingMessageOncePerOneAndAHalfSeconds) {
    ASSERT_NE(run(1), nullptr);
    showMenu();
    tap(CxLayerEnding::kTagShare1);
    ASSERT_EQ(platform.posts.size(), 1u);
    EXPECT_EQ(platform.posts[0].kind, 1);
    EXPECT_EQ(platform.posts[0].text, text("sns_on_ending_world1") + "\n" + text("market_url_short_and"));
    EXPECT_FALSE(platform.posts[0].withImage);
    EXPECT_EQ(plays("se_o28.mp3"), 1);
    EXPECT_TRUE(ccx::CCxAudioManager::m_thisGlobal.m_musicFile.empty()) << "the music stops";

    // No frame passes on purpose between the checks above and this tap, so it falls well inside
    // the 1.5 s hold-off. The 90 frames stepped afterwards are just enough for the same button to
    // post again.
    tap(CxLayerEnding::kTagShare1);
    EXPECT_EQ(platform.posts.size(), 1u) << "a second tap right after does nothing";
    ui.step(endingtest::frames(1.5));
    tap(CxLayerEnding::kTagShare1);
    EXPECT_EQ(platform.posts.size(), 2u);

    // The other button posts right after the first one's tap, so the hold-off belongs to the
    // single button and not to the menu.
    tap(CxLayerEnding::kTagShare2);
    ASSERT_EQ(platform.posts.size(), 3u);
    EXPECT_EQ(platform.posts[2].kind, 0);
    EXPECT_EQ(platform.posts[2].text, text("sns_on_ending_world1") + "\n" + text("market_url_long_and"));
}

TEST_F(CxSceneEndingTest, TheDuraEndingSharesItsOwnMessageAndOtherKindsNone) {
    ASSERT_NE(run(2), nullptr);
    scene->sendSnsMsg(0);
    ASSERT_EQ(platform.posts.size(), 1u);
    EXPECT_EQ(platform.posts[0].text, text("sns_on_ending_dura") + "\n" + text("market_url_long_and"));

    // A second run() replaces scene and layer, but the recorded posts stay. The count must
    // therefore still be 1 after the call below, which shows that kind 3 posted nothing.
    ASSERT_NE(run(3), nullptr);
    EXPECT_EQ(layer->m_script, nullptr);
    scene->sendSnsMsg(0);
    EXPECT_EQ(platform.posts.size(), 1u);
}

TEST_F(CxSceneEndingTest, TheBackKeyWorksOnlyOnceTheMenuIsThere) {
    ASSERT_NE(run(2), nullptr);
    CxGameEntity::m_thisGlobal.m_gameKind = CxGameEntity::kGameKindDura;
    // With no menu yet the key must have no effect. The 36 frames that follow are the same wait
    // that wentToTheStageSelect() uses, so a scene change started by mistake would have shown up
    // by then.
    pressBack();
    ui.step(endingtest::frames(0.6));
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), scene);
    EXPECT_EQ(plays("se_s05.mp3"), 0);

    showMenu();
    pressBack();
    EXPECT_EQ(plays("se_s05.mp3"), 1);
    EXPECT_EQ(CxGameEntity::m_thisGlobal.m_gameKind, CxGameEntity::kGameKindNone) << "the game is over";
    EXPECT_TRUE(wentToTheStageSelect());
}

TEST_F(CxSceneEndingTest, TheBackButtonGoesToTheStageSelect) {
    ASSERT_NE(run(1), nullptr);
    // Set to a running game so that the later check for kGameKindNone proves that the button
    // cleared it; the fixture's reset model could hide a missing change.
    CxGameEntity::m_thisGlobal.m_gameKind = CxGameEntity::kGameKindTour;
    showMenu();
    tap(CxLayerEnding::kTagBack);
    EXPECT_EQ(plays("se_s05.mp3"), 1);
    EXPECT_EQ(CxGameEntity::m_thisGlobal.m_gameKind, CxGameEntity::kGameKindNone);
    EXPECT_TRUE(wentToTheStageSelect());
}

}  // namespace
