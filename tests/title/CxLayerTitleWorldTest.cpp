/*
 * Exercises the title's world selection on a headless scene: locks, captions, the header
 * animation, the records panel and the leaderboard button. Most tests write progress into the
 * model, build the layer and look at the result; to see another state they remove the layer and
 * build a new one. Captions are found by searching the node tree for text taken from the string
 * resource. Time passes only through stepped frames, 60 to the second.
 */
#include "title/CxLayerTitleWorld.h"

#include <string>
#include <vector>

#include "ccx/CCxMenuItemSprite.h"
#include "ccx/CCxUtilScreen.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "title/CxNodeRecordPanel.h"
#include "tests/title/TitleTestHost.h"

namespace {

class CxLayerTitleWorldTest : public titletest::TitleTest {
protected:
    // Unlike a ready-to-use screen, the returned layer has not been enabled. Tests that need the
    // back key or the header animation call setEnable(true) themselves.
    CxLayerTitleWorld* build() {
        CxLayerTitleWorld* layer = CxLayerTitleWorld::create();
        EXPECT_NE(layer, nullptr);
        if (!layer) return nullptr;
        layer->setMenuCallback([this](engine::Ref* sender) {
            pressed.push_back(static_cast<engine::Node*>(sender)->getTag());
        });
        ui.scene->addChild(layer);
        return layer;
    }
    static ccx::CCxMenuItemSprite* button(CxLayerTitleWorld* layer, int tag) {
        return ccx::Node_getChild<ccx::CCxMenuItemSprite>(layer->m_menu, tag);
    }
    // A lock is recognised as a sprite placed directly on the button's normal image, so any other
    // sprite put there would count as one too.
    static bool hasLock(ccx::CCxMenuItemSprite* item) {
        for (engine::Node* child : item->getNormalImage()->getChildren()) {
            if (dynamic_cast<engine::Sprite*>(child)) return true;
        }
        return false;
    }
    // The labels on the layer's sprites (captions) whose text contains `part`.
    static std::vector<engine::Label*> labelsWith(engine::Node* root, const std::string& part) {
        std::vector<engine::Label*> found;
        for (engine::Node* child : root->getChildren()) {
            if (auto* label = dynamic_cast<engine::Label*>(child)) {
                // This is a substring match: "0/33" would also find "10/33". Tests therefore check
                // how many labels were found as well.
                if (label->getString().find(part) != std::string::npos) found.push_back(label);
            }
            // Recurses into labels and other nodes alike, so a caption is found at any depth below
            // `root`.
            for (engine::Label* inner : labelsWith(child, part)) found.push_back(inner);
        }
        return found;
    }
    std::string text(const char* key) { return ccx::CCxStringResource::m_thisGlobal.getString(key); }

