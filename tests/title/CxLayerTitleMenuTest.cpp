/*
 * Exercises the title menu on a headless scene by activating its items directly or sending the
 * back key. The fixture builds the layer and collects the tags that its callback receives; the
 * tests then compare those tags, the saved settings, the audio manager's state and the calls
 * recorded by the bridge. Tests that need special save data or another language set it before
 * building the layer.
 */
#include "title/CxLayerTitleMenu.h"

#include <vector>

#include "ccx/CCxAudioManager.h"
#include "ccx/CCxMenuItemSprite.h"
#include "engine/DrawNode.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "physics/CxNodeBillBoard.h"
#include "tests/title/TitleTestHost.h"

namespace {

class CxLayerTitleMenuTest : public titletest::TitleTest {
protected:
    // Returns a layer that is already in the scene and enabled, with its callback connected. The
    // EXPECT records a failed creation but does not stop the test, so callers still assert on the
    // result.
    CxLayerTitleMenu* build() {
        CxLayerTitleMenu* layer = CxLayerTitleMenu::create();
        EXPECT_NE(layer, nullptr);
        if (!layer) return nullptr;
        layer->setMenuCallback([this](engine::Ref* sender) {
            pressed.push_back(static_cast<engine::Node*>(sender)->getTag());
        });
        ui.scene->addChild(layer);
        layer->setEnable(true);
        return layer;
    }
    // Gives null both for a missing tag and for an item that is not a toggle.
    static engine::MenuItemToggle* toggle(CxLayerTitleMenu* layer, int tag) {
        return dynamic_cast<engine::MenuItemToggle*>(layer->m_menu->getChildByTag(tag));
    }

