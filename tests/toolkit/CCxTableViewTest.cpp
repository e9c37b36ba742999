/*
 * Checks how a horizontally scrolling table turns touches into cell notifications. A recorder
 * serves as both data source and delegate and logs notifications as strings, so a test compares
 * the whole sequence, including its order. A touch reports "began" at once, and a selection
 * follows only if the finger stays down and nearly still for 0.1 s. A longer move becomes a
 * scroll, which drops the selection and suppresses the release notifications.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ccx/CCxTableView.h"
#include "ccx/CCxTableViewDelegate.h"
#include "engine/TableViewCell.h"
#include "support/SceneTestHost.h"

using ccx::CCxTableView;
using engine::Size;
using engine::TableViewCell;
using engine::Vec2;

namespace {

// Rows of 144 × 640 cells that log the table's notifications as "kind cell (x, y)".
class Recorder : public engine::TableViewDataSource, public ccx::CCxTableViewDelegate {
public:
    // Ten of these cells make the container 1440 wide, more than the 560 of the view, so there is
    // room to scroll.
    Size cellSizeForTable(engine::TableView*) override { return Size(144, 640); }
    long numberOfCellsInTableView(engine::TableView*) override { return count; }
    TableViewCell* tableCellAtIndex(engine::TableView* table, long) override {
        // A cell that the table has put aside is used again before a new one is created.
        TableViewCell* cell = table->dequeueCell();
        return cell ? cell : TableViewCell::create();
    }
    void tableCellSelected(CCxTableView*, TableViewCell* c, const Vec2& p) override { add("selected", c, p); }
    void tableCellUnselected(CCxTableView*, TableViewCell* c, const Vec2& p) override { add("unselected", c, p); }
    void tableCellTouchBegan(CCxTableView*, TableViewCell* c, const Vec2& p) override { add("began", c, p); }
    void tableCellTouchEnded(CCxTableView*, TableViewCell* c, const Vec2& p) override { add("ended", c, p); }
    void scrollViewDidScroll(engine::ScrollView*) override { ++scrolls; }

    // Coordinates are cut to whole numbers, so that the entries can be compared as exact strings.
    void add(const char* kind, TableViewCell* cell, const Vec2& p) {
        log.push_back(std::string(kind) + " " + std::to_string(cell->getIdx()) + " (" +
                      std::to_string(static_cast<int>(p.x)) + ", " + std::to_string(static_cast<int>(p.y)) + ")");
    }

    // A test that changes this must call reloadData() for the table to take it up.
    long count = 10;
    int scrolls = 0;
    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

class CCxTableViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        table = CCxTableView::create(&recorder, Size(560, 640), nullptr);
        ASSERT_NE(table, nullptr);
        table->setDelegate(&recorder);
        table->setPosition(Vec2(40, 100));
        ui.scene->addChild(table);
        ui.step();
    }
    // Container point (x, y) as a design point, for an unscrolled table.
    static Vec2 at(float x, float y) { return Vec2(40 + x, 100 + y); }

    testsupport::SceneTestHost ui;
    Recorder recorder;
    CCxTableView* table = nullptr;
};

TEST_F(CCxTableViewTest, CreateLaysOutTheCellsAndSwallows) {
    EXPECT_EQ(table->getContainer()->getContentSize(), Size(1440, 640));
    EXPECT_NE(table->cellAtIndex(0), nullptr);
    int* below = ui.addCatchAllBelow();
    ui.tap(at(200, 300));
    EXPECT_EQ(*below, 0);

    Vec2 inCell;
    // With cells 144 wide, x = 300 lies in cell 2, which starts at 288, hence 12 within the cell.
    // The output point may be null, and a position left of the first cell finds nothing.
    EXPECT_EQ(table->getCellByTouch(Vec2(300, 20), &inCell), table->cellAtIndex(2));
    EXPECT_EQ(inCell, Vec2(12, 20));
    EXPECT_EQ(table->getCellByTouch(Vec2(300, 20), nullptr), table->cellAtIndex(2));
    EXPECT_EQ(table->getCellByTouch(Vec2(-3, 20), &inCell), nullptr);
}

TEST_F(CCxTableViewTest, ShortTapBeginsAndEndsWithoutSelection) {
    ui.down(at(200, 300));
    ui.up(at(200, 300));  // one frame later
    ui.step(10);          // the pending selection finds the touch gone
    EXPECT_EQ(recorder.log, (Log{"began 1 (56, 300)", "ended 1 (56, 300)"}));
}

TEST_F(CCxTableViewTest, HeldPressSelectsAndReleaseUnselects) {
    ui.down(at(200, 300));  // the frame of the touch counts toward the delay
    ui.step(4);
    EXPECT_EQ(recorder.log, (Log{"began 1 (56, 300)"}));  // 5 frames: not yet 0.1 s
    // Seven frames make about 0.117 s, past the delay.
    ui.step(2);
    EXPECT_EQ(recorder.log, (Log{"began 1 (56, 300)", "selected 1 (56, 300)"}));
    ui.up(at(200, 300));
    EXPECT_EQ(recorder.log,
              (Log{"began 1 (56, 300)", "selected 1 (56, 300)", "ended 1 (56, 300)", "unselected 1 (56, 300)"}));
}

TEST_F(CCxTableViewTest, SmallMovesNeitherScrollNorDropTheSelection) {
    ui.down(at(200, 300));
    ui.step(10);
    // The finger lifts at 207 - 144 = 63 within the cell, yet the log shows 56: the end is
    // reported with the point where the touch began.
    ui.move(at(207, 300));  // 7 units
    EXPECT_EQ(table->getContentOffset(), Vec2(0, 0));
    EXPECT_FALSE(table->isTouchMoved());
    ui.up(at(207, 300));
    EXPECT_EQ(recorder.log,
              (Log{"began 1 (56, 300)", "selected 1 (56, 300)", "ended 1 (56, 300)", "unselected 1 (56, 300)"}));
}

TEST_F(CCxTableViewTest, ADragDropsTheSelectionScrollsAndSendsNoRelease) {
    ui.down(at(200, 300));
    ui.step(10);
    // Clears the scrolls counted so far, so that the check below sees only those of the drag.
    recorder.scrolls = 0;
    // Nine units are enough to count as a drag where seven were not. The whole distance goes into
    // the offset, with nothing held back for the threshold.
    ui.move(at(191, 300));  // 9 units
    EXPECT_EQ(recorder.log, (Log{"began 1 (56, 300)", "selected 1 (56, 300)", "unselected 1 (56, 300)"}));
    EXPECT_TRUE(table->isTouchMoved());
    EXPECT_EQ(table->getContentOffset(), Vec2(-9, 0));
    EXPECT_EQ(recorder.scrolls, 1);
    ui.move(at(150, 300));
    ui.up(at(150, 300));
    // Still three entries: after a drag, lifting the finger adds neither "ended" nor a second
    // "unselected".
    EXPECT_EQ(recorder.log.size(), 3u);
    EXPECT_EQ(table->getTouchCount(), 0u);
}

TEST_F(CCxTableViewTest, DragBeforeTheDelayPreventsSelection) {
    ui.down(at(200, 300));
    // The move comes before the 0.1 s have passed, so the pending selection must be dropped and
    // not fire during the frames that follow.
    ui.move(at(180, 300));
    ui.step(10);
    ui.up(at(180, 300));
    EXPECT_EQ(recorder.log, (Log{"began 1 (56, 300)"}));
}

TEST_F(CCxTableViewTest, TouchOutsideEveryCellSendsNothing) {
    recorder.count = 2;  // cells cover container x 0..288 of the 560 wide view
    table->reloadData();
    ui.down(at(400, 300));
    ui.step(10);
    ui.up(at(400, 300));
    EXPECT_TRUE(recorder.log.empty());
    EXPECT_EQ(table->getTouchCount(), 0u);
}

TEST_F(CCxTableViewTest, WithTwoFingersReleasingOneSendsNoRelease) {
    ui.down(at(200, 300), 1);
    ui.down(at(400, 300), 2);
    ui.up(at(400, 300), 2);
    ui.up(at(200, 300), 1);
    // rfind with position 0 matches only at the start of the entry, so this tests for the prefix
    // "ended". Neither finger may report an end, not even the last one to lift.
    for (const std::string& entry : recorder.log) EXPECT_EQ(entry.rfind("ended", 0), std::string::npos) << entry;
    EXPECT_EQ(table->getTouchCount(), 0u);
}

TEST_F(CCxTableViewTest, HidingTheTableDuringATouchStillForgetsIt) {
    ui.down(at(200, 300));
    table->setVisible(false);
    // The release arrives while the table is hidden. It sends no "ended", but the touch must still
    // be removed, or the next tap would count as a second finger.
    ui.up(at(200, 300));
    table->setVisible(true);
    EXPECT_EQ(table->getTouchCount(), 0u);
    EXPECT_EQ(recorder.log, (Log{"began 1 (56, 300)"}));
    recorder.log.clear();
    ui.tap(at(60, 300));  // the table still takes touches
    EXPECT_EQ(recorder.log, (Log{"began 0 (60, 300)", "ended 0 (60, 300)"}));
}

TEST_F(CCxTableViewTest, StoppingTheContainerCutsAnAnimatedScroll) {
    // The target lies within the scroll range, which ends at 560 - 1440 = -880. After three frames
    // the offset must be strictly between the start and the target, and 20 further frames must not
    // change it.
    table->setContentOffset(Vec2(-460, 0), true);
    ui.step(3);
    table->stopAllActionsOfContainer();
    const Vec2 cut = table->getContentOffset();
    ui.step(20);
    EXPECT_EQ(table->getContentOffset(), cut);
    EXPECT_GT(cut.x, -460);
    EXPECT_LT(cut.x, 0);
}

}  // namespace
