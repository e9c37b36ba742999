/*
 * Turns the raw touches on a scrolling table into cell notifications for the delegate. A touch
 * that lands on a cell is remembered and starts a timer; the timer selects the cell if the finger
 * has not dragged by then, while a drag or a release clears the selection. m_touchedCell is the
 * cell under the current touch and m_selectedCell the one last reported as selected, so the two
 * differ during the delay.
 */
#include "ccx/CCxTableView.h"

#include "ccx/CCxTableViewDelegate.h"
#include "engine/TableViewCell.h"
#include "engine/Touch.h"

namespace ccx {

namespace {
const char* const kSelectKey = "ccx_table_select_cell";
}

CCxTableView* CCxTableView::create(engine::TableViewDataSource* dataSource, const engine::Size& viewSize,
                                   engine::Node* container) {
    CCxTableView* table = new CCxTableView();
    if (!table->initWithViewSize(viewSize, container)) {
        delete table;
        return nullptr;
    }
    table->setDataSource(dataSource);
    table->reloadData();
    table->setSwallowTouches(true);
    table->autorelease();
    return table;
}

void CCxTableView::setDelegate(CCxTableViewDelegate* delegate) {
    m_delegate = delegate;
    engine::TableView::setDelegate(delegate);
}

void CCxTableView::stopAllActionsOfContainer() {
    getContainer()->stopAllActions();
}

// The index comes from the point alone, so cellAtIndex may still give null for it; *inCell is then
// left as it was.
engine::TableViewCell* CCxTableView::getCellByTouch(const engine::Vec2& point, engine::Vec2* inCell) {
    const long idx = indexFromOffset(point);
    engine::TableViewCell* cell = cellAtIndex(idx);
    if (cell && inCell) *inCell = point - offsetFromIndex(idx);
    return cell;
}

void CCxTableView::selectCell(engine::TableViewCell* cell) {
    // Repeated calls are silent, so clearing an already empty selection, as a release after a drag
    // does, notifies nobody.
    if (cell == m_selectedCell) return;
    engine::TableViewCell* previous = m_selectedCell;
    // Stored before the delegate is told, so a call back into selectCell from the notification
    // sees the new selection. Going straight from one cell to another reports only the new cell as
    // selected.
    m_selectedCell = cell;
    if (!m_delegate) return;
    if (cell) m_delegate->tableCellSelected(this, cell, m_touchPointInCell);
    else m_delegate->tableCellUnselected(this, previous, m_touchPointInCell);
}

void CCxTableView::onSelectCell(float) {
    // After a quick tap the timer still fires, but onTouchEnded has set m_touchedCell to null, so
    // this selects nothing.
    if (!isTouchMoved()) selectCell(m_touchedCell);
}

bool CCxTableView::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    const bool claimed = engine::TableView::onTouchBegan(touch, event);
    if (!claimed || !isVisible()) return claimed;
    const engine::Vec2 point = getContainer()->convertTouchToNodeSpace(touch);
    engine::Vec2 inCell;
    engine::TableViewCell* cell = getCellByTouch(point, &inCell);
    if (!cell) return claimed;
    m_touchedCell = cell;
    m_touchBeginPoint = point;
    m_touchPointInCell = inCell;
    if (m_delegate) m_delegate->tableCellTouchBegan(this, cell, m_touchPointInCell);
    scheduleOnce([this](float dt) { onSelectCell(dt); }, kSelectDelay, kSelectKey);
    return claimed;
}

void CCxTableView::onTouchMoved(engine::Touch* touch, engine::Event* event) {
    if (!isTouchMoved()) {
        const engine::Vec2 point = getContainer()->convertTouchToNodeSpace(touch);
        // Squared lengths avoid a square root: a move of (3, 4) gives 25, below 64, and is held
        // back from the base class, while (6, 6) gives 72 and counts as a drag.
        if (point.distanceSquared(m_touchBeginPoint) < kMoveThreshold * kMoveThreshold) return;
        selectCell(nullptr);
    }
    engine::TableView::onTouchMoved(touch, event);
}

void CCxTableView::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    // The notifications may disable or remove this table. A table hidden meanwhile reports no
    // release but still forgets the touch, or it would count it as down for ever.
    retain();
    if (isVisible() && getTouchCount() == 1 && !isTouchMoved() && m_touchedCell && m_delegate) {
        m_delegate->tableCellTouchEnded(this, m_touchedCell, m_touchPointInCell);
    }
    // Comes before the touch fields are reset, because the unselected notification still passes
    // m_touchPointInCell.
    selectCell(nullptr);
    m_touchedCell = nullptr;
    m_touchBeginPoint = engine::Vec2::ZERO;
    m_touchPointInCell = engine::Vec2::ZERO;
    // Calls the scroll view's handler directly, passing over the one of engine::TableView.
    engine::ScrollView::onTouchEnded(touch, event);
    release();
}

}  // namespace ccx
