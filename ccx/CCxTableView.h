#pragma once
#include "engine/TableView.h"

namespace ccx {

class CCxTableViewDelegate;

// A table view that reports where in a cell a finger went down (touch began), selects the cell once
// the finger has rested on it for kSelectDelay seconds without dragging, drops the selection when
// the finger moves kMoveThreshold units or more, and reports a release without a drag (touch ended)
// with the point where the touch began.
class CCxTableView : public engine::TableView {
public:
    static constexpr float kSelectDelay = 0.1f;
    static constexpr float kMoveThreshold = 8.0f;

    static CCxTableView* create(engine::TableViewDataSource* dataSource, const engine::Size& viewSize,
                                engine::Node* container);

    // Also installs the delegate as the table view's, for the scroll notifications.
    void setDelegate(CCxTableViewDelegate* delegate);
    // Cuts a running scroll animation short.
    void stopAllActionsOfContainer();
    // The cell whose slot holds `point` (container space), or null; with a cell and `inCell`,
    // *inCell = point relative to the slot.
    engine::TableViewCell* getCellByTouch(const engine::Vec2& point, engine::Vec2* inCell);
    // Changes the selection, telling the delegate (selected for a cell, unselected for none).
    void selectCell(engine::TableViewCell* cell);
    // End of the selection delay.
    void onSelectCell(float dt);

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

protected:
    CCxTableView() = default;

    CCxTableViewDelegate* m_delegate = nullptr;
    engine::TableViewCell* m_selectedCell = nullptr;
    engine::TableViewCell* m_touchedCell = nullptr;
    engine::Vec2 m_touchBeginPoint;
    engine::Vec2 m_touchPointInCell;
};

}  // namespace ccx
