/*
 * Puts made-up Tour and Dura results into the shared model, builds the result layer from them and
 * steps it to check when its parts move, sound or change their text. The result has to be filled
 * in before build(), because the labels, stars and buttons follow from it. Time is read from
 * `frame`, which runUntil() advances step by step while watcher functions note the first frame on
 * which something happened. A new high score or a Dura stage score shifts the flight of the
 * buttons, and the tests compare those shifts with the plain Tour times.
 */
#include "play/CxLayerVantoResult.h"

#include <functional>

#include "ccx/CCxLabelNumber.h"
#include "ccx/CCxMenuItemSprite.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "tests/play/ScreensTestHost.h"

using engine::Vec2;

namespace {

// Frames are 1/60 s; a time of t seconds ends on frame round(60 t) after the layer was built.
int frameOf(float seconds) {
    // Adding 0.5 before the cast rounds to the nearest frame. Without it, a product a hair below a
    // whole number, as 6.7 s could give just under 402, would lose a frame.
    return static_cast<int>(seconds * 60 + 0.5f);
}

class CxLayerVantoResultTest : public screenstest::ScreensTest {
protected:
    // Starting from an empty Result keeps values of an earlier case out. A score above
    // `prevHighScore` makes a new high score, and a rank above `prevHighRank` makes new stars: 5
    // over 3 gives two.
    void tourResult(unsigned score, unsigned prevHighScore, unsigned rank, unsigned prevHighRank) {
        model().m_gameKind = CxGameEntity::kGameKindTour;
        CxGameEntity::Result& r = model().m_result;
        r = CxGameEntity::Result{};
        r.touchCount = 3;
        r.score = score;
        r.rank = rank;
        r.prevHighScore = prevHighScore;
        r.prevHighRank = prevHighRank;
    }
    // `total` already contains `stageScore`, so 12000 with 2500 means the run stood at 9500 before
    // this stage. The previous rank keeps its default, and with rank 5 all five stars then count
    // as new. In this helper only rank 5 gains an own game.
    void duraResult(unsigned total, unsigned stageScore, unsigned prevHighTotal, unsigned rank) {
        model().m_gameKind = CxGameEntity::kGameKindDura;
        CxGameEntity::Result& r = model().m_result;
        r = CxGameEntity::Result{};
        r.touchCount = 2;
        r.clearStage = 9;
        r.prevHighClearStage = 12;
        r.score = total;
        r.rank = rank;
        r.prevHighScore = prevHighTotal;
        r.stageScore = stageScore;
        r.gainedOwnGame = rank == 5 ? 1 : 0;
    }
    CxLayerVantoResult* build() {
        CxLayerVantoResult* layer = CxLayerVantoResult::create();
        EXPECT_NE(layer, nullptr);
        if (!layer) return nullptr;
        ui.scene->addChild(layer, 4);
        layer->setMenuCallback(recorder());
        layer->setShownCallback([this] { shownAt = frame; });
        return layer;
    }
    // Steps frame by frame up to `last`, calling `watch` after each frame.
    void runUntil(int last, const std::function<void()>& watch = nullptr) {
        // `last` is an absolute frame, not a number of steps: after runUntil(180), runUntil(720)
        // runs 540 more. A target already reached runs nothing.
        while (frame < last) {
            ++frame;  // callbacks during the step see the frame they run on
            ui.step();
            if (watch) watch();
        }
    }
    // The first frame on which `node` is half a unit away from where it was, watched while running.
    // A move eased out steeply shows on the frame its delay ends or on the next one.
    std::function<void()> watchMove(engine::Node* node, int* movedAt) {
        // The starting place is taken when the watcher is made, so it must be made before the move
        // begins. `movedAt` has to start negative and outlive the watcher. Once set it is not
        // overwritten, so a second watcher can carry on with the same variable.
        const Vec2 from = node->getPosition();
        return [this, node, from, movedAt] {
            if (*movedAt < 0 && node->getPosition().distance(from) > 0.5f) *movedAt = frame;
        };
    }
    // The first frame on which the sound had been played `times` times.
    std::function<void()> watchSound(const char* file, int times, int* at) {
        // This compares with the total number of plays of the file, so a test that has already
        // heard the sound must add the earlier count to `times`.
        return [this, file, times, at] {
            if (*at < 0 && plays(file) >= times) *at = frame;
        };
    }
    static std::function<void()> all(std::vector<std::function<void()>> watches) {
        // The list is copied into the returned function, so watchers passed as temporaries stay
        // alive for the whole run.
        return [watches] {
            for (const auto& w : watches) w();
        };
    }
    static std::vector<engine::Sprite*> stars(engine::Node* panel) {
        // Stars are told from the panel's other sprites by their sprite frame. The result keeps
        // the child order, and the star test uses the index as the place from the left.
        engine::SpriteFrame* star = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("gu_res_star.png");
        std::vector<engine::Sprite*> found;
        for (engine::Node* child : panel->getChildren()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child);
            if (sprite && sprite->getSpriteFrame() == star) found.push_back(sprite);
        }
        return found;
    }
    static bool showsText(engine::Node* node, const std::string& text) {
        // This goes depth first through the descendants, not `node` itself, and the whole string
        // must match: "+1" is not found in a label reading "+12".
        for (engine::Node* child : node->getChildren()) {
            auto* label = dynamic_cast<engine::Label*>(child);
            if ((label && label->getString() == text) || showsText(child, text)) return true;
        }
        return false;
    }
    // The first sprite showing the frame anywhere below `node`, or null.
    static engine::Sprite* findFrame(engine::Node* node, const char* frame) {
        engine::SpriteFrame* wanted = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame);
        for (engine::Node* child : node->getChildren()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child);
            if (sprite && sprite->getSpriteFrame() == wanted) return sprite;
            if (engine::Sprite* found = findFrame(child, frame)) return found;
        }
        return nullptr;
    }
    static bool showsFrame(engine::Node* node, const char* frame) { return findFrame(node, frame) != nullptr; }
    Vec2 centre() const { return Vec2(screen().m_activeCX, screen().m_activeCY); }

    // Counts the frames run by runUntil(). build() does not reset it, so a test that builds a
    // second layer sets it back to 0 by hand.
    int frame = 0;
    int shownAt = -1;
};

