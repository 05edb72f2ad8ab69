// What a table view asks its owner: how many cells, the size of each, and the cell at an index.
#pragma once

#include "engine/Types.h"

#include <sys/types.h>

namespace engine::ui
{

class TableView;
class TableViewCell;

class TableViewDataSource
{
public:
    virtual ~TableViewDataSource() = default;
    // The size of the cell at `idx`; by default every cell has the size of cellSizeForTable.
    virtual Size tableCellSizeForIndex(TableView* table, ssize_t idx) { return cellSizeForTable(table); }
    virtual Size cellSizeForTable(TableView* table) { return Size(); }
    // A cell filled for `idx`: one taken back with dequeueCell, or a new one.
    virtual TableViewCell* tableCellAtIndex(TableView* table, ssize_t idx) = 0;
    virtual ssize_t numberOfCellsInTableView(TableView* table) = 0;
};

} // namespace engine::ui
