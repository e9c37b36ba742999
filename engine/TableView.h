#pragma once
#include <vector>

#include "engine/ScrollView.h"

namespace engine {

class TableView;
class TableViewCell;

class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;
    virtual Size cellSizeForTable(TableView* table) = 0;
    // A recycled cell (TableView::dequeueCell) or a new one, autoreleased.
    virtual TableViewCell* tableCellAtIndex(TableView* table, long idx) = 0;
    virtual long numberOfCellsInTableView(TableView* table) = 0;
};

class TableViewDelegate : public ScrollViewDelegate {
public:
    // A tap (no drag) released on a cell.
    virtual void tableCellTouched(TableView*, TableViewCell*) {}
    // A single finger went down on a cell, and left it again (drag, release or cancel).
    virtual void tableCellHighlight(TableView*, TableViewCell*) {}
    virtual void tableCellUnhighlight(TableView*, TableViewCell*) {}
    // The cell is about to be taken out of use.
    virtual void tableCellWillRecycle(TableView*, TableViewCell*) {}
};

// A horizontal scroll view over a row of equal cells from a data source: cell i sits at
// x = i × cell width in the container, at z 0. Only the cells inside the view are in use; the others
// are recycled (dequeueCell). reloadData asks the data source again, resizes the container to
// count × cell size and keeps the content offset.
class TableView : public ScrollView {
public:
    static TableView* create(TableViewDataSource* dataSource, const Size& viewSize, Node* container = nullptr);
    ~TableView() override;
    bool initWithViewSize(const Size& viewSize, Node* container = nullptr);

    void setDataSource(TableViewDataSource* dataSource) { m_dataSource = dataSource; }
    TableViewDataSource* getDataSource() const { return m_dataSource; }
    // Also receives the scroll notifications.
    void setDelegate(TableViewDelegate* delegate);
    TableViewDelegate* getDelegate() const { return m_tableDelegate; }

    // Recycles every cell (non-cell children of the container stay), resizes the container and
    // asks for the visible cells again. The content offset is kept.
    void reloadData();
    // A recycled cell, or null.
    TableViewCell* dequeueCell();
    // The cell in use at `idx`, or null.
    TableViewCell* cellAtIndex(long idx) const;

    // The index of the cell slot containing `offset` (container space), or kInvalidIndex.
    long indexFromOffset(const Vec2& offset) const;
    // The lower-left corner of cell slot `idx` in the container.
    Vec2 offsetFromIndex(long idx) const;

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    // Sends tableCellTouched for a single-finger tap without a drag, then the scroll view's handling.
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;

protected:
    TableView() = default;

    void onScroll() override;

private:
    void updateCellsInView();
    void recycleCell(TableViewCell* cell);
    void unhighlightTouchedCell();
    TableViewCell* cellForTouch(const Touch* touch) const;

    TableViewDataSource* m_dataSource = nullptr;
    TableViewDelegate* m_tableDelegate = nullptr;
    Size m_cellSize;
    long m_cellCount = 0;
    std::vector<TableViewCell*> m_cellsUsed;   // children of the container
    std::vector<TableViewCell*> m_cellsFreed;  // retained
    TableViewCell* m_touchedCell = nullptr;    // highlighted, in use
};

}  // namespace engine
