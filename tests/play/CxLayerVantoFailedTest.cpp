/*
 * Drives the layer shown after a failed stage: prepare puts the progress model into one of several
 * situations, build creates the layer and has its button presses recorded in `pressed`, and the
 * tests then advance frames and inspect the node tree, the recorded tags and the sound counts. The
 * model is prepared before the layer is built, because the layer's buttons and texts follow from
 * it. Time is counted in frames at 60 a second, so 132 frames are 2.2 s. Tests that loop over
 * cases remove each layer before building the next.
 */
#include <vector>
#include "play/CxLayerVantoFailed.h"

#include <map>

#include "ccx/CCxMenuItemSprite.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "tests/play/ScreensTestHost.h"

using engine::Vec2;

namespace {

// The situations cover the conditions that change the button row: the game kind, the failure
// count, whether a next stage exists and is unlocked, and whether an own game is left.
enum class Situation { Tour, TourThirdFailure, TourWithPass, TourLastStage, TourNextLocked, Dura, DuraGameOver };

class CxLayerVantoFailedTest : public screenstest::ScreensTest {
protected:
    // The progress model as the game scene leaves it when it shows the layer.
    void prepare(Situation situation) {
        // The stage index and the unlock flag are set afresh on each call, so the 146 of
        // TourLastStage and the 0 of TourNextLocked do not leak into the next case of a loop.
        CxGameEntity& m = model();
        m.m_stageIndex = 20;
        m.m_stagePlays[21].unlock = 1;
        switch (situation) {
            case Situation::Tour:
                m.m_gameKind = CxGameEntity::kGameKindTour;
                m.m_failedCount = 1;
                break;
            case Situation::TourThirdFailure:
                m.m_gameKind = CxGameEntity::kGameKindTour;
                // Three failures are the last count without the third button in the row; the
                // fourth brings it, if the next stage is open.
                m.m_failedCount = 3;
                break;
            case Situation::TourWithPass:
                m.m_gameKind = CxGameEntity::kGameKindTour;
                m.m_failedCount = 4;
                break;
            case Situation::TourLastStage:
                m.m_gameKind = CxGameEntity::kGameKindTour;
                m.m_failedCount = 4;
                // The failure count is the same as in TourWithPass, so only the stage index can
                // take the extra button away.
                m.m_stageIndex = 146;
                break;
            case Situation::TourNextLocked:
                m.m_gameKind = CxGameEntity::kGameKindTour;
                m.m_failedCount = 4;
                m.m_stagePlays[21].unlock = 0;
                break;
            case Situation::Dura:
                m.m_gameKind = CxGameEntity::kGameKindDura;
                // Six failures would be enough for the extra button in a tour; here they show that
                // the Dura kind does not offer it.
                m.m_failedCount = 6;
                m.m_duraPlay.curLeftOwnGame = 1;
                break;
            case Situation::DuraGameOver:
                m.m_gameKind = CxGameEntity::kGameKindDura;
                m.m_failedCount = 6;
                m.m_duraPlay.curLeftOwnGame = 0;
                m.m_duraPlay.curClearStage = 20;
                m.m_duraPlay.curTotalScore = 123456;
                m.m_duraPlay.highClearStage = 20;
                // The best values equal those from before the run, so this situation by itself
                // sets no record. The record test overrides these four fields after calling
                // prepare.
                m.m_duraPlay.preHighClearStage = 20;
                m.m_duraPlay.highTotalScore = 200000;
                m.m_duraPlay.preHighTotalScore = 200000;
                break;
        }
    }
    CxLayerVantoFailed* build() {
        CxLayerVantoFailed* layer = CxLayerVantoFailed::create();
        // ASSERT_NE works only in functions returning void, so the failure is recorded here and
        // null goes back to the caller.
        EXPECT_NE(layer, nullptr);
        if (!layer) return nullptr;
        ui.scene->addChild(layer, 4);
        layer->setMenuCallback(recorder());
        return layer;
    }
    // The buttons of the menu by tag, with their positions once they have landed.
    std::map<int, Vec2> landedButtons(CxLayerVantoFailed* layer) {
        // Three seconds are enough for the buttons to reach their places; read earlier, the
        // positions would be those of a running movement.
        ui.step(180);
        std::map<int, Vec2> found;
        for (engine::Node* child : layer->m_menu->getChildren()) {
            // Offsets are taken from the centre of the active area, so the expected values hold
            // for any screen size. Two children with the same tag would collapse into one entry
            // and show up as a wrong count.
            found[child->getTag()] = child->getPosition() - Vec2(screen().m_activeCX, screen().m_activeCY);
        }
        return found;
    }
    // Whether a sprite showing the frame is anywhere below `node`.
    static bool shows(engine::Node* node, const char* frame) {
        // Frames are compared by pointer, and visibility and opacity are not looked at: a match
        // means the sprite is in the tree, not that it can be seen.
        engine::SpriteFrame* wanted = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame);
        for (engine::Node* child : node->getChildren()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child);
            if ((sprite && sprite->getSpriteFrame() == wanted) || shows(child, frame)) return true;
        }
        return false;
    }
    // Appends to the list without clearing it, parents before their children.
    static void collectLabels(engine::Node* node, std::vector<engine::Label*>& found) {
        for (engine::Node* child : node->getChildren()) {
            if (auto* label = dynamic_cast<engine::Label*>(child)) found.push_back(label);
            collectLabels(child, found);
        }
    }
    static bool showsText(engine::Node* node, const std::string& text) {
        for (engine::Node* child : node->getChildren()) {
            auto* label = dynamic_cast<engine::Label*>(child);
            // The whole string has to match, so a label that merely contains the text does not
            // count.
            if ((label && label->getString() == text) || showsText(child, text)) return true;
        }
        return false;
    }
};

