// The table view widget: a scroll view of cells asked from a data source, where only the cells in sight
// exist and cells that scroll away are handed out again for reuse.
#pragma once

#include "ui/ScrollView.h"
#include "ui/TableViewCell.h"
#include "ui/TableViewDataSource.h"
#include "ui/TableViewDelegate.h"

#include <vector>

namespace engine::ui
{

class TableView : public ScrollView
{
public:
    // The order of the cells of a vertical table.
    enum class VerticalFillOrder
    {
        TOP_DOWN,
        BOTTOM_UP
    };

    // The data source and the delegate are not owned; they must outlive the table or be unset first.
    static TableView* create(TableViewDataSource* dataSource, const Size& viewSize);
    bool init() override;
    bool init(TableViewDataSource* dataSource, const Size& viewSize);
    ~TableView() override;

    void setDataSource(TableViewDataSource* dataSource) { dataSource_ = dataSource; }
    TableViewDataSource* getDataSource() const { return dataSource_; }
    void setDelegate(TableViewDelegate* delegate) { delegate_ = delegate; }
    TableViewDelegate* getDelegate() const { return delegate_; }
    void setVerticalFillOrder(VerticalFillOrder order);
    VerticalFillOrder getVerticalFillOrder() const { return fillOrder_; }
    void setViewSize(const Size& size) { setContentSize(size); }
    void setDirection(Direction direction) override;

    // Asks the data source again for the number and sizes of the cells, puts every cell away and fills what
    // is in sight.
    void reloadData();
    // A cell that waits for reuse, or null.
    TableViewCell* dequeueCell();
    // The cell in sight that shows `idx`, or null.
    TableViewCell* cellAtIndex(ssize_t idx) const;
    // The cells in sight, in no particular order.
    std::vector<TableViewCell*> getVisibleCells() const;
    size_t getFreeCellCount() const { return freed_.size(); }
    // Where the cell of `idx` lies in the inner container.
    Vec2 offsetFromIndex(ssize_t idx) const;

    void setContentSize(const Size& size) override;
    void interceptTouchEvent(TouchEventType event, Widget* sender, Touch* touch) override;

protected:
    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;
    void onScrolled() override;
    void onInnerChildRemoved(Node* child) override;

    Widget* createCloneInstance() const override { return createRef<TableView>(); }
    void copySpecialProperties(const Widget* model) override;
    void copyClonedWidgetChildren(const Widget*) override {}

private:
    void relayout();
    void updateCells();
    bool inSight(ssize_t idx) const;
    void recycle(TableViewCell* cell);
    TableViewCell* cellAtPoint(const Vec2& worldPoint) const;
    void pressCell(TableViewCell* cell);
    void releaseCell(bool touched);

    TableViewDataSource* dataSource_ = nullptr;
    TableViewDelegate* delegate_ = nullptr;
    VerticalFillOrder fillOrder_ = VerticalFillOrder::BOTTOM_UP;
    std::vector<Size> sizes_;
    std::vector<float> offsets_;
    std::vector<RefPtr<TableViewCell>> used_;
    std::vector<RefPtr<TableViewCell>> freed_;
    RefPtr<TableViewCell> touched_;
    bool updating_ = false;
};

} // namespace engine::ui
