/*
 * Shows a horizontal row of equally sized cells, keeping only those in view as children of the
 * container. A reload asks the data source for size and count, and each scroll then recycles cells
 * that left the visible range and requests those that entered it. Recycled cells wait, retained,
 * in a queue from which the data source can take them back. The touch handlers follow at most one
 * cell and report it as touched only if the touch ends alone and without having moved.
 */
#include "engine/TableView.h"

#include <algorithm>
#include <cmath>

#include "engine/TableViewCell.h"
#include "engine/Touch.h"

namespace engine {

TableView* TableView::create(TableViewDataSource* dataSource, const Size& viewSize, Node* container) {
    TableView* table = new TableView();
    if (table->initWithViewSize(viewSize, container)) {
        table->setDataSource(dataSource);
        // The reload queries the source, so the source is set first; with a null one the table is
        // empty.
        table->reloadData();
        table->autorelease();
        return table;
    }
    delete table;
    return nullptr;
}

TableView::~TableView() {
    // Only queued cells carry the reference taken in recycleCell; cells in use are not released
    // here.
    for (TableViewCell* cell : m_cellsFreed) cell->release();
}

bool TableView::initWithViewSize(const Size& viewSize, Node* container) {
    if (!ScrollView::initWithViewSize(viewSize, container)) return false;
    setDirection(Direction::Horizontal);
    return true;
}

void TableView::setDelegate(TableViewDelegate* delegate) {
    m_tableDelegate = delegate;
    ScrollView::setDelegate(delegate);
}

// --- Cells

void TableView::reloadData() {
    // Works on a copy because recycleCell erases from m_cellsUsed. Recycling everything before the
    // update lets the data source reuse these cells.
    const std::vector<TableViewCell*> used = m_cellsUsed;
    for (TableViewCell* cell : used) recycleCell(cell);
    m_cellSize = m_dataSource ? m_dataSource->cellSizeForTable(this) : Size::ZERO;
    m_cellCount = m_dataSource ? std::max(0L, m_dataSource->numberOfCellsInTableView(this)) : 0;
    getContainer()->setContentSize(Size(m_cellSize.width * static_cast<float>(m_cellCount), m_cellSize.height));
    updateCellsInView();
}

TableViewCell* TableView::dequeueCell() {
    if (m_cellsFreed.empty()) return nullptr;
    TableViewCell* cell = m_cellsFreed.front();
    m_cellsFreed.erase(m_cellsFreed.begin());
    // Hands the queue's reference to the autorelease pool, so the cell stays alive until the
    // caller can add it to a parent.
    cell->autorelease();
    return cell;
}

TableViewCell* TableView::cellAtIndex(long idx) const {
    // Also keeps a failed indexFromOffset from matching a cell that has no valid index. A valid
    // index outside the view gives null as well.
    if (idx == TableViewCell::kInvalidIndex) return nullptr;
    for (TableViewCell* cell : m_cellsUsed) {
        if (cell->getIdx() == idx) return cell;
    }
    return nullptr;
}

long TableView::indexFromOffset(const Vec2& offset) const {
    if (m_cellSize.width <= 0 || offset.x < 0 || offset.y < 0 || offset.y >= m_cellSize.height) {
        return TableViewCell::kInvalidIndex;
    }
    // With cells 80 wide, x = 170 gives 2. A position past the last cell is invalid.
    const long idx = static_cast<long>(std::floor(offset.x / m_cellSize.width));
    return idx < m_cellCount ? idx : TableViewCell::kInvalidIndex;
}

Vec2 TableView::offsetFromIndex(long idx) const {
    return Vec2(m_cellSize.width * static_cast<float>(idx), 0);
}

void TableView::recycleCell(TableViewCell* cell) {
    // The delegate is told first, while the cell is still in the container and not yet reset.
    if (m_tableDelegate) m_tableDelegate->tableCellWillRecycle(this, cell);
    // A touched cell that is recycled is forgotten here without an unhighlight notification.
    if (cell == m_touchedCell) m_touchedCell = nullptr;
    // The cell must be in m_cellsUsed: erasing the end iterator is undefined.
    m_cellsUsed.erase(std::find(m_cellsUsed.begin(), m_cellsUsed.end(), cell));
    // Retained before removeChild, which may drop the last other reference.
    cell->retain();
    m_cellsFreed.push_back(cell);
    getContainer()->removeChild(cell, true);
    cell->reset();
}

void TableView::updateCellsInView() {
    long first = 0;
    long last = -1;  // an empty range
    if (m_cellCount > 0 && m_cellSize.width > 0) {
        const float left = -getContentOffset().x;
        const float right = left + getViewSize().width;
        first = std::max(0L, static_cast<long>(std::floor(left / m_cellSize.width)));
        // A cell starting exactly at the right edge stays out. With cells 100 wide, a view of 250
        // and an offset of -120, the view spans 120 to 370, so cells 1 to 3 are shown; a right
        // edge of 400 also ends at cell 3.
        last = std::min(m_cellCount - 1, static_cast<long>(std::ceil(right / m_cellSize.width)) - 1);
    }
    const std::vector<TableViewCell*> used = m_cellsUsed;
    for (TableViewCell* cell : used) {
        // Cells are recycled before new ones are requested, so those leaving on one side can serve
        // the other.
        if (cell->getIdx() < first || cell->getIdx() > last) recycleCell(cell);
    }
    for (long idx = first; idx <= last && m_dataSource; ++idx) {
        if (cellAtIndex(idx)) continue;
        TableViewCell* cell = m_dataSource->tableCellAtIndex(this, idx);
        // A null cell leaves a gap, and the source is asked for it again at the next update.
        if (!cell) continue;
        cell->setIdx(idx);
        cell->setPosition(offsetFromIndex(idx));
        getContainer()->addChild(cell, 0);
        m_cellsUsed.push_back(cell);
    }
}

void TableView::onScroll() {
    updateCellsInView();
    ScrollView::onScroll();
}

// --- Touch

TableViewCell* TableView::cellForTouch(const Touch* touch) const {
    return cellAtIndex(indexFromOffset(getContainer()->convertTouchToNodeSpace(touch)));
}

void TableView::unhighlightTouchedCell() {
    TableViewCell* cell = m_touchedCell;
    // Cleared before the notification, so a nested call from the delegate finds nothing to
    // unhighlight.
    m_touchedCell = nullptr;
    if (cell && m_tableDelegate) m_tableDelegate->tableCellUnhighlight(this, cell);
}

bool TableView::onTouchBegan(Touch* touch, Event* event) {
    if (!ScrollView::onTouchBegan(touch, event)) return false;
    if (getTouchCount() == 1) {
        m_touchedCell = cellForTouch(touch);
        if (m_touchedCell && m_tableDelegate) m_tableDelegate->tableCellHighlight(this, m_touchedCell);
    } else {
        // A further touch rules out a tap, and the cell is not picked again when that touch lifts.
        unhighlightTouchedCell();
    }
    return true;
}

void TableView::onTouchMoved(Touch* touch, Event* event) {
    ScrollView::onTouchMoved(touch, event);
    if (isTouchMoved()) unhighlightTouchedCell();
}

void TableView::onTouchEnded(Touch* touch, Event* event) {
    if (!isTrackedTouch(touch)) return;
    // The notifications may disable or remove this table.
    retain();
    // The cell is taken before unhighlightTouchedCell clears the member, so the delegate hears the
    // unhighlight first and then the touch.
    TableViewCell* cell = getTouchCount() == 1 && !isTouchMoved() ? m_touchedCell : nullptr;
    unhighlightTouchedCell();
    if (cell && m_tableDelegate) m_tableDelegate->tableCellTouched(this, cell);
    ScrollView::onTouchEnded(touch, event);
    release();
}

void TableView::onTouchCancelled(Touch* touch, Event* event) {
    // A touch this table does not track leaves the highlight alone.
    if (isTrackedTouch(touch)) unhighlightTouchedCell();
    ScrollView::onTouchCancelled(touch, event);
}

}  // namespace engine