TEST_F(CxLayerVantoResultTest, ATourResultWithoutANewHighScore) {
    // The score stays below the old best and the rank equals the old one, so neither the new mark
    // nor a dropping star is due. The times found here are the base for the delays in the later
    // tests.
    tourResult(1800, 2000, 3, 3);
    CxLayerVantoResult* layer = build();
    EXPECT_FALSE(layer->m_isNewHighScore);
    engine::Node* next = layer->m_menu->getChildByTag(CxLayerVantoResult::kTagNext);
    int nextMoved = -1;
    runUntil(frameOf(12), watchMove(next, &nextMoved));
    EXPECT_NEAR(nextMoved, frameOf(1.6f), 1) << "the buttons start flying at 1.6 s";
    EXPECT_EQ(shownAt, frameOf(6.7f));
    EXPECT_EQ(layer->m_highScoreLabel->getString(), "2000");
    EXPECT_EQ(layer->m_scoreLabel->getString(), "1800");
    EXPECT_EQ(layer->m_newMark, nullptr);
    EXPECT_EQ(plays("se_01.mp3"), 0);
    EXPECT_EQ(plays("se_46_c.mp3"), 0) << "no new star";
}

TEST_F(CxLayerVantoResultTest, ANewHighScoreDelaysTheButtonsAndTheShownCallback) {
    tourResult(2600, 2000, 3, 3);
    CxLayerVantoResult* layer = build();
    EXPECT_TRUE(layer->m_isNewHighScore);
    engine::Node* next = layer->m_menu->getChildByTag(CxLayerVantoResult::kTagNext);
    int nextMoved = -1;
    int landed = -1;
    // This stops at frame 179, one before the mark is due, so the single step to 180 shows both
    // sides of the boundary.
    runUntil(frameOf(3.0f) - 1, watchMove(next, &nextMoved));
    EXPECT_EQ(layer->m_newMark, nullptr);
    EXPECT_EQ(layer->m_highScoreLabel->getString(), "2000");
    runUntil(frameOf(3.0f));
    ASSERT_NE(layer->m_newMark, nullptr) << "the mark comes when the high score starts counting, at 3 s";
    EXPECT_EQ(layer->m_newMark->getParent(), layer);

    // The new watcher measures from where the button is now. That is still its starting place,
    // since it leaves only around frame 306.
    runUntil(frameOf(12), all({watchMove(next, &nextMoved), watchSound("se_01.mp3", 1, &landed)}));
    EXPECT_EQ(layer->m_highScoreLabel->getString(), "2600");
    EXPECT_EQ(landed, frameOf(3.0f + 1.8f)) << "1 s wait and 0.8 s spin";
    EXPECT_EQ(plays("se_01.mp3"), 1);
    // While it spins, the mark hangs from the layer. On landing it is handed to the high-score
    // panel, so the position below is in the panel's own coordinates.
    EXPECT_EQ(layer->m_newMark->getParent(), layer->m_highScorePanel);
    EXPECT_EQ(layer->m_newMark->getPosition(), Vec2(160, 200));
    EXPECT_NEAR(nextMoved, frameOf(1.6f + 3.5f), 1) << "3.5 s later";
    // That is frame 588 against 402 without a new high score: the callback comes 3.1 s later,
    // while the buttons start 3.5 s later.
    EXPECT_EQ(shownAt, frameOf(9.8f));
}

