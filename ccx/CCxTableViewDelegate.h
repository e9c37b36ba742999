#pragma once
#include "engine/Math.h"
#include "engine/TableView.h"

namespace ccx {

class CCxTableView;

// The delegate of a CCxTableView: where inside a cell a finger went down and came up, and when the
// cell counts as selected. Points are in the cell's own coordinates. The engine's cell-touched
// notification is replaced by these and does nothing.
class CCxTableViewDelegate : public engine::TableViewDelegate {
public:
    void tableCellTouched(engine::TableView*, engine::TableViewCell*) override {}

    virtual void tableCellSelected(CCxTableView* table, engine::TableViewCell* cell, const engine::Vec2& point) = 0;
    virtual void tableCellUnselected(CCxTableView* table, engine::TableViewCell* cell, const engine::Vec2& point) = 0;
    virtual void tableCellTouchBegan(CCxTableView* table, engine::TableViewCell* cell, const engine::Vec2& point) = 0;
    virtual void tableCellTouchEnded(CCxTableView* table, engine::TableViewCell* cell, const engine::Vec2& point) = 0;
};

}  // namespace ccx
