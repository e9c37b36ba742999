/*
 * Hands out an autoreleased cell, so whoever keeps it needs a retain.
 */
#include "engine/TableViewCell.h"

namespace engine {

TableViewCell* TableViewCell::create() {
    TableViewCell* cell = new TableViewCell();
    if (cell->init()) {
        cell->autorelease();
        return cell;
    }
    delete cell;
    return nullptr;
}

}  // namespace engine
