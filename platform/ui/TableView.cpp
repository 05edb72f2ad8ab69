// The table view widget.
#include "ui/TableView.h"

#include <algorithm>

namespace engine::ui
{

// Shows a row or column of cells while keeping just those in sight inside the inner container.
// reloadData asks the data source for the count and sizes, relayout turns them into offsets and
// sizes the container, and updateCells puts away cells that left the view and fetches those that
// entered. Scrolling returns to updateCells through onScrolled, and updating_ stops these steps
// from starting one another again. Cells pass from used_ to freed_, where dequeueCell picks them
// up. A table stays empty until reloadData is called, since sizes_ is filled nowhere else.
TableView* TableView::create(TableViewDataSource* dataSource, const Size& viewSize)
{
    return createRef<TableView>(dataSource, viewSize);
}

bool TableView::init()
{
    return ScrollView::init();
}

bool TableView::init(TableViewDataSource* dataSource, const Size& viewSize)
{
    init();
    dataSource_ = dataSource;
    setContentSize(viewSize);
    return true;
}

TableView::~TableView()
{
    // The cells die with the inner container; nobody is to be told.
    delegate_ = nullptr;
    dataSource_ = nullptr;
}

void TableView::setVerticalFillOrder(VerticalFillOrder order)
{
    fillOrder_ = order;
    relayout();
}

void TableView::setDirection(Direction direction)
{
    // NONE and BOTH become VERTICAL, as cells are laid along one axis.
    ScrollView::setDirection(direction == Direction::HORIZONTAL ? direction : Direction::VERTICAL);
    relayout();
}

void TableView::setContentSize(const Size& size)
{
    ScrollView::setContentSize(size);
    // Brings the container's cross side in line with the view: a vertical table narrowed from 200
    // to 100 would otherwise keep a container 200 wide.
    relayout();
}

// --- cells -------------------------------------------------------------------------------------------------

void TableView::reloadData()
{
    RefPtr<TableView> keep(this);
    // Walks a copy because recycle erases from used_. All cells are put away before new ones are
    // asked for, so the data source can reuse them.
    for (auto& cell : std::vector<RefPtr<TableViewCell>>(used_))
        recycle(cell.get());
    sizes_.clear();
    if (dataSource_)
    {
        // A negative count is taken as an empty table.
        ssize_t count = std::max<ssize_t>(0, dataSource_->numberOfCellsInTableView(this));
        for (ssize_t i = 0; i < count; ++i)
            sizes_.push_back(dataSource_->tableCellSizeForIndex(this, i));
    }
    relayout();
    // Told here because onScrolled keeps silent while relayout changes the size.
    if (delegate_)
        delegate_->scrollViewDidScroll(this);
}

void TableView::relayout()
{
    if (!getInnerContainer())
        return;
    const bool horizontal = getDirection() == Direction::HORIZONTAL;
    offsets_.assign(sizes_.size(), 0);
    float total = 0;
    for (size_t i = 0; i < sizes_.size(); ++i)
    {
        // Each offset is the sum of the sizes before it: heights 30, 50 and 20 give offsets 0, 30
        // and 80 and a total of 100. Negative sizes count as 0.
        offsets_[i] = total;
        total += std::max(0.0f, horizontal ? sizes_[i].width : sizes_[i].height);
    }
    updating_ = true; // the size change below scrolls; the cells follow once they are placed
    setInnerContainerSize(horizontal ? Size(total, contentSize_.height) : Size(contentSize_.width, total));
    updating_ = false;
    // Cells already shown must move too, since top-down positions depend on the container's
    // height.
    for (auto& cell : used_)
        cell->setPosition(offsetFromIndex(cell->getIdx()));
    updateCells();
}

Vec2 TableView::offsetFromIndex(ssize_t idx) const
{
    if (idx < 0 || idx >= static_cast<ssize_t>(offsets_.size()))
        return {};
    float offset = offsets_[static_cast<size_t>(idx)];
    if (getDirection() == Direction::HORIZONTAL)
        return Vec2(offset, 0);
    // Measured down from the container's top edge: in a container 200 high, offset 30 and height
    // 50 give y = 120. The container is at least as high as the view, so a short table sits at the
    // top.
    if (fillOrder_ == VerticalFillOrder::TOP_DOWN)
        return Vec2(0, getInnerContainerSize().height - offset - sizes_[static_cast<size_t>(idx)].height);
    return Vec2(0, offset);
}

bool TableView::inSight(ssize_t idx) const
{
    if (idx < 0 || idx >= static_cast<ssize_t>(offsets_.size()))
        return false;
    const bool horizontal = getDirection() == Direction::HORIZONTAL;
    Vec2 at = offsetFromIndex(idx);
    const Size& size = sizes_[static_cast<size_t>(idx)];
    float lo = horizontal ? at.x : at.y;
    float hi = lo + std::max(0.0f, horizontal ? size.width : size.height);
    // The visible range in container coordinates: a container at y -80 in a view 100 high shows 80
    // to 180.
    float viewLo = horizontal ? -getInnerContainerPosition().x : -getInnerContainerPosition().y;
    float viewHi = viewLo + (horizontal ? contentSize_.width : contentSize_.height);
    // A cell that only touches the edge is out of sight: one from 30 to 80 does not show when the
    // view starts at 80.
    if (hi > lo)
        return lo < viewHi && hi > viewLo;
    // A cell without length counts by its position alone, as the overlap test above could not
    // place it on the view's lower edge.
    return lo >= viewLo && lo < viewHi;
}

void TableView::updateCells()
{
    // Data source and delegate calls made below may scroll or resize the table; the flag turns
    // such nested updates away.
    if (updating_ || !dataSource_)
        return;
    updating_ = true;
    RefPtr<TableView> keep(this);
    // Runs before the fetching loop, so cells that just left are ready for dequeueCell.
    for (auto& cell : std::vector<RefPtr<TableViewCell>>(used_))
    {
        if (!inSight(cell->getIdx()))
            recycle(cell.get());
    }
    for (ssize_t i = 0; i < static_cast<ssize_t>(offsets_.size()); ++i)
    {
        if (!inSight(i) || cellAtIndex(i))
            continue;
        // A null cell leaves the row blank, and it is asked for again at the next update.
        RefPtr<TableViewCell> cell(dataSource_->tableCellAtIndex(this, i));
        if (!cell)
            continue;
        cell->setIdx(i);
        cell->setAnchorPoint(Vec2(0, 0));
        cell->setIgnoreAnchorPointForPosition(false);
        cell->setPosition(offsetFromIndex(i));
        if (cell->getParent() != getInnerContainer())
        {
            if (cell->getParent())
                cell->removeFromParentAndCleanup(false);
            addChild(cell.get());
        }
        // The data source may hand back a cell that is already in use; it must not be listed
        // twice.
        if (std::none_of(used_.begin(), used_.end(), [&](const auto& c) { return c.get() == cell.get(); }))
            used_.push_back(cell);
    }
    updating_ = false;
}

void TableView::recycle(TableViewCell* cell)
{
    RefPtr<TableViewCell> keep(cell);
    // Called before reset, so the delegate can still read the index the cell was showing.
    if (delegate_)
        delegate_->tableCellWillRecycle(this, cell);
    // Leaves used_ before the node is removed, so onInnerChildRemoved finds nothing more to erase.
    std::erase_if(used_, [&](const auto& c) { return c.get() == cell; });
    if (touched_.get() == cell)
        touched_.reset();
    cell->reset();
    freed_.push_back(cell);
    if (cell->getParent() == getInnerContainer())
        removeChild(cell, true);
}

TableViewCell* TableView::dequeueCell()
{
    if (freed_.empty())
        return nullptr;
    // The cell that has waited longest goes out first.
    RefPtr<TableViewCell> cell = std::move(freed_.front());
    freed_.erase(freed_.begin());
    // Handed to the release pool: the caller returns it to the table, which keeps it from then on.
    return cell.autorelease();
}

TableViewCell* TableView::cellAtIndex(ssize_t idx) const
{
    for (const auto& cell : used_)
    {
        if (cell->getIdx() == idx)
            return cell.get();
    }
    return nullptr;
}

std::vector<TableViewCell*> TableView::getVisibleCells() const
{
    std::vector<TableViewCell*> cells;
    for (const auto& cell : used_)
        cells.push_back(cell.get());
    return cells;
}

void TableView::onInnerChildRemoved(Node* child)
{
    // Covers cells removed by other code: left in used_, the row would count as shown and
    // updateCells would never fill it again.
    std::erase_if(used_, [&](const auto& c) { return c.get() == child; });
}

void TableView::onScrolled()
{
    if (updating_)
        return;
    // Cells are brought up to date first, so the delegate sees the ones now in sight.
    updateCells();
    if (delegate_)
        delegate_->scrollViewDidScroll(this);
}

// --- touches ---------------------------------------------------------------------------------------------

TableViewCell* TableView::cellAtPoint(const Vec2& worldPoint) const
{
    // Rules out points on parts of cells that stick out beyond the view.
    if (!Widget::hitTest(worldPoint))
        return nullptr;
    Vec2 local = getInnerContainer()->convertToNodeSpace(worldPoint);
    for (const auto& cell : used_)
    {
        ssize_t idx = cell->getIdx();
        if (idx < 0 || idx >= static_cast<ssize_t>(sizes_.size()))
            continue;
        const Size& size = sizes_[static_cast<size_t>(idx)];
        // Uses the size given by the data source, not the node's own, so a vertical table's cells
        // need a width as well to be touchable.
        if (size.width > 0 && size.height > 0 && Rect(cell->getPosition(), size).containsPoint(local))
            return cell.get();
    }
    return nullptr;
}

void TableView::pressCell(TableViewCell* cell)
{
    touched_ = cell;
    if (cell && delegate_)
        delegate_->tableCellHighlight(this, cell);
}

void TableView::releaseCell(bool touched)
{
    RefPtr<TableViewCell> cell = touched_;
    // Cleared before the delegate is called, so a reload or another release from inside the
    // callback cannot report the same cell twice. The local reference keeps the cell alive
    // meanwhile.
    touched_.reset();
    if (!cell)
        return;
    RefPtr<TableView> keep(this);
    if (delegate_)
        delegate_->tableCellUnhighlight(this, cell.get());
    if (touched && delegate_)
        delegate_->tableCellTouched(this, cell.get());
}

bool TableView::onTouchBegan(Touch* touch, Event* event)
{
    if (!ScrollView::onTouchBegan(touch, event))
        return false;
    pressCell(cellAtPoint(touch->getLocation()));
    return true;
}

void TableView::onTouchMoved(Touch* touch, Event* event)
{
    ScrollView::onTouchMoved(touch, event);
    if (dragging_ && touched_)
        releaseCell(false);
}

void TableView::onTouchEnded(Touch* touch, Event* event)
{
    RefPtr<TableView> keep(this);
    // Worked out before the base call, which resets dragging_ and would make the end of a drag
    // look like a tap.
    bool tap = !dragging_ && touched_ && cellAtPoint(touch->getLocation()) == touched_.get();
    ScrollView::onTouchEnded(touch, event);
    releaseCell(tap);
}

void TableView::onTouchCancelled(Touch* touch, Event* event)
{
    ScrollView::onTouchCancelled(touch, event);
    releaseCell(false);
}

void TableView::interceptTouchEvent(TouchEventType event, Widget* sender, Touch* touch)
{
    RefPtr<TableView> keep(this);
    // Also read before the base call. The child widget must still be highlighted, and the cell
    // under the finger is checked again at ENDED.
    bool tap = event == TouchEventType::ENDED && !dragging_ && sender->isHighlighted();
    ScrollView::interceptTouchEvent(event, sender, touch);
    switch (event)
    {
    case TouchEventType::BEGAN:
        pressCell(cellAtPoint(touch->getLocation()));
        break;
    case TouchEventType::MOVED:
        if (dragging_ && touched_)
            releaseCell(false);
        break;
    case TouchEventType::ENDED:
        releaseCell(tap && touched_ && cellAtPoint(touch->getLocation()) == touched_.get());
        break;
    case TouchEventType::CANCELED:
        releaseCell(false);
        break;
    }
}

void TableView::copySpecialProperties(const Widget* model)
{
    ScrollView::copySpecialProperties(model);
    auto* from = dynamic_cast<const TableView*>(model);
    if (!from)
        return;
    // The copy shares the source and delegate pointers but takes no sizes or cells, so it needs
    // its own reloadData.
    dataSource_ = from->dataSource_;
    delegate_ = from->delegate_;
    fillOrder_ = from->fillOrder_;
}

} // namespace engine::ui
