/*
 * Checks the credits page: its banners open web pages through the platform bridge, while its back
 * and backup buttons report their tags to the owner's callback. The fixture puts a recording
 * bridge in the global platform access before it creates the layer, so opened addresses collect in
 * `bridge.urls` and button tags in `pressed`. Expected texts, addresses and positions come from
 * the credit table.
 */
#include "title/CxLayerTitleAuthor.h"

#include <string>
#include <vector>

#include "app/CxPlatformAccess.h"
#include "app/CxPlatformBridgeAbstruct.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "tests/title/SelectTestHost.h"
#include "title/data/CreditEntries.h"

namespace {

// Records the pages the game asks to open.
class WebBridge : public CxPlatformBridgeAbstruct {
public:
    void requestWeb(const char* url) override { urls.push_back(url); }
    std::vector<std::string> urls;
};

class CxLayerTitleAuthorTest : public selecttest::SelectTest {
protected:
    void SetUp() override {
        selecttest::SelectTest::SetUp();
        CxPlatformAccess::m_thisGlobal.m_bridge = &bridge;
        layer = CxLayerTitleAuthor::create();
        ASSERT_NE(layer, nullptr);
        ui.scene->addChild(layer, 4, 10004);
        layer->setMenuCallback(recorder());
        layer->setEnable(true);
    }
    void TearDown() override {
        // The global holds a plain pointer to a fixture member, so it is cleared before that
        // member is destroyed.
        CxPlatformAccess::m_thisGlobal.m_bridge = nullptr;
        selecttest::SelectTest::TearDown();
    }
    WebBridge bridge;
    CxLayerTitleAuthor* layer = nullptr;
};

TEST_F(CxLayerTitleAuthorTest, EveryBannerOpensItsPage) {
    for (const CreditEntry& entry : kCreditEntries) {
        engine::MenuItem* banner = ccx::Node_getChild<engine::MenuItem>(layer->m_menu, entry.tag);
        ASSERT_NE(banner, nullptr) << entry.tag;
        tapOn(banner);
        ASSERT_FALSE(bridge.urls.empty());
        EXPECT_EQ(bridge.urls.back(), text(entry.urlKey)) << entry.tag;
        // rfind with position 0 can match only at the start, so a result of 0 means the address
        // begins with the prefix.
        EXPECT_EQ(bridge.urls.back().rfind("https://", 0), 0u) << entry.tag;
    }
    // One address and one sound per tap; a credit entry added to or removed from the table changes
    // both sevens.
    EXPECT_EQ(bridge.urls.size(), 7u);
    EXPECT_EQ(plays("se_o28.mp3"), 7);
    EXPECT_TRUE(pressed.empty());
    // The music is silenced while the browser is in front.
    EXPECT_FLOAT_EQ(ccx::CCxAudioManager::m_thisGlobal.m_targetMusicVolume, 0);
}

TEST_F(CxLayerTitleAuthorTest, BannersStandUnderTheirTitleAndName) {
    const CreditEntry& sound = kCreditEntries[2];
    engine::MenuItem* banner = ccx::Node_getChild<engine::MenuItem>(layer->m_menu, sound.tag);
    const float x = screen().m_activeCX + sound.x;
    const float top = screen().m_activeCY + 300 + sound.y;
    EXPECT_EQ(banner->getPosition(), engine::Vec2(x, top - 64));
    std::vector<engine::Label*> texts;
    for (engine::Node* child : layer->getChildren()) {
        auto* label = dynamic_cast<engine::Label*>(child);
        // The height is left out of the search, so that a misplaced name fails the height check
        // below instead of going unfound.
        if (label && label->getPosition().x == x && label->getString() == text(sound.nameKey)) texts.push_back(label);
    }
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]->getPosition().y, top - 28);
}

TEST_F(CxLayerTitleAuthorTest, BackAndBackupButtonsGoToTheTitleScene) {
    pressBack();
    tapOn(ccx::Node_getChild<engine::MenuItem>(layer->m_menu, CxLayerTitleAuthor::kTagBackup));
    EXPECT_EQ(pressed, std::vector<int>({CxLayerTitleAuthor::kTagBack, CxLayerTitleAuthor::kTagBackup}));
    EXPECT_TRUE(bridge.urls.empty());
}

}  // namespace