TEST_F(CxLayerVantoResultTest, OnlyTheNewStarsDropIn) {
    // 3000 stays under 3500, so no high-score delay mixes into the star times. Rank 5 over 3
    // leaves the stars with index 3 and 4 as the new ones.
    tourResult(3000, 3500, 5, 3);
    CxLayerVantoResult* layer = build();
    const std::vector<engine::Sprite*> shown = stars(layer->m_highScorePanel);
    ASSERT_EQ(shown.size(), 5u);
    // The old stars stand in place from the start, at x 180, 240 and 300, with a height that may
    // differ from 200 by up to 8.
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(shown[i]->getScale(), 0.5f) << i;
        EXPECT_EQ(shown[i]->getOpacity(), 255) << i;
        EXPECT_EQ(shown[i]->getNumberOfRunningActions(), 0u) << i;
        EXPECT_NEAR(shown[i]->getPositionX(), 180 + 60 * i, 1e-3f);
        EXPECT_NEAR(shown[i]->getPositionY(), 200, 8.001f);
    }
    // A new star begins unseen, with no width and double height, and both scales settle at 0.5
    // once it has dropped.
    EXPECT_EQ(shown[3]->getOpacity(), 0);
    EXPECT_FLOAT_EQ(shown[3]->getScaleX(), 0);
    EXPECT_FLOAT_EQ(shown[3]->getScaleY(), 2);

    int fourth = -1;
    int fifth = -1;
    // One sound comes with each new star. The two are due on frames 192 and 204, and running on to
    // 360 gives the second star time to settle.
    runUntil(frameOf(6), all({watchSound("se_46_c.mp3", 1, &fourth), watchSound("se_46_c.mp3", 2, &fifth)}));
    EXPECT_EQ(fourth, frameOf(3.2f));
    EXPECT_EQ(fifth, frameOf(3.4f));
    EXPECT_EQ(plays("se_46_c.mp3"), 2);
    for (int i = 3; i < 5; ++i) {
        EXPECT_FLOAT_EQ(shown[i]->getScale(), 0.5f) << i;
        EXPECT_EQ(shown[i]->getOpacity(), 255) << i;
        EXPECT_NEAR(shown[i]->getPositionX(), 180 + 60 * i, 1e-3f);
    }
}