TEST_F(CxLayerVantoFailedTest, EachSituationHasItsRowOfButtons) {
    // This button sits 120 units in from the top and right edges of the active area, expressed
    // here as an offset from its centre like the others.
    const Vec2 moreGame(screen().m_activeRight - 120 - screen().m_activeCX,
                        screen().m_activeTop - 120 - screen().m_activeCY);
    struct Case {
        Situation situation;
        const char* name;
        std::map<int, Vec2> buttons;
        const char* selectPicture;
    };
    const Case cases[] = {
        {Situation::Tour, "tour", {{24002, Vec2(-150, -250)}, {24003, Vec2(150, -250)}, {24006, moreGame}},
         "gu_res_btn_select.png"},
        {Situation::TourThirdFailure, "third failure",
         {{24002, Vec2(-150, -250)}, {24003, Vec2(150, -250)}, {24006, moreGame}}, "gu_res_btn_select.png"},
        {Situation::TourWithPass, "fourth failure, next unlocked",
         {{24002, Vec2(-180, -250)}, {24003, Vec2(0, -250)}, {24004, Vec2(180, -250)}, {24006, moreGame}},
         "gu_res_btn_select.png"},
        {Situation::TourLastStage, "fourth failure on the last stage",
         {{24002, Vec2(-150, -250)}, {24003, Vec2(150, -250)}, {24006, moreGame}}, "gu_res_btn_select.png"},
        {Situation::TourNextLocked, "fourth failure, next locked",
         {{24002, Vec2(-150, -250)}, {24003, Vec2(150, -250)}, {24006, moreGame}}, "gu_res_btn_select.png"},
        {Situation::Dura, "Dura with an own game left", {{24002, Vec2(-150, -250)}, {24003, Vec2(150, -250)}},
         "gu_res_btn_quit.png"},
        {Situation::DuraGameOver, "Dura game over", {{24002, Vec2(0, -250)}, {24006, moreGame}},
         "gu_res_btn_quit.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prepare(c.situation);
        CxLayerVantoFailed* layer = build();
        ASSERT_NE(layer, nullptr);
        auto* select = ccx::Node_getChild<ccx::CCxMenuItemSprite>(layer->m_menu, CxLayerVantoFailed::kTagSelect);
        ASSERT_NE(select, nullptr);
        // The Back key is tied to the select button in each situation, including game over, where
        // it is the only button left in the row.
        EXPECT_EQ(layer->m_backKeyItem, select);
        EXPECT_TRUE(shows(select, c.selectPicture));
        EXPECT_FLOAT_EQ(select->getScale(), 0.8f);

        const std::map<int, Vec2> buttons = landedButtons(layer);
        // The sizes are compared first, because the loop below looks only for expected tags and
        // would miss a surplus button.
        ASSERT_EQ(buttons.size(), c.buttons.size());
        for (const auto& [tag, offset] : c.buttons) {
            // Checked with ASSERT because at() would throw on a missing tag.
            ASSERT_EQ(buttons.count(tag), 1u) << tag;
            EXPECT_NEAR(buttons.at(tag).x, offset.x, 1e-3f) << tag;
            EXPECT_NEAR(buttons.at(tag).y, offset.y, 1e-3f) << tag;
        }
        // The map yields tags in ascending order, so the taps and the expected list agree: 24002,
        // 24003, 24004, 24006 for the full row. The menu has to keep taking presses after the
        // first one.
        for (const auto& [tag, offset] : c.buttons) tapOn(layer->m_menu->getChildByTag(tag));
        std::vector<int> expected;
        for (const auto& [tag, offset] : c.buttons) expected.push_back(tag);
        EXPECT_EQ(pressed, expected);
        pressed.clear();
        layer->removeFromParent();
    }
}

TEST_F(CxLayerVantoFailedTest, GameOverShowsTheRunAndSoundsAfterThePanelSettles) {
    prepare(Situation::DuraGameOver);
    CxLayerVantoFailed* layer = build();
    EXPECT_TRUE(shows(layer, "gu_res_txt_gameover.png"));
    EXPECT_FALSE(shows(layer, "gu_res_txt_failed.png"));
    const ccx::CCxStringResource& strings = ccx::CCxStringResource::m_thisGlobal;
    // With an empty resource string the comparisons below could pass on a label that lacks its
    // words.
    ASSERT_FALSE(strings.getString("txt_record").empty());
    EXPECT_TRUE(showsText(layer, strings.getString("txt_record") + " 20 " + strings.getString("txt_stage")));
    EXPECT_TRUE(showsText(layer, strings.getString("txt_score") + " 123456"));

    // The sound is due at (1 + 1.2) x 60 = 132 frames, so one frame earlier it must not have
    // played yet.
    ui.step(131);
    EXPECT_EQ(plays("st010b.mp3"), 0);
    ui.step(1);
    EXPECT_EQ(plays("st010b.mp3"), 1) << "after the 1 s fall and 1.2 s";
    // Five more seconds show that the sound is not repeated and that no record mark arrives late.
    ui.step(300);
    EXPECT_EQ(plays("st010b.mp3"), 1);
    EXPECT_EQ(plays("se_01.mp3"), 0) << "no record, no mark";
    EXPECT_FALSE(shows(layer, "gu_res_new.png"));
}

// The game-over lines keep to the paper of their panel: drawn at full size while they fit, shrunk
// when a long run makes them wider.
TEST_F(CxLayerVantoFailedTest, GameOverLinesFitThePanelsPaper) {
    struct Case {
        unsigned clearStage;
        unsigned score;
        bool fullSize;
    };
    for (const Case& c : {Case{3, 950, true}, Case{147, 98765432, false}}) {
        SCOPED_TRACE(c.clearStage);
        prepare(Situation::DuraGameOver);
        model().m_duraPlay.curClearStage = c.clearStage;
        model().m_duraPlay.curTotalScore = c.score;
        CxLayerVantoFailed* layer = build();
        const ccx::CCxStringResource& strings = ccx::CCxStringResource::m_thisGlobal;
        std::vector<engine::Label*> labels, lines;
        collectLabels(layer, labels);
        for (engine::Label* label : labels) {
            const std::string& text = label->getString();
            // rfind with position 0 can match only at the start of the text, which makes it a
            // prefix test.
            if (text.rfind(strings.getString("txt_record"), 0) == 0 || text.rfind(strings.getString("txt_score"), 0) == 0) {
                lines.push_back(label);
            }
        }
        ASSERT_EQ(lines.size(), 2u);
        bool allFullSize = true;
        for (engine::Label* line : lines) {
            // The content size is unscaled, so the drawn width is width times scale; the 0.01
            // absorbs float rounding.
            EXPECT_LE(line->getContentSize().width * line->getScale(), CxLayerVantoFailed::kRecordLineWidth + 0.01f)
                << line->getString();
            allFullSize = allFullSize && line->getScale() == 1.0f;
        }
        // One shrunk line is enough to make this false, so the long case does not demand that both
        // lines shrink.
        EXPECT_EQ(allFullSize, c.fullSize);
        layer->removeFromParent();
    }
}

TEST_F(CxLayerVantoFailedTest, PlainFailuresShowNoGameOverTexts) {
    // Dura with an own game left counts as a plain failure; only running out of games leads to the
    // game-over texts.
    for (Situation s : {Situation::Tour, Situation::Dura}) {
        prepare(s);
        CxLayerVantoFailed* layer = build();
        EXPECT_TRUE(shows(layer, "gu_res_txt_failed.png"));
        EXPECT_TRUE(shows(layer, "gu_res_txt_dropped.png"));
        EXPECT_FALSE(shows(layer, "gu_res_txt_gameover.png"));
        // 300 frames go well past the 132 at which the game-over sound would have played.
        ui.step(300);
        EXPECT_EQ(plays("st010b.mp3"), 0);
        layer->removeFromParent();
    }
}

TEST_F(CxLayerVantoFailedTest, ANewDuraRecordGetsTheMark) {
    struct Case {
        unsigned highClear, preHighClear, highScore, preHighScore;
        bool mark;
    };
    const Case cases[] = {
        {21, 20, 100, 100, true},   // more stages than the best before the run
        {20, 20, 101, 100, true},   // a better total score
        {20, 20, 100, 100, false},  // neither
    };
    for (const Case& c : cases) {
        prepare(Situation::DuraGameOver);
        model().m_duraPlay.highClearStage = c.highClear;
        model().m_duraPlay.preHighClearStage = c.preHighClear;
        model().m_duraPlay.highTotalScore = c.highScore;
        model().m_duraPlay.preHighTotalScore = c.preHighScore;
        // The play count runs on across the cases, so each case measures its own increase.
        const int landedBefore = plays("se_01.mp3");
        CxLayerVantoFailed* layer = build();
        // 107 frames are one short of 1.8 s, or 108 frames, when the mark may first appear.
        ui.step(107);
        EXPECT_FALSE(shows(layer, "gu_res_new.png"));
        ui.step(1);  // panel B lands at 1.8 s; the mark waits 1 s and spins in for 0.8 s
        EXPECT_EQ(shows(layer, "gu_res_new.png"), c.mark);
        // The wait of 1 s and the spin of 0.8 s take another 108 frames; the sound belongs to the
        // last of them, frame 216.
        ui.step(107);
        EXPECT_EQ(plays("se_01.mp3") - landedBefore, 0);
        ui.step(1);
        EXPECT_EQ(plays("se_01.mp3") - landedBefore, c.mark ? 1 : 0);
        layer->removeFromParent();
    }
}

TEST_F(CxLayerVantoFailedTest, BackKeyWaitsForTheDarkeningThenSelects) {
    prepare(Situation::Tour);
    CxLayerVantoFailed* layer = build();
    int shown = 0;
    layer->setShownCallback([&shown] { ++shown; });
    // The frame counts work out with pressBack taking one frame itself: 5 x (1 + 22) = 115, about
    // 1.9 s.
    for (int i = 0; i < 5; ++i) {
        pressBack();
        ui.step(22);
    }
    EXPECT_TRUE(pressed.empty()) << "1.9 s: the background still darkens";
    EXPECT_LT(layer->m_backColor->getOpacity(), 128);
    // Frame 120, or 2.0 s, is where the background reaches its final opacity of 128 and the Back
    // key starts to work.
    ui.step(5);
    EXPECT_EQ(layer->m_backColor->getOpacity(), 128);
    pressBack();
    // A single entry shows that the five early presses were dropped, not queued up for later.
    EXPECT_EQ(pressed, std::vector<int>({24002}));

    // The last press brought the count to frame 121, so this runs to 143, one short of the 144
    // frames that make 2.4 s.
    ui.step(143 - 121);
    EXPECT_EQ(shown, 0);
    ui.step(1);
    EXPECT_EQ(shown, 1) << "2.4 s";
    // The callback reports the end of the entrance once and must not fire again on later frames.
    ui.step(200);
    EXPECT_EQ(shown, 1);
}

}  // namespace
