/*
 * Checks the stage select: how a world's stages are spread over table columns, what each icon
 * shows, and how taps, scrolling and the value modes act on them. A column holds four icons from
 * top to bottom, so a stage lies at first index + 4 * column + icon. Columns are 144 wide in a
 * view of 560, which lets the offset run from 0 down to 560 - 144 * columns. The layer takes its
 * contents from the shared model, so tests prepare the model first and then call open or setWorld.
 */
#include "title/CxLayerTitleSelect.h"

#include "ccx/CCxTableView.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "play/CxSceneVantoGame.h"
#include "stages/CxStageFactorySet.h"
#include "tests/title/SelectTestHost.h"
#include "title/CxNodeRecordPanel.h"
#include "title/CxSelectCell.h"

using engine::Vec2;

namespace {

class CxLayerTitleSelectTest : public selecttest::SelectTest {
protected:
    // The layer gets the same z order and tag as in the title scene. setWorld comes last because
    // it reads the model; a test that changes an unlock flag afterwards has to call it again.
    CxLayerTitleSelect* open(unsigned world) {
        CxLayerTitleSelect* layer = CxLayerTitleSelect::create();
        EXPECT_NE(layer, nullptr);
        ui.scene->addChild(layer, 1, 10001);
        layer->setMenuCallback(recorder());
        layer->setWorld(world);
        return layer;
    }
    // Gives null when the table has no such cell, so callers check the result. After a change of
    // value mode the tests ask for the cell again instead of keeping the old pointer.
    CxSelectCell* cellAt(CxLayerTitleSelect* layer, long idx) {
        return dynamic_cast<CxSelectCell*>(layer->m_table->cellAtIndex(idx));
    }
    // Where icon `icon` of column `column` is drawn, with the table at offset 0.
    Vec2 iconPoint(int column, int icon) const {
        // The view is 560 by 640 around the active centre, with icon 0 at the top. Column 0, icon
        // 1 gives x = centre - 280 + 72 = centre - 208 and y = centre + 320 - 160 - 80 = centre +
        // 80.
        return Vec2(screen().m_activeCX - 280 + 144 * column + 72, screen().m_activeCY - 320 + 640 - 160 * icon - 80);
    }
    void clear(unsigned index, unsigned highScore, unsigned rank) {
        CxGameEntity::StagePlay& play = model().m_stagePlays[index];
        play.unlock = 1;
        play.clearCount = 1;
        play.highScore = highScore;
        play.highRank = rank;
    }
};

TEST_F(CxLayerTitleSelectTest, WorldZeroHas29ColumnsAndTheLastShowsTwoIcons) {
    CxLayerTitleSelect* layer = open(0);
    // 114 stages in fours fill 28 columns and leave two over, hence 29 columns. The last one
    // starts at 28 * 4 = 112 and shows stages 112 and 113.
    EXPECT_EQ(layer->m_stageCount, 114u);
    EXPECT_EQ(layer->numberOfCellsInTableView(layer->m_table), 29);
    // The request lies far beyond the end and is cut to the last valid offset, 560 - 4176 = -3616,
    // which brings the last column into view.
    ASSERT_TRUE(layer->setContentOffsetOfTable(-1.0e6f, false, false));
    EXPECT_FLOAT_EQ(layer->m_table->getContentOffset().x, 560 - 29 * 144);
    CxSelectCell* last = cellAt(layer, 28);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->m_firstStageIndex, 112);
    EXPECT_TRUE(last->m_boxes[0]->isVisible());
    EXPECT_TRUE(last->m_boxes[1]->isVisible());
    EXPECT_FALSE(last->m_boxes[2]->isVisible());
    EXPECT_FALSE(last->m_boxes[3]->isVisible());
}

