#pragma once
#include "engine/Node.h"

namespace engine {

// A recyclable cell of a TableView. Its index is kInvalidIndex while it is not in use.
class TableViewCell : public Node {
public:
    static constexpr long kInvalidIndex = -1;

    static TableViewCell* create();

    long getIdx() const { return m_idx; }
    void setIdx(long idx) { m_idx = idx; }
    // Called when the table takes the cell out of use.
    virtual void reset() { m_idx = kInvalidIndex; }

protected:
    TableViewCell() = default;

private:
    long m_idx = kInvalidIndex;
};

}  // namespace engine
