/*
 * Drives a horizontal table through a hosted scene and checks which cells exist, where they sit,
 * how the offset moves and what the delegate hears. The fixture's source supplies the cells and,
 * as delegate, counts scrolls, recycled cells and taps. Tests set the offset directly or send
 * touches, then advance frames with ui.step(), since animated scrolls and deceleration progress
 * with the frames. The offset is the container's position within the view, so showing later cells
 * makes it negative.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/ActionManager.h"
#include "engine/NullBackend.h"
#include "engine/Renderer.h"
#include "engine/TableView.h"
#include "engine/TableViewCell.h"
#include "support/SceneTestHost.h"

using engine::ScrollView;
using engine::Size;
using engine::TableView;
using engine::TableViewCell;
using engine::Vec2;

namespace {

// Rows of 144 × 640 cells, like the stage select; recycles through dequeueCell.
class Source : public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    Size cellSizeForTable(TableView*) override { return Size(144, 640); }
    long numberOfCellsInTableView(TableView*) override { return count; }
    TableViewCell* tableCellAtIndex(TableView* table, long) override {
        // A recycled cell is preferred and a new one is made just when none is waiting, so
        // `created` stays flat while scrolling is served by reuse.
        TableViewCell* cell = table->dequeueCell();
        if (!cell) {
            cell = TableViewCell::create();
            ++created;
        }
        return cell;
    }
    void scrollViewDidScroll(ScrollView*) override { ++scrolls; }
    void tableCellTouched(TableView*, TableViewCell* cell) override { touched.push_back(cell->getIdx()); }
    void tableCellWillRecycle(TableView*, TableViewCell*) override { ++recycled; }

    // A test that changes this has to call reloadData() before it checks the table.
    long count = 10;
    int created = 0;
    int scrolls = 0;
    int recycled = 0;
    std::vector<long> touched;
};

class TableViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        table = TableView::create(&source, Size(560, 640));
        ASSERT_NE(table, nullptr);
        table->setDelegate(&source);
        // The view then covers design x 40..600 and y 100..740, the ranges the touch points below
        // rely on.
        table->setPosition(Vec2(40, 100));
        ui.scene->addChild(table);
        ui.step();
    }
    // Design point of container x, at mid height of the view.
    Vec2 atContainerX(float x) const { return Vec2(40 + table->getContentOffset().x + x, 420); }
    // A null answer means the slot has no cell now. A leftover cell at or past `count` would go
    // unseen here, which is why the reload test also counts the container's children.
    std::vector<long> usedIndices() const {
        std::vector<long> out;
        for (long i = 0; i < source.count; ++i) {
            if (table->cellAtIndex(i)) out.push_back(i);
        }
        return out;
    }

    testsupport::SceneTestHost ui;
    Source source;
    TableView* table = nullptr;
};

TEST_F(TableViewTest, CellsSitAtTheirSlotsInTheContainer) {
    EXPECT_EQ(table->getDirection(), ScrollView::Direction::Horizontal);
    // Ten cells of 144 make 1440. Slot 3 spans 432..576 and is partly in view; slot 4 starts at
    // 576, past the edge at 560.
    EXPECT_EQ(table->getContainer()->getContentSize(), Size(1440, 640));
    EXPECT_EQ(usedIndices(), (std::vector<long>{0, 1, 2, 3}));  // 560 wide: slots 0..3 show
    for (long i : usedIndices()) {
        TableViewCell* cell = table->cellAtIndex(i);
        EXPECT_EQ(cell->getParent(), table->getContainer());
        EXPECT_EQ(cell->getLocalZOrder(), 0);
        EXPECT_EQ(cell->getPosition(), Vec2(144.0f * i, 0));
        EXPECT_EQ(cell->getIdx(), i);
    }
    EXPECT_EQ(table->offsetFromIndex(7), Vec2(1008, 0));
    struct Case {
        Vec2 point;
        long idx;
    };
    // Near edges count as inside and far edges as outside, on both axes: x 143.9 is slot 0, 144 is
    // slot 1, and x 1440 or y 640 gives -1.
    for (const Case& c : {Case{{0, 0}, 0}, Case{{143.9f, 639}, 0}, Case{{144, 10}, 1}, Case{{1439, 10}, 9},
                          Case{{1440, 10}, -1}, Case{{-1, 10}, -1}, Case{{10, 640}, -1}, Case{{10, -1}, -1}}) {
        EXPECT_EQ(table->indexFromOffset(c.point), c.idx) << c.point.x << "," << c.point.y;
    }
}

TEST_F(TableViewTest, ScrollingRecyclesCellsOutOfView) {
    table->setContentOffset(Vec2(-300, 0));
    // The view shows container x 300..860: slots 2..5.
    EXPECT_EQ(usedIndices(), (std::vector<long>{2, 3, 4, 5}));
    EXPECT_EQ(table->cellAtIndex(5)->getPosition(), Vec2(720, 0));
    EXPECT_EQ(source.recycled, 2);
    EXPECT_EQ(source.created, 4);  // slots 4 and 5 reuse the cells of 0 and 1
    table->setContentOffset(Vec2(0, 0));
    EXPECT_EQ(usedIndices(), (std::vector<long>{0, 1, 2, 3}));
    EXPECT_EQ(source.created, 4);
}

TEST_F(TableViewTest, ReloadDataKeepsNonCellChildrenAndTheOffset) {
    engine::Node* hint = engine::Node::create();
    engine::Node* box = engine::Node::create();
    table->getContainer()->addChild(hint, 2);
    table->getContainer()->addChild(box, -1);
    // This is -3 * 144, so slot 3 leads. With five cells the minimum offset becomes 560 - 720 =
    // -160, yet the reload keeps -432 rather than pulling it into range.
    table->setContentOffset(Vec2(-432, 0));
    source.count = 5;
    table->reloadData();
    EXPECT_EQ(hint->getParent(), table->getContainer());
    EXPECT_EQ(box->getParent(), table->getContainer());
    EXPECT_EQ(table->getContentOffset(), Vec2(-432, 0));
    EXPECT_EQ(table->getContainer()->getContentSize(), Size(720, 640));
    EXPECT_EQ(usedIndices(), (std::vector<long>{3, 4}));
    // Every child of the container is a used cell or one of the two extra nodes.
    EXPECT_EQ(table->getContainer()->getChildrenCount(), 4u);

    source.count = 0;
    table->reloadData();
    EXPECT_EQ(table->getContainer()->getChildrenCount(), 2u);
    EXPECT_EQ(table->getContainer()->getContentSize(), Size(0, 640));
}

TEST_F(TableViewTest, MinAndMaxContainerOffsets) {
    EXPECT_EQ(table->minContainerOffset(), Vec2(560 - 1440, 0));
    EXPECT_EQ(table->maxContainerOffset(), Vec2(0, 0));
    source.count = 2;
    table->reloadData();
    // Two cells fill 288 of 560, so the minimum is 272 and exceeds the maximum of 0: code that
    // clamps can't assume the two are in order.
    EXPECT_EQ(table->minContainerOffset(), Vec2(560 - 288, 0));
    // Non-animated offsets are not clamped.
    table->setContentOffset(Vec2(-5000, 0));
    EXPECT_EQ(table->getContentOffset(), Vec2(-5000, 0));
}

TEST_F(TableViewTest, AnimatedOffsetIsAMoveActionOnTheContainer) {
    table->setContentOffset(Vec2(-460, 0), true);
    EXPECT_NE(table->getContainer()->getActionByTag(ScrollView::kAnimatedScrollTag), nullptr);
    EXPECT_EQ(table->getContentOffset(), Vec2(0, 0));  // nothing moves before the next frame
    ui.step(9);                                         // 0.15 s at 1/60 s per frame
    EXPECT_EQ(table->getContentOffset(), Vec2(-460, 0));
    EXPECT_EQ(usedIndices(), (std::vector<long>{3, 4, 5, 6, 7}));  // container x 460..1020
    // The offset is reached on the ninth frame; one more is allowed before the finished action has
    // to be gone from the container.
    ui.step();
    EXPECT_EQ(table->getContainer()->getNumberOfRunningActions(), 0u);

    // Stopping the container's actions cuts a scroll short where it is.
    table->setContentOffset(Vec2(0, 0), true);
    // Three of nine frames leave the scroll partway, so both bounds are strict. The 20 frames
    // after the stop outlast the remaining six and would show any motion still running.
    ui.step(3);
    table->getContainer()->stopAllActions();
    const Vec2 cut = table->getContentOffset();
    EXPECT_GT(cut.x, -460);
    EXPECT_LT(cut.x, 0);
    ui.step(20);
    EXPECT_EQ(table->getContentOffset(), cut);
}

TEST_F(TableViewTest, DidScrollOnEveryOffsetChange) {
    source.scrolls = 0;
    table->setContentOffset(Vec2(-10, 0));
    EXPECT_EQ(source.scrolls, 1);

    source.scrolls = 0;
    table->setContentOffset(Vec2(-190, 0), true);
    ui.step(12);
    EXPECT_EQ(source.scrolls, 9);  // one per animated frame, none once it is over

    source.scrolls = 0;
    // The offset is -190 here, so this is design x 40 - 190 + 300 = 150. The two moves report once
    // each and end at -190 - 30 = -220; pressing and cancelling report nothing.
    const Vec2 start = atContainerX(300);
    ui.down(start);
    ui.move(start - Vec2(20, 0));
    ui.move(start - Vec2(30, 0));
    ui.cancel(start - Vec2(30, 0));
    EXPECT_EQ(source.scrolls, 2);
    EXPECT_EQ(table->getContentOffset(), Vec2(-220, 0));
}

TEST_F(TableViewTest, DragFlagTouchCountAndTap) {
    const Vec2 onCell1 = atContainerX(200);
    ui.down(onCell1);
    EXPECT_EQ(table->getTouchCount(), 1u);
    EXPECT_FALSE(table->isTouchMoved());
    ui.move(onCell1 + Vec2(3, 2));  // within the drag threshold: a tap still
    ui.up(onCell1);
    EXPECT_EQ(table->getTouchCount(), 0u);
    EXPECT_EQ(source.touched, (std::vector<long>{1}));

    ui.down(onCell1);
    ui.move(onCell1 - Vec2(40, 7));  // horizontal only
    EXPECT_TRUE(table->isTouchMoved());
    EXPECT_EQ(table->getContentOffset(), Vec2(-40, 0));
    ui.up(onCell1 - Vec2(40, 7));
    EXPECT_EQ(source.touched.size(), 1u);  // a drag is no tap

    // Outside the view rectangle: refused.
    ui.down(Vec2(20, 420));
    EXPECT_EQ(table->getTouchCount(), 0u);
    ui.up(Vec2(20, 420));

    // Two fingers are tracked; a third is refused.
    ui.down(Vec2(100, 300), 1);
    ui.down(Vec2(200, 300), 2);
    ui.down(Vec2(300, 300), 3);
    EXPECT_EQ(table->getTouchCount(), 2u);
    // Ids tie each release to its press. Releasing the refused third finger must not upset the
    // count, and lifting two fingers adds no tap, so `touched` keeps its single entry.
    for (int id : {1, 2, 3}) ui.up(Vec2(100, 300), id);
    EXPECT_EQ(table->getTouchCount(), 0u);
    EXPECT_EQ(source.touched.size(), 1u);
}

TEST_F(TableViewTest, HiddenTableOrAncestorRefusesTouches) {
    // Each node is shown again before the next turn, so the second pass hides the scene alone and
    // proves that the table heeds its ancestors, not just its own flag.
    for (engine::Node* hidden : {static_cast<engine::Node*>(table), static_cast<engine::Node*>(ui.scene)}) {
        hidden->setVisible(false);
        ui.tap(atContainerX(200));
        hidden->setVisible(true);
    }
    EXPECT_TRUE(source.touched.empty());
    EXPECT_EQ(table->getTouchCount(), 0u);
}

// A table whose release skips TableView's handling, as a subclass may.
class BypassingTable : public TableView {
public:
    static BypassingTable* create(engine::TableViewDataSource* source) {
        auto* table = new BypassingTable();
        table->initWithViewSize(Size(560, 640));
        table->setDataSource(source);
        // The source has to be set by now, because the reload asks it for the count and the cells.
        table->reloadData();
        table->autorelease();
        return table;
    }
    // Naming ScrollView's version skips the TableView step that reports the tap, while the base
    // class still forgets the touch.
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override { ScrollView::onTouchEnded(touch, event); }
};

TEST_F(TableViewTest, ScrollViewReleaseCanBeCalledPastTheTableView) {
    // The fixture's table has to go first: it covers (200, 300) too and reports to the same
    // source, so its tap would end up in `touched`.
    table->removeFromParent();
    BypassingTable* bypass = BypassingTable::create(&source);
    bypass->setDelegate(&source);
    ui.scene->addChild(bypass);
    ui.tap(Vec2(200, 300));
    EXPECT_TRUE(source.touched.empty());
    EXPECT_EQ(bypass->getTouchCount(), 0u);
}

TEST_F(TableViewTest, DecelerationSettlesInsideTheLimitsAndStopsOnSet) {
    const Vec2 start = atContainerX(300);
    ui.down(start);
    ui.move(start - Vec2(30, 0));
    ui.move(start - Vec2(60, 0));
    ui.up(start - Vec2(60, 0));
    const float released = table->getContentOffset().x;
    ui.step(5);
    EXPECT_LT(table->getContentOffset().x, released);  // keeps moving
    // Five seconds at 60 frames a second give the motion time to die out; the ten frames
    // afterwards must then leave the offset exactly equal.
    ui.step(300);
    const float rest = table->getContentOffset().x;
    EXPECT_GE(rest, table->minContainerOffset().x);
    EXPECT_LE(rest, 0);
    ui.step(10);
    EXPECT_EQ(table->getContentOffset().x, rest);  // at rest

    // A fling toward the end stops at the limit.
    table->setContentOffset(Vec2(-800, 0));
    // The drag ends at -800 - 80 = -880, which is 560 - 1440, the minimum for ten cells. The
    // release thus starts with no room left, and the 60 frames must not carry it further.
    const Vec2 p = atContainerX(1000);
    ui.down(p);
    ui.move(p - Vec2(30, 0));
    ui.move(p - Vec2(80, 0));  // clamped at -880
    EXPECT_EQ(table->getContentOffset(), Vec2(-880, 0));
    ui.up(p - Vec2(80, 0));
    ui.step(60);
    EXPECT_EQ(table->getContentOffset(), Vec2(-880, 0));

    // A non-animated set stops the deceleration.
    table->setContentOffset(Vec2(-400, 0));
    const Vec2 q = atContainerX(600);
    ui.down(q);
    ui.move(q + Vec2(30, 0));
    ui.move(q + Vec2(60, 0));
    ui.up(q + Vec2(60, 0));
    // The set follows the release with no frame between, so any speed left over from the drag
    // would pull the offset away from -100 during the next 30 frames.
    table->setContentOffset(Vec2(-100, 0));
    ui.step(30);
    EXPECT_EQ(table->getContentOffset(), Vec2(-100, 0));
}

TEST_F(TableViewTest, DrawingIsClippedToTheViewRectangle) {
    auto* backend = dynamic_cast<engine::NullBackend*>(engine::Director::getInstance()->getRenderer()->getBackend());
    ASSERT_NE(backend, nullptr);
    ui.step();
    // The rectangle is checked inside the loop, which would pass unnoticed if no scissor call were
    // recorded; the flag demands at least one.
    bool clipped = false;
    for (const auto& call : backend->calls()) {
        if (call.kind == engine::NullBackend::CallKind::Scissor && call.scissorEnabled) {
            clipped = true;
            EXPECT_EQ(call.scissorRect, engine::Rect(40, 100, 560, 640));
        }
    }
    EXPECT_TRUE(clipped);
}

}  // namespace