TEST_F(CxLayerTitleSelectTest, WorldOneHasNineColumnsAndTheLastShowsOneIcon) {
    CxLayerTitleSelect* layer = open(1);
    // A locked world is refused: no world has been set yet, so m_world keeps its -1 until the flag
    // is set and setWorld is called again.
    EXPECT_EQ(layer->m_world, -1);  // locked
    model().m_worldPlays[1].unlocked = 1;
    layer->setWorld(1);
    EXPECT_EQ(layer->m_world, 1);
    EXPECT_EQ(layer->m_firstIndex, 114u);
    EXPECT_EQ(layer->numberOfCellsInTableView(layer->m_table), 9);
    layer->setContentOffsetOfTable(-1.0e6f, false, false);
    CxSelectCell* last = cellAt(layer, 8);
    ASSERT_NE(last, nullptr);
    // World 1 starts at 114, so column 8 starts at 114 + 8 * 4 = 146, the only stage in it.
    EXPECT_EQ(last->m_firstStageIndex, 146);
    EXPECT_TRUE(last->m_boxes[0]->isVisible());
    for (int i = 1; i < 4; ++i) EXPECT_FALSE(last->m_boxes[i]->isVisible()) << i;
}

TEST_F(CxLayerTitleSelectTest, AnOffsetFromALongerWorldIsBroughtBackIntoRange) {
    model().m_worldPlays[1].unlocked = 1;
    CxLayerTitleSelect* layer = open(0);
    layer->setContentOffsetOfTable(-1.0e6f, false, false);
    // World 0 ends at offset -3616, but world 1 with its nine columns ends at 560 - 1296 = -736.
    // Without the correction in setWorld the view would stand beyond the last column.
    layer->setWorld(1);
    EXPECT_FLOAT_EQ(layer->m_table->getContentOffset().x, 560 - 9 * 144);
}

TEST_F(CxLayerTitleSelectTest, LockedStagesShowALockAndUnlockedOnesTheirNumber) {
    model().m_stagePlays[5].unlock = 1;
    model().m_stagePlays[6].unlock = 0;
    CxLayerTitleSelect* layer = open(0);
    CxSelectCell* cell = cellAt(layer, 1);  // stages 4 to 7
    ASSERT_NE(cell, nullptr);
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    EXPECT_EQ(cell->m_boxes[1]->getSpriteFrame(), frames->getSpriteFrameByName("su_cell_box_unlock.png"));
    EXPECT_FALSE(cell->m_locks[1]->isVisible());
    EXPECT_TRUE(cell->m_numberLabels[1]->isVisible());
    // Indices start at 0 and the shown numbers at 1: box 1 of column 1 is stage index 5 and reads
    // "6". Two labels lie on top of each other, so both must carry the same text.
    EXPECT_EQ(cell->m_numberLabels[1]->getString(), "6");
    EXPECT_EQ(cell->m_numberUnderLabels[1]->getString(), "6");
    EXPECT_EQ(cell->m_numberLabels[1]->getColor(), CxSelectCell::getStageHue(5));
    EXPECT_EQ(cell->m_boxes[2]->getSpriteFrame(), frames->getSpriteFrameByName("su_cell_box_lock.png"));
    EXPECT_TRUE(cell->m_locks[2]->isVisible());
    EXPECT_FALSE(cell->m_numberLabels[2]->isVisible());
    EXPECT_FALSE(cell->m_numberUnderLabels[2]->isVisible());
    // A locked icon cannot be highlighted.
    cell->selectIcon(2);
    EXPECT_EQ(cell->m_selectedIcon, -1);
    cell->selectIcon(1);
    EXPECT_EQ(cell->m_selectedIcon, 1);
    EXPECT_FLOAT_EQ(cell->m_boxes[1]->getScale(), 1.2f);
    // An index outside 0 to 3 selects nothing, and it also gives the icon highlighted before its
    // normal size back.
    cell->selectIcon(7);
    EXPECT_EQ(cell->m_selectedIcon, -1);
    EXPECT_FLOAT_EQ(cell->m_boxes[1]->getScale(), 1.0f);
}