TEST_F(CxLayerVantoResultTest, TheButtonRowsOfTourAndDura) {
    struct Case {
        int gameKind;
        bool retry;
        Vec2 second, next;
        float nextScale;
        const char* secondPicture;
        bool ranking;
    };
    // Tour's row holds three buttons at x -200, -20 and 180. Dura's row leaves out retry and
    // spreads the other two evenly at -150 and 150, with another picture on the second.
    const Case cases[] = {
        {CxGameEntity::kGameKindTour, true, Vec2(-20, -320), Vec2(180, -320), 0.9f, "gu_res_btn_select.png", true},
        {CxGameEntity::kGameKindDura, false, Vec2(-150, -320), Vec2(150, -320), 0.8f, "gu_res_btn_quit.png", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gameKind);
        if (c.gameKind == CxGameEntity::kGameKindTour) {
            tourResult(1000, 1000, 2, 2);
        } else {
            duraResult(5000, 1000, 9000, 2);
        }
        CxLayerVantoResult* layer = build();
        // The first case leaves the counter at 600. Without this reset, runUntil(600) would not
        // step the second layer at all and its buttons would still be off their places.
        frame = 0;
        runUntil(frameOf(10));
        auto* second = ccx::Node_getChild<ccx::CCxMenuItemSprite>(layer->m_menu, CxLayerVantoResult::kTagSecond);
        auto* next = ccx::Node_getChild<ccx::CCxMenuItemSprite>(layer->m_menu, CxLayerVantoResult::kTagNext);
        auto* retry = ccx::Node_getChild<ccx::CCxMenuItemSprite>(layer->m_menu, CxLayerVantoResult::kTagRetry);
        ASSERT_NE(second, nullptr);
        ASSERT_NE(next, nullptr);
        EXPECT_EQ(layer->m_backKeyItem, second);
        EXPECT_TRUE(showsFrame(second, c.secondPicture));
        EXPECT_EQ(second->getPosition(), centre() + c.second);
        EXPECT_EQ(next->getPosition(), centre() + c.next);
        EXPECT_FLOAT_EQ(next->getScale(), c.nextScale);
        ASSERT_EQ(retry != nullptr, c.retry);
        if (retry) {
            EXPECT_EQ(retry->getPosition(), centre() + Vec2(-200, -320));
        }
        EXPECT_EQ(layer->m_menu->getChildByTag(CxLayerVantoResult::kTagTweet)->getPosition(), centre() + Vec2(-260, 150));
        EXPECT_EQ(layer->m_menu->getChildByTag(CxLayerVantoResult::kTagShare)->getPosition(), centre() + Vec2(-260, 50));
        EXPECT_EQ(layer->m_rankingMenu != nullptr, c.ranking);

        // Every button reaches the scene's handler.
        std::vector<int> expected;
        // Tags without a button are skipped, as retry is in Dura, so the expected list grows from
        // the buttons that exist. More games and ranking live in menus of their own and are tapped
        // afterwards.
        for (int tag : {23002, 23003, 23004, 23005, 23006}) {
            if (engine::Node* button = layer->m_menu->getChildByTag(tag)) {
                tapOn(button);
                expected.push_back(tag);
            }
        }
        tapOn(layer->m_moreGameMenu->getChildByTag(CxLayerVantoResult::kTagMoreGame));
        expected.push_back(23007);
        if (layer->m_rankingMenu) {
            tapOn(layer->m_rankingMenu->getChildByTag(CxLayerVantoResult::kTagRanking));
            expected.push_back(23008);
        }
        EXPECT_EQ(pressed, expected);
        pressed.clear();
        layer->removeFromParent();
    }
}

