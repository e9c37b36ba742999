/*
 * Builds the how-to layer in a test scene, gives it a page id and checks the children it gains,
 * then sends it taps and the back key. The tests that send input keep one order: create, add to
 * the scene, setHowto, set the callback, setEnable, and only then the input. Picture positions are
 * compared as offsets from the screen centre, and frames as pointers into the shared frame cache.
 * The page table is checked without a layer.
 */
#include "app/CxLayerHowto.h"

#include <set>

#include "app/data/HowtoPages.h"
#include "ccx/CCxMenuItemSprite.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "tests/play/ScreensTestHost.h"

using engine::Vec2;

namespace {

class CxLayerHowtoTest : public screenstest::ScreensTest {
protected:
    // The page's pictures, in the order they were added.
    static std::vector<engine::Sprite*> items(CxLayerHowto* layer) {
        std::vector<engine::Sprite*> found;
        for (engine::Node* child : layer->getChildren()) {
            // Z order alone tells the pictures from the layer's other children. The cast is
            // unchecked, so whatever sits at kItemZOrder has to be a Sprite.
            if (child->getLocalZOrder() == CxLayerHowto::kItemZOrder) found.push_back(static_cast<engine::Sprite*>(child));
        }
        return found;
    }
    Vec2 centre() const { return Vec2(screen().m_activeCX, screen().m_activeCY); }
};

TEST_F(CxLayerHowtoTest, PagesShowTheirPicturesFromTheCentre) {
    struct Case {
        unsigned id;
        size_t count;
        // Offsets from centre(), not positions: page 1's first picture is expected at (m_activeCX,
        // m_activeCY + 310).
        Vec2 first;
        Vec2 last;
        const char* lastFrame;
    };
    // Ids 0 and 10 lie just outside the valid 1 to 9 and must add no pictures; their null frame
    // name is not read, because the checks below need a count above 0.
    const Case cases[] = {
        {1, 6, Vec2(0, 310), Vec2(0, -350), "hu_00_img_1.png"},
        {2, 4, Vec2(0, 250), Vec2(0, -250), "hu_00_img_0.png"},
        {3, 4, Vec2(0, 220), Vec2(0, -220), "hu_00_img_1.png"},
        {4, 3, Vec2(-20, 220), Vec2(-10, -260), "hu_02_img_0.png"},
        {5, 3, Vec2(0, 220), Vec2(-10, -260), "hu_03_img_0.png"},
        {6, 4, Vec2(-20, 240), Vec2(140, -240), "hu_04_img_1.png"},
        {7, 4, Vec2(10, 260), Vec2(160, -240), "hu_05_img_1.png"},
        {8, 8, Vec2(-50, 310), Vec2(170, -140), "hu_06_img_1.png"},
        {9, 3, Vec2(0, 240), Vec2(0, -240), "hu_90_txt_2.png"},
        {0, 0, Vec2(), Vec2(), nullptr},
        {10, 0, Vec2(), Vec2(), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        CxLayerHowto* layer = CxLayerHowto::create();
        ASSERT_NE(layer, nullptr);
        ui.scene->addChild(layer, 4, 20005);
        // The layer may hold children before it has a page, so the growth is compared: page 1 must
        // add its six pictures and nothing else.
        const size_t before = layer->getChildrenCount();
        layer->setHowto(c.id);
        const std::vector<engine::Sprite*> shown = items(layer);
        // Has to stop the test on a mismatch, since front() and back() below are undefined on an
        // empty vector.
        ASSERT_EQ(shown.size(), c.count);
        EXPECT_EQ(layer->getChildrenCount(), before + c.count);
        if (c.count > 0) {
            EXPECT_EQ(shown.front()->getPosition(), centre() + c.first);
            EXPECT_EQ(shown.back()->getPosition(), centre() + c.last);
            EXPECT_EQ(shown.back()->getSpriteFrame(),
                      engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(c.lastFrame));
            for (engine::Sprite* sprite : shown) EXPECT_FLOAT_EQ(sprite->getScale(), 1.0f);
        }
        layer->removeFromParent();
    }
}

TEST_F(CxLayerHowtoTest, ThePageTableNamesNineDistinctPagesOnSevenAtlases) {
    std::set<unsigned> ids;
    std::set<std::string> atlases;
    for (const HowtoPage& page : kHowtoPages) {
        ids.insert(page.id);
        atlases.insert(page.plist);
        const std::string plist(page.plist);
        // Cuts the six characters of ".plist" and adds ".png", so "howto_scene_90.plist" has to go
        // with "howto_scene_90.png".
        EXPECT_EQ(plist.substr(0, plist.size() - 6) + ".png", page.picture) << page.id;
    }
    EXPECT_EQ(ids, std::set<unsigned>({1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(atlases.size(), 7u);
    EXPECT_STREQ(findHowtoPage(1)->plist, findHowtoPage(3)->plist);
    EXPECT_STREQ(findHowtoPage(9)->plist, "howto_scene_90.plist");
    EXPECT_EQ(findHowtoPage(0), nullptr);
}

TEST_F(CxLayerHowtoTest, InPlayATapEndsThePageAndTheBackKeyDoesNothing) {
    CxLayerHowto* layer = CxLayerHowto::create();
    ui.scene->addChild(layer, 4, 20005);
    layer->setHowto(9);
    int taps = 0;
    layer->setTouchCallback([&taps, layer](engine::Node* sender) {
        EXPECT_EQ(sender, layer);
        ++taps;
    });
    layer->setEnable(true);
    // Counts the input that gets past the layer; it must still be 0 after the tap, which the layer
    // keeps to itself.
    int* below = ui.addCatchAllBelow();
    pressBack();
    EXPECT_EQ(taps, 0);
    ui.tap(Vec2(500, 300));
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(*below, 0);
    EXPECT_EQ(layer->m_menu->getChildByTag(CxLayerHowto::kTagBack), nullptr);
}

TEST_F(CxLayerHowtoTest, OnTheTitleTheBackButtonSitsTopLeftAndTakesTheBackKey) {
    CxLayerHowto* layer = CxLayerHowto::create();
    ui.scene->addChild(layer);
    layer->setHowto(1);
    layer->setMenuCallback(recorder());
    layer->setEnable(true);
    auto* back = ccx::Node_getChild<ccx::CCxMenuItemSprite>(layer->m_menu, CxLayerHowto::kTagBack);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(layer->m_backKeyItem, back);
    // With anchor (0, 1) the position is the button's top left corner, hence the same inset of 10
    // from both screen edges.
    EXPECT_EQ(back->getAnchorPoint(), Vec2(0, 1));
    EXPECT_EQ(back->getPosition(), Vec2(screen().m_screenLeft + 10, screen().m_screenTop - 10));
    pressBack();
    // 60 in from both edges is 50 inside the button's corner, so the tap hits as long as the
    // button is larger than that. Key and tap each add one 40001 to pressed.
    ui.tap(Vec2(screen().m_screenLeft + 60, screen().m_screenTop - 60));
    EXPECT_EQ(pressed, std::vector<int>({40001, 40001}));
}

}  // namespace