// The number stands on its foot 10 under its box: its glyphs, the outline's rim too, stay inside the
// box, whatever the digits.
TEST_F(CxLayerTitleSelectTest, StageNumbersStayInsideTheirBoxes) {
    // A locked icon hides its number, so all the stages looked at must be open. Columns 0 to 3 lie
    // within the 560 wide view at offset 0.
    for (int stage = 0; stage < 16; ++stage) model().m_stagePlays[static_cast<size_t>(stage)].unlock = 1;
    CxLayerTitleSelect* layer = open(0);
    for (long column : {0L, 2L, 3L}) {  // stages 1 to 4, 9 to 12, 13 to 16
        CxSelectCell* cell = cellAt(layer, column);
        ASSERT_NE(cell, nullptr);
        for (int icon = 0; icon < CxSelectCell::kIconCount; ++icon) {
            for (engine::Label* number : {cell->m_numberLabels[icon], cell->m_numberUnderLabels[icon]}) {
                ASSERT_TRUE(number->isVisible());
                const engine::Rect ink = number->getTextBounds();
                // Text bounds count from the label's lower edge, while its position marks the
                // anchor. With a height of 40, an anchor of 0.5 and ink from 5 up, the ink starts
                // 20 - 5 = 15 below the position, times the scale. The box's lower edge is 0.
                const float origin = number->getContentSize().height * number->getAnchorPoint().y;
                EXPECT_GE(number->getPositionY() + (ink.getMinY() - origin) * number->getScaleY(), 0.0f)
                    << number->getString();
            }
        }
    }
}

TEST_F(CxLayerTitleSelectTest, AHeldFingerSelectsTheIconUnderItAndADragDropsIt) {
    for (unsigned i = 0; i < 4; ++i) model().m_stagePlays[i].unlock = 1;
    CxLayerTitleSelect* layer = open(0);
    CxSelectCell* cell = cellAt(layer, 0);
    ASSERT_NE(cell, nullptr);
    // Points are in cell coordinates with y upwards. y = 600 is 40 below the top and falls in the
    // first 160, icon 0; y = 100 is 540 below it, and 540 / 160 = 3.4 gives icon 3.
    layer->tableCellSelected(layer->m_table, cell, Vec2(72, 600));
    EXPECT_EQ(cell->m_selectedIcon, 0);
    layer->tableCellSelected(layer->m_table, cell, Vec2(72, 100));
    EXPECT_EQ(cell->m_selectedIcon, 3);
    EXPECT_FLOAT_EQ(cell->m_boxes[0]->getScale(), 1.0f);
    // x = 150 is past the cell's width of 144; such a point leaves the earlier selection as it
    // was.
    layer->tableCellSelected(layer->m_table, cell, Vec2(150, 100));  // outside the cell
    EXPECT_EQ(cell->m_selectedIcon, 3);
    layer->tableCellUnselected(layer->m_table, cell, Vec2(72, 100));
    EXPECT_EQ(cell->m_selectedIcon, -1);
    EXPECT_EQ(cell->m_boxes[3]->getColor(), engine::Color3B::WHITE);
}

TEST_F(CxLayerTitleSelectTest, StageHuesRunRoundTheWheel) {
    // The values fit six runs of 17 stages, in each of which one channel moves by 10 a stage
    // between 60 and 220. Stage 40 is 2 * 17 + 6, so blue stands at 60 + 6 * 10 = 120, and 6 * 17
    // = 102 is the start again.
    EXPECT_EQ(CxSelectCell::getStageHue(0), engine::Color3B(60, 220, 60));
    EXPECT_EQ(CxSelectCell::getStageHue(16), engine::Color3B(220, 220, 60));
    EXPECT_EQ(CxSelectCell::getStageHue(17), engine::Color3B(220, 220, 60));
    EXPECT_EQ(CxSelectCell::getStageHue(40), engine::Color3B(220, 60, 120));
    EXPECT_EQ(CxSelectCell::getStageHue(102), CxSelectCell::getStageHue(0));
}