    std::vector<int> pressed;
};

TEST_F(CxLayerTitleMenuTest, TheSoundSwitchTurnsEffectsOffAndOnInTheModelAndTheAudioManager) {
    CxLayerTitleMenu* layer = build();
    ASSERT_NE(layer, nullptr);
    engine::MenuItemToggle* sound = toggle(layer, CxLayerTitleMenu::kTagSound);
    ASSERT_NE(sound, nullptr);
    // Index 0 is the "on" position and index 1 is "off", as the saved-settings test also shows.
    EXPECT_EQ(sound->getSelectedIndex(), 0u);

    sound->activate();
    EXPECT_EQ(model().m_enabledSound, 0u);
    EXPECT_FALSE(ccx::CCxAudioManager::m_thisGlobal.m_effectEnabled);
    EXPECT_EQ(plays("se_s05.mp3"), 0);  // effects are off by now
    sound->activate();
    EXPECT_NE(model().m_enabledSound, 0u);
    EXPECT_TRUE(ccx::CCxAudioManager::m_thisGlobal.m_effectEnabled);
    // The switch-on sound is a different file from the switch-off one, and it is heard because
    // effects are enabled again by the time it plays.
    EXPECT_EQ(plays("se_o28.mp3"), 1);
}

TEST_F(CxLayerTitleMenuTest, TheMusicSwitchTurnsMusicOffAndOnInTheModelAndTheAudioManager) {
    CxLayerTitleMenu* layer = build();
    ASSERT_NE(layer, nullptr);
    engine::MenuItemToggle* music = toggle(layer, CxLayerTitleMenu::kTagMusic);
    ASSERT_NE(music, nullptr);
    music->activate();
    EXPECT_EQ(model().m_enabledMusic, 0u);
    EXPECT_FALSE(ccx::CCxAudioManager::m_thisGlobal.m_musicEnabled);
    // Switching music off leaves effects on, so the switch-off sound does play here, unlike in the
    // sound test.
    EXPECT_EQ(plays("se_s05.mp3"), 1);
    music->activate();
    EXPECT_NE(model().m_enabledMusic, 0u);
    EXPECT_TRUE(ccx::CCxAudioManager::m_thisGlobal.m_musicEnabled);
}

TEST_F(CxLayerTitleMenuTest, TheSwitchesShowTheSavedSettings) {
    // Set before build(), because the test is about the position in which a new layer shows its
    // switches. Music is left alone and serves as the contrast.
    model().setEnabledSound(false);
    CxLayerTitleMenu* layer = build();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(toggle(layer, CxLayerTitleMenu::kTagSound)->getSelectedIndex(), 1u);
    EXPECT_EQ(toggle(layer, CxLayerTitleMenu::kTagMusic)->getSelectedIndex(), 0u);
}

TEST_F(CxLayerTitleMenuTest, TheTaggedButtonsReportAndTheBackKeyAsksToQuit) {
    CxLayerTitleMenu* layer = build();
    ASSERT_NE(layer, nullptr);
    // Activating the items in this order fixes the first four entries expected in `pressed`.
    for (int tag : {11002, 11003, 11004, 11005}) {
        auto* item = ccx::Node_getChild<ccx::CCxMenuItemSprite>(layer->m_menu, tag);
        ASSERT_NE(item, nullptr) << tag;
        item->activate();
    }
    // The back key reports tag 11001 through the same callback, although the item with that tag is
    // hidden. The step runs a frame after the key events and before the check.
    ui.host.pressBack();
    ui.host.releaseBack();
    ui.step();
    EXPECT_EQ(pressed, (std::vector<int>{11002, 11003, 11004, 11005, 11001}));
    EXPECT_FALSE(layer->m_menu->getChildByTag(11001)->isVisible());
    // 11006 is the backup button, which is absent while the save data is readable.
    EXPECT_EQ(layer->m_menu->getChildByTag(11006), nullptr);
    EXPECT_GT(layer->m_menu->getChildByTag(11002)->getNumberOfRunningActions(), 0u);  // the wobble
}

TEST_F(CxLayerTitleMenuTest, UnreadableSaveDataShowsTheWarningAndTheBackupButton) {
    model().m_protected = true;
    CxLayerTitleMenu* layer = build();
    ASSERT_NE(layer, nullptr);
    auto* backup = ccx::Node_getChild<ccx::CCxMenuItemSprite>(layer->m_menu, CxLayerTitleMenu::kTagBackup);
    ASSERT_NE(backup, nullptr);
    EXPECT_FLOAT_EQ(backup->getScale(), 1.5f);
    backup->activate();
    EXPECT_EQ(pressed, std::vector<int>{11006});
    engine::Label* warning = nullptr;
    for (engine::Node* child : layer->getChildren()) {
        if (!dynamic_cast<engine::DrawNode*>(child)) continue;
        // The warning is looked for among the children of the layer's draw nodes. The loop keeps
        // the last child it sees, and a child that is not a label sets the result back to null, so
        // the label has to come last.
        for (engine::Node* inner : child->getChildren()) warning = dynamic_cast<engine::Label*>(inner);
    }
    ASSERT_NE(warning, nullptr);
    EXPECT_EQ(warning->getString(), ccx::CCxStringResource::m_thisGlobal.getString("error_cant_read"));
    // Two empty strings would also compare equal, so the text itself must be present.
    EXPECT_FALSE(warning->getString().empty());
}

TEST_F(CxLayerTitleMenuTest, TheMoreGamesButtonSilencesTheMusicAndOpensTheWall) {
    CxLayerTitleMenu* layer = build();
    ASSERT_NE(layer, nullptr);
    ccx::CCxMenuItemSprite* moreGame = nullptr;
    for (engine::Node* child : layer->m_menu->getChildren()) {
        auto* item = dynamic_cast<ccx::CCxMenuItemSprite*>(child);
        if (item && child->getTag() == -1) moreGame = item;  // the only untagged button off Japanese devices
    }
    ASSERT_NE(moreGame, nullptr);
    moreGame->activate();
    // One entry with the value 0 means the wall was opened exactly once.
    EXPECT_EQ(bridge.wallAds, std::vector<int>{0});
    EXPECT_FLOAT_EQ(ccx::CCxAudioManager::m_thisGlobal.m_targetMusicVolume, 0.0f);
    EXPECT_EQ(plays("se_o28.mp3"), 1);
}

TEST_F(CxLayerTitleMenuTest, OnlyAJapaneseDeviceShowsThePromotionButton) {
    // Counts the sprite items whose tag is -1. The promotion button has no tag of its own, so it
    // shows up as a rise from 1 to 2.
    auto untagged = [](CxLayerTitleMenu* layer) {
        int count = 0;
        for (engine::Node* child : layer->m_menu->getChildren()) {
            if (dynamic_cast<ccx::CCxMenuItemSprite*>(child) && child->getTag() == -1) ++count;
        }
        return count;
    };
    CxLayerTitleMenu* english = build();
    ASSERT_NE(english, nullptr);
    EXPECT_EQ(untagged(english), 1);  // more games

    // Language and Japanese text atlas are both in place before the second layer is built. The
    // English layer stays in the scene, but the searches below look only in the Japanese layer's
    // own menu.
    ui.host.setLanguage(engine::LanguageType::JAPANESE);
    ASSERT_TRUE(ui.loadAtlases({"title_scene_txt-ja.plist"}));
    CxLayerTitleMenu* japanese = build();
    ui.host.setLanguage(engine::LanguageType::ENGLISH);
    ASSERT_NE(japanese, nullptr);
    ASSERT_EQ(untagged(japanese), 2);
    ccx::CCxMenuItemSprite* promotion = nullptr;
    for (engine::Node* child : japanese->m_menu->getChildren()) {
        auto* item = dynamic_cast<ccx::CCxMenuItemSprite*>(child);
        // There is no break, so the last match wins: more games is found first and then replaced
        // by the promotion button.
        if (item && child->getTag() == -1) promotion = item;  // added after more games
    }
    promotion->activate();
    // Shows that the right button was picked, since more games would have recorded a wall entry.
    EXPECT_TRUE(bridge.wallAds.empty());
    ASSERT_EQ(bridge.urls.size(), 1u);
    EXPECT_EQ(bridge.urls[0], ccx::CCxStringResource::m_thisGlobal.getString("market_url_fennix_and"));
    EXPECT_FALSE(bridge.urls[0].empty());
    EXPECT_FLOAT_EQ(ccx::CCxAudioManager::m_thisGlobal.m_targetMusicVolume, 0.0f);
}

TEST_F(CxLayerTitleMenuTest, TheTitleToyPlaysOnTheMenu) {
    CxLayerTitleMenu* layer = build();
    ASSERT_NE(layer, nullptr);
    CxNodeBillBoard* board = nullptr;
    for (engine::Node* child : layer->getChildren()) {
        // The board is expected as a direct child of the layer; a deeper one would not be found.
        if (auto* b = dynamic_cast<CxNodeBillBoard*>(child)) board = b;
    }
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->getLocalZOrder(), CxLayerTitleMenu::kBillBoardZOrder);
}

}  // namespace
