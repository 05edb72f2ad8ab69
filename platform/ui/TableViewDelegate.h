// What a table view tells its owner: a touched cell, scrolling, and cells highlighted or put away.
#pragma once

namespace engine::ui
{

class ScrollView;
class TableView;
class TableViewCell;

class TableViewDelegate
{
public:
    virtual ~TableViewDelegate() = default;
    virtual void scrollViewDidScroll(ScrollView* view) {}
    virtual void scrollViewDidZoom(ScrollView* view) {}
    // A tap on the cell (a touch that began and ended on it without scrolling).
    virtual void tableCellTouched(TableView* table, TableViewCell* cell) = 0;
    virtual void tableCellHighlight(TableView* table, TableViewCell* cell) {}
    virtual void tableCellUnhighlight(TableView* table, TableViewCell* cell) {}
    // The cell scrolled out of sight and waits for reuse.
    virtual void tableCellWillRecycle(TableView* table, TableViewCell* cell) {}
};

} // namespace engine::ui