TEST_F(CxLayerTitleSelectTest, ValueModesComeWithTwentyClearsAndCycleStarsGrabsScore) {
    EXPECT_EQ(open(0)->m_modeMenu, nullptr);

    const CxStageMeta* meta = CxStageFactorySet::getStageMeta(1);
    ASSERT_NE(meta, nullptr);
    // Three kinds of stage side by side: cleared with a score of 0, cleared with a real score, and
    // open but not cleared. The score of stage 1 is chosen 3 below touchPar + scoreOnStar5, so
    // that the second mode must show "-3-".
    clear(0, 0, 2);
    clear(1, meta->touchPar + meta->scoreOnStar5 - 3, 4);
    model().m_stagePlays[2].unlock = 1;
    model().m_total.clearedCount = 20;
    CxLayerTitleSelect* layer = open(0);
    ASSERT_NE(layer->m_modeMenu, nullptr);
    EXPECT_NE(layer->m_modeMenu->getChildByTag(CxLayerTitleSelect::kTagValueMode), nullptr);
    CxSelectCell* cell = cellAt(layer, 0);
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->m_stars[1]->isVisible());
    EXPECT_EQ(cell->m_stars[1]->getSpriteFrame(), engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("su_star_4.png"));
    EXPECT_FALSE(cell->m_stars[2]->isVisible());

    layer->onMenuValueMode(nullptr);
    EXPECT_EQ(layer->m_valueMode, 1u);
    EXPECT_EQ(plays("se_s28.mp3"), 1);
    ASSERT_NE(layer->m_modeBanner, nullptr);
    EXPECT_TRUE(layer->m_modeBanner->isVisible());
    cell = cellAt(layer, 0);
    EXPECT_FALSE(cell->m_stars[1]->isVisible());
    // A score of 0 gives nothing to work the number out from, so a placeholder appears. The stage
    // that was only unlocked shows no value at all.
    EXPECT_EQ(cell->m_valueLabels[0]->getString(), "-?-");
    EXPECT_EQ(cell->m_valueLabels[1]->getString(), "-3-");
    EXPECT_EQ(cell->m_valueLabels[1]->getColor(), engine::Color3B(0, 100, 0));
    EXPECT_FALSE(cell->m_valueLabels[2]->isVisible());

    layer->onMenuValueMode(nullptr);
    cell = cellAt(layer, 0);
    EXPECT_EQ(cell->m_valueLabels[1]->getString(), std::to_string(meta->touchPar + meta->scoreOnStar5 - 3));
    EXPECT_EQ(cell->m_valueLabels[1]->getColor(), engine::Color3B::BLACK);
    EXPECT_FALSE(cell->m_valueLabels[2]->isVisible());

    layer->onMenuValueMode(nullptr);
    EXPECT_EQ(layer->m_valueMode, 0u);
    cell = cellAt(layer, 0);
    EXPECT_TRUE(cell->m_stars[1]->isVisible());
    EXPECT_FALSE(cell->m_valueLabels[1]->isVisible());
    // The banner has flown through and out.
    ui.step(100);
    EXPECT_FALSE(layer->m_modeBanner->isVisible());
}

TEST_F(CxLayerTitleSelectTest, ScrollButtonsStopAtTheEndsWithoutASound) {
    CxLayerTitleSelect* layer = open(0);
    auto* left = ccx::Node_getChild<ccx::CCxMenuItemSprite>(layer->m_scrollMenu, CxLayerTitleSelect::kTagScrollLeft);
    auto* right = ccx::Node_getChild<ccx::CCxMenuItemSprite>(layer->m_scrollMenu, CxLayerTitleSelect::kTagScrollRight);
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    // At offset 0 there is nothing further left, so the press neither scrolls nor sounds.
    // Elsewhere a press moves the table by 460, which keeps 100 of the old view in sight.
    left->activate();
    EXPECT_EQ(plays("se_s23.mp3"), 0);
    EXPECT_FLOAT_EQ(layer->m_table->getContentOffset().x, 0);
    right->activate();
    EXPECT_EQ(plays("se_s23.mp3"), 1);
    ui.step(20);
    EXPECT_FLOAT_EQ(layer->m_table->getContentOffset().x, -460);
    EXPECT_FALSE(layer->setContentOffsetOfTable(0, true, false));
    layer->setContentOffsetOfTable(-1.0e6f, false, false);
    right->activate();
    EXPECT_EQ(plays("se_s23.mp3"), 1);
    left->activate();
    EXPECT_EQ(plays("se_s23.mp3"), 2);
    ui.step(20);
    // One step back from the right end: -3616 + 460 = -3156.
    EXPECT_FLOAT_EQ(layer->m_table->getContentOffset().x, 560 - 29 * 144 + 460);
}

TEST_F(CxLayerTitleSelectTest, TheLastPlayedStageIsCentredAndFramed) {
    model().m_selectedStage = 41;  // column 10, icon 1
    CxLayerTitleSelect* layer = open(0);
    // Stage 41 is 10 * 4 + 1. The centre of column 10 lies at 1440 + 72 = 1512, and taking off
    // half the view, 280, gives an offset of -1232.
    EXPECT_FLOAT_EQ(layer->m_table->getContentOffset().x, -(144 * 10 - 280 + 72));
    ASSERT_NE(layer->m_selectionBox, nullptr);
    EXPECT_TRUE(layer->m_selectionBox->isVisible());
    EXPECT_EQ(layer->m_selectionBox->getPosition(), Vec2(144 * 10 + 72, 574 - 160));
}

