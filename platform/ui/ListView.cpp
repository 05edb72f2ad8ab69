// The list view widget.
#include "ui/ListView.h"

#include <algorithm>
#include <cmath>

namespace engine::ui
{
namespace
{
// Keeps the widgets of a scroll view's inner container in one column or row and turns touches on
// them into selection events. items_ holds those widgets in list order, while selected_ and
// pressed_ are indexes into it, so inserting and removing also shift selected_. Changes of items,
// gravity, margin or size lead to doLayout, which first sizes the inner container and then places
// the items in it. Touches arrive by two ways: interceptTouchEvent handles those passed on with a
// sending widget, and the onTouch methods handle those the list takes itself.
Size boxSize(const Node* node)
{
    const Size& s = node->getContentSize();
    // A mirrored item has a negative scale but still takes up room, hence the absolute values.
    return Size(s.width * std::fabs(node->getScaleX()), s.height * std::fabs(node->getScaleY()));
}
} // namespace

ListView* ListView::create()
{
    return createRef<ListView>();
}

bool ListView::init()
{
    ScrollView::init();
    // With the initial gravity, CENTER_VERTICAL, a vertical list falls to the default case of
    // doLayout and stands its items at the left.
    setDirection(Direction::VERTICAL);
    return true;
}

// --- items -------------------------------------------------------------------------------------------------

void ListView::addChild(Node* child, int localZOrder)
{
    if (!child)
        return;
    ScrollView::addChild(child, localZOrder);
    // Only widgets that ended up in the inner container become items; other nodes are added as
    // children but get no place in the row.
    if (auto* widget = dynamic_cast<Widget*>(child); widget && child->getParent() == getInnerContainer())
        items_.push_back(widget);
    doLayout();
}

void ListView::pushBackCustomItem(Widget* item)
{
    addChild(item);
}

void ListView::insertCustomItem(Widget* item, ssize_t index)
{
    if (!item)
        return;
    ScrollView::addChild(item, item->getLocalZOrder());
    if (item->getParent() != getInnerContainer())
        return;
    // An index outside the list is pulled to its nearer end, so -3 inserts at the front and 99
    // appends.
    index = std::clamp<ssize_t>(index, 0, static_cast<ssize_t>(items_.size()));
    items_.insert(items_.begin() + index, item);
    // Keeps the selection on the same widget: with 2 selected, an insert at 1 makes it 3. The
    // clamped index is at least 0, so -1 for no selection stays.
    if (selected_ >= index)
        ++selected_;
    doLayout();
}

void ListView::removeItem(ssize_t index)
{
    if (Widget* item = getItem(index))
    {
        // items_ is not touched here; onInnerChildRemoved takes the entry out, and the layout
        // below must come after that.
        removeChild(item, true);
        doLayout();
    }
}

void ListView::removeLastItem()
{
    // On an empty list this asks for index -1, for which getItem gives null, and nothing happens.
    removeItem(static_cast<ssize_t>(items_.size()) - 1);
}

void ListView::removeAllItems()
{
    removeAllChildrenWithCleanup(true);
    selected_ = -1;
    doLayout();
}

void ListView::onInnerChildRemoved(Node* child)
{
    auto it = std::find(items_.begin(), items_.end(), child);
    if (it == items_.end())
        return;
    // The index has to be taken before the erase, which invalidates the iterator. With 3 selected,
    // removing 1 leaves 2 selected, and removing 3 leaves none.
    ssize_t index = it - items_.begin();
    items_.erase(it);
    if (selected_ == index)
        selected_ = -1;
    else if (selected_ > index)
        --selected_;
    // Removed by someone else (the item itself, a callback): the others close up on the next frame.
    requestLayout();
}

Widget* ListView::getItem(ssize_t index) const
{
    if (index < 0 || index >= static_cast<ssize_t>(items_.size()))
        return nullptr;
    return items_[static_cast<size_t>(index)];
}

ssize_t ListView::getIndex(Widget* item) const
{
    auto it = std::find(items_.begin(), items_.end(), item);
    return it == items_.end() ? -1 : it - items_.begin();
}

void ListView::setGravity(Gravity gravity)
{
    gravity_ = gravity;
    doLayout();
}

void ListView::setItemsMargin(float margin)
{
    margin_ = margin;
    doLayout();
}

void ListView::setContentSize(const Size& size)
{
    ScrollView::setContentSize(size);
    doLayout();
}

// --- layout ------------------------------------------------------------------------------------------------

void ListView::requestLayout()
{
    scheduleOnce([this](float) { doLayout(); }, 0, "ui.ListView.layout");
}

void ListView::doLayout()
{
    // Calls that come back in while items are being placed return at once, as do calls made before
    // there is an inner container.
    if (inLayout_ || !getInnerContainer())
        return;
    inLayout_ = true;
    // This run does the work of any layout still waiting from requestLayout, so that one is
    // dropped.
    unschedule("ui.ListView.layout");
    const bool vertical = getDirection() != Direction::HORIZONTAL;
    float total = 0;
    for (size_t i = 0; i < items_.size(); ++i)
    {
        Size s = boxSize(items_[i]);
        // The margin goes between items only: three items of 40 with a margin of 10 make 140.
        total += (vertical ? s.height : s.width) + (i > 0 ? margin_ : 0);
    }
    setInnerContainerSize(vertical ? Size(contentSize_.width, total) : Size(total, contentSize_.height));
    // The size is read back because the container need not have taken exactly the total; if it is
    // taller, the items still start at its top edge.
    const Size inner = getInnerContainerSize();
    float cursor = vertical ? inner.height : 0;
    for (Widget* item : items_)
    {
        Size s = boxSize(item);
        Vec2 a = item->getAnchorPoint();
        Vec2 pos;
        if (vertical)
        {
            // y grows upwards, so the column is filled from the top down, and the position is that
            // of the anchor. With an inner height of 140, a height of 40, a margin of 10 and
            // anchor 0.5, the first two items get y 120 and 70.
            pos.y = cursor - (1 - a.y) * s.height;
            cursor -= s.height + margin_;
            switch (gravity_)
            {
            case Gravity::RIGHT:
                pos.x = inner.width - (1 - a.x) * s.width;
                break;
            case Gravity::CENTER_HORIZONTAL:
                // The anchor is offset from the middle: at inner width 200, an item 60 wide with
                // anchor 0 gets x 70 and covers 70 to 130.
                pos.x = inner.width / 2 - (0.5f - a.x) * s.width;
                break;
            default:
                pos.x = a.x * s.width;
                break;
            }
        }
        else
        {
            pos.x = cursor + a.x * s.width;
            cursor += s.width + margin_;
            switch (gravity_)
            {
            case Gravity::TOP:
                pos.y = inner.height - (1 - a.y) * s.height;
                break;
            case Gravity::BOTTOM:
                pos.y = a.y * s.height;
                break;
            // CENTER_VERTICAL lands here, and so do the gravities meant for vertical lists.
            default:
                pos.y = inner.height / 2 - (0.5f - a.y) * s.height;
                break;
            }
        }
        item->setPosition(pos);
    }
    inLayout_ = false;
}

Vec2 ListView::targetForItem(ssize_t index, const Vec2& ratioInView, const Vec2& itemAnchor)
{
    // Brings the positions up to date first, as a layout may still be waiting for the next frame.
    doLayout();
    Widget* item = getItem(index);
    // For an index out of range the target is the present position, so the list stays where it is.
    if (!item)
        return getInnerContainerPosition();
    Rect box = item->getBoundingBox();
    Vec2 point(box.getMinX() + itemAnchor.x * box.size.width, box.getMinY() + itemAnchor.y * box.size.height);
    // The container is shifted until the item's point meets the view's point: with a view 100
    // high, ratio 1 and a point at y 120, its y becomes -20.
    return Vec2(ratioInView.x * contentSize_.width - point.x, ratioInView.y * contentSize_.height - point.y);
}

void ListView::jumpToItem(ssize_t index, const Vec2& ratioInView, const Vec2& itemAnchor)
{
    // A scroll still running would otherwise carry the container away from the new position.
    stopAutoScroll();
    setInnerContainerPosition(targetForItem(index, ratioInView, itemAnchor));
}

void ListView::scrollToItem(ssize_t index, const Vec2& ratioInView, const Vec2& itemAnchor, float seconds)
{
    startAutoScroll(targetForItem(index, ratioInView, itemAnchor), seconds, true);
}

// --- selection -----------------------------------------------------------------------------------------------

void ListView::selectedItemEvent(EventType type)
{
    if (!listCallback_)
        return;
    // The callback may release the list or set another listener, so both the list and the function
    // being run are held until it returns.
    RefPtr<ListView> keep(this);
    auto callback = listCallback_;
    callback(this, type);
}

ssize_t ListView::itemAt(const Vec2& worldPoint) const
{
    // Goes from the last item to the first, so where items overlap the later one wins.
    for (size_t i = items_.size(); i-- > 0;)
    {
        if (items_[i]->isVisible() && items_[i]->Widget::hitTest(worldPoint))
            return static_cast<ssize_t>(i);
    }
    return -1;
}

void ListView::interceptTouchEvent(TouchEventType event, Widget* sender, Touch* touch)
{
    RefPtr<ListView> keep(this);
    ScrollView::interceptTouchEvent(event, sender, touch);
    if (!touchEnabled_ || event == TouchEventType::MOVED)
        return;
    // The item is the sender itself or the ancestor of it that stands in the list.
    Node* node = sender;
    // Climbs from, say, a button inside a panel to the panel that is the item. If the top is
    // reached first, node is null and getIndex gives -1.
    while (node && node->getParent() != getInnerContainer())
        node = node->getParent();
    ssize_t index = getIndex(dynamic_cast<Widget*>(node));
    if (index < 0)
        return;
    // Set before the event goes out, so a listener that asks for getCurSelectedIndex gets this
    // item.
    selected_ = index;
    if (sender->isHighlighted())
        selectedItemEvent(event == TouchEventType::BEGAN ? EventType::ON_SELECTED_ITEM_START
                                                         : EventType::ON_SELECTED_ITEM_END);
}

// A touch that no item claimed (items that take no touches themselves) still selects the item under it.
bool ListView::onTouchBegan(Touch* touch, Event* event)
{
    RefPtr<ListView> keep(this);
    // Cleared before the base class can refuse the touch, so no earlier press is left over.
    pressed_ = -1;
    if (!ScrollView::onTouchBegan(touch, event))
        return false;
    pressed_ = itemAt(touch->getLocation());
    if (pressed_ >= 0)
    {
        selected_ = pressed_;
        selectedItemEvent(EventType::ON_SELECTED_ITEM_START);
    }
    return true;
}

void ListView::onTouchEnded(Touch* touch, Event* event)
{
    RefPtr<ListView> keep(this);
    // Worked out before the base class ends the touch, since that may change dragging_ or move the
    // items.
    bool tap = pressed_ >= 0 && !dragging_ && itemAt(touch->getLocation()) == pressed_;
    pressed_ = -1;
    ScrollView::onTouchEnded(touch, event);
    if (tap)
        selectedItemEvent(EventType::ON_SELECTED_ITEM_END);
}

void ListView::onTouchCancelled(Touch* touch, Event* event)
{
    pressed_ = -1;
    ScrollView::onTouchCancelled(touch, event);
}

// --- copies ------------------------------------------------------------------------------------------------

void ListView::copySpecialProperties(const Widget* model)
{
    ScrollView::copySpecialProperties(model);
    auto* from = dynamic_cast<const ListView*>(model);
    if (!from)
        return;
    // The fields are set directly, without the layout that the setters run. The selection is not
    // taken over.
    gravity_ = from->gravity_;
    margin_ = from->margin_;
    listCallback_ = from->listCallback_;
}

} // namespace engine::ui