TEST_F(CxLayerVantoResultTest, ADuraResultCountsTheStageScoreIntoTheRun) {
    duraResult(12000, 2500, 20000, 5);
    CxLayerVantoResult* layer = build();
    // The run's score is first shown without this stage: 12000 - 2500 = 9500. The panel that
    // appears later counts down to zero while this label climbs to 12000.
    EXPECT_EQ(layer->m_scoreLabel->getString(), "9500");
    int firstStar = -1;
    int nextMoved = -1;
    engine::Node* next = layer->m_menu->getChildByTag(CxLayerVantoResult::kTagNext);
    runUntil(frameOf(2.5f) + 1, watchSound("se_46_c.mp3", 1, &firstStar));
    EXPECT_TRUE(showsText(layer, "+2500")) << "the stage-score panel came at 2.5 s";
    EXPECT_FALSE(showsText(layer, ccx::CCxStringResource::m_thisGlobal.getString("txt_star5_bonus")));
    runUntil(frameOf(12), all({watchSound("se_46_c.mp3", 1, &firstStar), watchMove(next, &nextMoved)}));
    EXPECT_EQ(layer->m_scoreLabel->getString(), "12000");
    EXPECT_TRUE(showsText(layer, "+0")) << "counted down into the run";
    // The first new star gets the same base time whatever its place: 3.2 s belonged to the fourth
    // star in the Tour test and belongs to the first one here. With the 1.4 s added it falls on
    // frame 276.
    EXPECT_EQ(firstStar, frameOf(1.4f + 3.2f)) << "every star is new, 1.4 s later";
    EXPECT_EQ(plays("se_46_c.mp3"), 5);
    EXPECT_NEAR(nextMoved, frameOf(2.8f + 1.4f + 1.6f), 1);
    // This is the same frame 402 as in a plain Tour result, although the buttons leave around
    // frame 348 here instead of 96.
    EXPECT_EQ(shownAt, frameOf(6.7f));
    EXPECT_TRUE(showsText(layer, "+1")) << "five stars gain an own game";
    EXPECT_TRUE(showsText(layer, ccx::CCxStringResource::m_thisGlobal.getString("txt_star5_bonus")));
    EXPECT_FALSE(showsFrame(layer, "gu_res_txt_new_record.png")) << "9 stages do not beat 12";
}

TEST_F(CxLayerVantoResultTest, ADuraRecordIsMarkedAndBlinksLater) {
    duraResult(12000, 0, 20000, 3);
    // 13 stages beat the previous 12. The value is changed before build(), so that the layer is
    // created with the record.
    model().m_result.clearStage = 13;
    CxLayerVantoResult* layer = build();
    engine::Node* record = findFrame(layer, "gu_res_txt_new_record.png");
    ASSERT_NE(record, nullptr);
    bool hiddenEarly = false;
    // The flag latches: a single hidden frame anywhere in the 432 is enough to fail, not just the
    // state on the last one.
    runUntil(frameOf(7.2f), [&] { hiddenEarly = hiddenEarly || !record->isVisible(); });
    EXPECT_FALSE(hiddenEarly) << "steady for 7.2 s";
    bool blinked = false;
    runUntil(frameOf(9), [&] { blinked = blinked || !record->isVisible(); });
    EXPECT_TRUE(blinked) << "then it blinks";
    // A stage-score panel that has counted down reads "+0", as in the test before. Its absence at
    // 9 s therefore means that no such panel was shown.
    EXPECT_FALSE(showsText(layer, "+0")) << "no stage score, no panel";
    EXPECT_FALSE(showsText(layer, "+1")) << "no own game gained";
}

TEST_F(CxLayerVantoResultTest, TheJinglePlaysOnlyWithMusicOn) {
    for (unsigned music : {1u, 0u}) {
        tourResult(1000, 1000, 1, 1);
        model().m_enabledMusic = music;
        // The play count runs on across both passes, so the second pass must look for one play
        // more than it starts with. With music off that play never comes and `jingle` stays -1.
        const int before = plays("jingle_005.mp3");
        CxLayerVantoResult* layer = build();
        frame = 0;
        int jingle = -1;
        runUntil(frameOf(3), watchSound("jingle_005.mp3", before + 1, &jingle));
        EXPECT_EQ(jingle, music ? frameOf(1.0f) : -1) << music;
        layer->removeFromParent();
    }
}

TEST_F(CxLayerVantoResultTest, BackKeyDoesNothingDuringTheFirstTwoSeconds) {
    tourResult(1000, 1000, 1, 1);
    build();
    // The five rounds together end just short of frame 120. The few steps after the loop carry the
    // layer over the two seconds, and the same key then presses the second button, tag 23003.
    for (int i = 0; i < 5; ++i) {
        pressBack();
        ui.step(22);
    }
    EXPECT_TRUE(pressed.empty());
    ui.step(5);
    pressBack();
    EXPECT_EQ(pressed, std::vector<int>({23003}));
}

}  // namespace