    std::vector<int> pressed;
};

TEST_F(CxLayerTitleWorldTest, World1IsLockedWithItsHintUntilUnlockedAndWorld0ShowsItsProgress) {
    // Gives world 0 a count that its caption must show as "12/114", while world 1 stays at "0/33".
    model().m_worldPlays[0].clearedCount = 12;
    CxLayerTitleWorld* layer = build();
    ASSERT_NE(layer, nullptr);
    ccx::CCxMenuItemSprite* world0 = button(layer, CxLayerTitleWorld::kTagWorld0);
    ccx::CCxMenuItemSprite* world1 = button(layer, CxLayerTitleWorld::kTagWorld1);
    ASSERT_NE(world0, nullptr);
    ASSERT_NE(world1, nullptr);
    EXPECT_TRUE(world0->isEnabled());
    EXPECT_FALSE(hasLock(world0));
    EXPECT_FALSE(world1->isEnabled());
    EXPECT_TRUE(hasLock(world1));
    EXPECT_EQ(world1->getNormalImage()->getColor(), engine::Color3B(80, 80, 80));
    EXPECT_EQ(labelsWith(world1, text("txt_world_01_unlock")).size(), 1u);
    EXPECT_EQ(labelsWith(layer, "12/114").size(), 1u);
    std::vector<engine::Label*> locked = labelsWith(layer, "0/33");
    ASSERT_EQ(locked.size(), 1u);
    // The progress caption of a locked world is darkened to the same grey as its button image.
    EXPECT_EQ(locked[0]->getColor(), engine::Color3B(80, 80, 80));

    model().m_worldPlays[1].unlocked = 1;
    // The old layer leaves the scene first, and the new one is built from the changed model.
    layer->removeFromParent();
    layer = build();
    EXPECT_TRUE(button(layer, CxLayerTitleWorld::kTagWorld1)->isEnabled());
    EXPECT_FALSE(hasLock(button(layer, CxLayerTitleWorld::kTagWorld1)));
}

TEST_F(CxLayerTitleWorldTest, TheDuraGameIsLockedUntilEightStagesAreCleared) {
    CxLayerTitleWorld* layer = build();
    ASSERT_NE(layer, nullptr);
    ccx::CCxMenuItemSprite* dura = button(layer, CxLayerTitleWorld::kTagDura);
    ASSERT_NE(dura, nullptr);
    EXPECT_FALSE(dura->isEnabled());
    EXPECT_TRUE(hasLock(dura));
    EXPECT_EQ(labelsWith(dura, text("txt_dura_game_unlock")).size(), 1u);

    // Sets the overall total directly; the stage records and the per-world counts are not touched.
    model().m_total.clearedCount = 8;
    layer->removeFromParent();
    layer = build();
    EXPECT_TRUE(button(layer, CxLayerTitleWorld::kTagDura)->isEnabled());
    EXPECT_FALSE(hasLock(button(layer, CxLayerTitleWorld::kTagDura)));
}

TEST_F(CxLayerTitleWorldTest, TheDuraCaptionMovesUpToMakeRoomForItsRecords) {
    const ccx::CCxUtilScreen& screen = ccx::CCxUtilScreen::m_thisGlobal;
    CxLayerTitleWorld* layer = build();
    ASSERT_NE(layer, nullptr);
    // Without a record neither the score nor the stage caption exists, so the later matches must
    // come from the two values set below.
    EXPECT_TRUE(labelsWith(layer, text("txt_max")).empty());
    std::vector<engine::Label*> none = labelsWith(layer, text("txt_record"));
    EXPECT_TRUE(none.empty());

    model().m_duraPlay.highClearStage = 17;
    model().m_duraPlay.highTotalScore = 4321;
    layer->removeFromParent();
    layer = build();
    std::vector<engine::Label*> stages = labelsWith(layer, text("txt_record") + " 17 " + text("txt_stage"));
    std::vector<engine::Label*> score = labelsWith(layer, text("txt_max") + " 4321");
    ASSERT_EQ(stages.size(), 1u);
    ASSERT_EQ(score.size(), 1u);
    // The label sits on a caption sprite, and it is the sprite that gets moved, hence the parent's
    // position.
    EXPECT_FLOAT_EQ(stages[0]->getParent()->getPositionY(), screen.getScaledActiveCY(-300));
}

TEST_F(CxLayerTitleWorldTest, ContinueNamesTheSelectedStage) {
    // The stored stage counts from zero while the caption counts from one, so 41 is shown as 42.
    model().m_selectedStage = 41;
    CxLayerTitleWorld* layer = build();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(labelsWith(layer, text("txt_stage") + " 42").size(), 1u);
    button(layer, CxLayerTitleWorld::kTagContinue)->activate();
    // The direct activate() above worked on a layer not yet enabled; enabling comes before the
    // back key is sent. The expected tags follow that order, Continue first and back second.
    layer->setEnable(true);
    ui.host.pressBack();
    ui.host.releaseBack();
    ui.step();
    EXPECT_EQ(pressed, (std::vector<int>{13005, 13001}));
}

TEST_F(CxLayerTitleWorldTest, TheHeaderSwapsToTheFiveStarTotalOnceWhenThereIsOne) {
    CxLayerTitleWorld* layer = build();
    ASSERT_NE(layer, nullptr);
    // With no five-star stages the number node is not created at all, and the header text is still
    // visible after 300 frames, or 5 s.
    EXPECT_EQ(layer->m_headerPanel->getChildByTag(CxLayerTitleWorld::kTagTotalNumber), nullptr);
    layer->setEnable(true);
    ui.step(300);
    EXPECT_TRUE(layer->m_headerPanel->getChildByTag(CxLayerTitleWorld::kTagHeaderText)->isVisible());

    model().m_total.star5 = 6;
    layer->removeFromParent();
    layer = build();
    engine::Node* header = layer->m_headerPanel->getChildByTag(CxLayerTitleWorld::kTagHeaderText);
    engine::Node* total = layer->m_headerPanel->getChildByTag(CxLayerTitleWorld::kTagTotalNumber);
    ASSERT_NE(total, nullptr);
    EXPECT_EQ(static_cast<engine::Label*>(total)->getString(), "6");
    layer->setEnable(true);
    ui.step(60);
    // One second has passed. If this pair of calls restarted the sequence, the number would still
    // be fading in at the last check, 181 frames from here.
    layer->setEnable(false);  // a second call before the number shows starts nothing new
    layer->setEnable(true);
    ui.step(120);  // 3 s: the number is fading in, the header text still shows
    EXPECT_TRUE(total->isVisible());
    EXPECT_TRUE(header->isVisible());
    // 60 + 120 + 61 makes 241 frames, one past 4 s, so that the fades have finished when they are
    // checked.
    ui.step(61);  // 4 s: the number is in, the header text has faded out
    EXPECT_EQ(total->getOpacity(), 255);
    EXPECT_FALSE(header->isVisible());
    // No action is left on the header, so the swap does not repeat.
    EXPECT_EQ(header->getNumberOfRunningActions(), 0u);
}

TEST_F(CxLayerTitleWorldTest, TheRecordsButtonTogglesTheWholeGamesPanelAndDisablingHidesIt) {
    CxLayerTitleWorld* layer = build();
    ASSERT_NE(layer, nullptr);
    layer->setEnable(true);
    button(layer, CxLayerTitleWorld::kTagRecord)->activate();
    ASSERT_NE(layer->m_recordPanel, nullptr);
    EXPECT_EQ(layer->getChildByTag(CxLayerTitleWorld::kTagRecordPanel), layer->m_recordPanel);
    EXPECT_EQ(plays("se_s28.mp3"), 1);
    // Gives the panel a second to finish appearing before its state is read; the same wait follows
    // the hiding.
    ui.step(60);
    EXPECT_TRUE(layer->m_recordPanel->isShown());
    layer->setEnable(false);
    ui.step(60);
    EXPECT_FALSE(layer->m_recordPanel->isShown());
}

TEST_F(CxLayerTitleWorldTest, WithoutAUsableLeaderboardItsButtonIsGreyAndOff) {
    // Must be set before build(), as the test looks at the button as it is first made.
    bridge.scoreBoardValid = false;
    CxLayerTitleWorld* layer = build();
    ASSERT_NE(layer, nullptr);
    ccx::CCxMenuItemSprite* ranking = nullptr;
    for (engine::Node* child : layer->m_menu->getChildren()) {
        auto* item = dynamic_cast<ccx::CCxMenuItemSprite*>(child);
        // The button is identified by its grey of 128, which is lighter than the 80 used for
        // locked worlds. If no item has that colour, the assertion below stops the test.
        if (item && item->getNormalImage()->getColor() == engine::Color3B(128, 128, 128)) ranking = item;
    }
    ASSERT_NE(ranking, nullptr);
    EXPECT_FALSE(ranking->isEnabled());
}

}  // namespace