TEST_F(CxLayerTitleSelectTest, TappingAnUnlockedStageStartsItAndTellsTheHostScene) {
    selecttest::HostScene* host = selecttest::HostScene::create();
    engine::Director::getInstance()->replaceScene(host);
    // The new scene takes over with the next frame; the layer is added after that, to a host that
    // is already running.
    ui.step();
    model().m_stagePlays[1].unlock = 0;
    CxLayerTitleSelect* layer = CxLayerTitleSelect::create();
    host->addChild(layer, 1, 10001);
    layer->setWorld(0);
    layer->setEnable(true);

    ui.tap(iconPoint(0, 1));  // locked
    // Waits longer than a real start needs, which below is at most 35 frames, so a wrongly started
    // stage would show up here.
    ui.step(40);
    EXPECT_EQ(layer->m_chosenStage, -1);
    EXPECT_EQ(plays("se_o28.mp3"), 0);

    ui.tap(iconPoint(0, 0));
    EXPECT_EQ(layer->m_chosenStage, 0);
    EXPECT_EQ(plays("se_o28.mp3"), 1);
    EXPECT_EQ(cellAt(layer, 0)->m_selectedIcon, 0);
    // The menu goes dead as soon as a stage is chosen, so no other button can interfere before the
    // scene changes.
    EXPECT_FALSE(layer->m_menu->isEnabled());
    // The host is told between 25 and 35 frames after the tap, so the chosen icon is seen
    // highlighted for a moment first.
    ui.step(25);
    EXPECT_EQ(host->m_exitNotices, 0);
    ui.step(10);
    EXPECT_EQ(host->m_exitNotices, 1);
    EXPECT_EQ(model().m_gameKind, CxGameEntity::kGameKindTour);
    ui.step(40);
    EXPECT_NE(dynamic_cast<CxSceneVantoGame*>(engine::Director::getInstance()->getRunningScene()), nullptr);
}

TEST_F(CxLayerTitleSelectTest, TheRecordsButtonTogglesThePanelAndScrollingHidesIt) {
    CxLayerTitleSelect* layer = open(0);
    layer->onMenuRecord(nullptr);
    ASSERT_NE(layer->m_recordPanel, nullptr);
    EXPECT_EQ(layer->getChildByTag(CxLayerTitleSelect::kTagRecordPanel), layer->m_recordPanel);
    EXPECT_TRUE(layer->m_recordPanel->isShown());
    // Lets the panel finish sliding in, so that the scroll meets it at rest.
    ui.step(60);
    layer->setContentOffsetOfTable(-200, false, false);
    ui.step(40);
    EXPECT_FALSE(layer->m_recordPanel->isShown());
    layer->onMenuRecord(nullptr);
    EXPECT_TRUE(layer->m_recordPanel->isShown());
    // Two presses, two sounds: hiding the panel by scrolling adds none.
    EXPECT_EQ(plays("se_s28.mp3"), 2);
}

TEST_F(CxLayerTitleSelectTest, ShowMenuSlidesTheButtonsInAndTheBackKeyGoesBack) {
    CxLayerTitleSelect* layer = open(0);
    layer->showMenu(true, false);
    layer->setEnable(true);
    EXPECT_TRUE(layer->m_menu->isVisible());
    EXPECT_TRUE(layer->m_headerPanel->isVisible());
    ui.step(60);
    EXPECT_EQ(layer->m_menu->getPosition(), Vec2(0, 0));
    EXPECT_EQ(layer->m_scrollMenu->getPosition(), Vec2(0, 0));
    EXPECT_EQ(layer->m_headerPanel->getPosition(), Vec2(screen().m_activeCX + 10, screen().m_screenTop - 50));
    pressBack();
    EXPECT_EQ(pressed, std::vector<int>({CxLayerTitleSelect::kTagBack}));
    layer->showMenu(false, true);
    ui.step(60);
    EXPECT_FALSE(layer->m_menu->isVisible());
    EXPECT_FALSE(layer->m_scrollMenu->isVisible());
    EXPECT_FALSE(layer->m_headerPanel->isVisible());
}

}  // namespace
