// The list view widget: a scroll view that lines its items up with a margin, and reports which item a tap
// selects.
#pragma once

#include "ui/ScrollView.h"

#include <sys/types.h>

namespace engine::ui
{

class ListView : public ScrollView
{
public:
    // Where items stand across the list: the first three for a vertical list, the last three for a
    // horizontal one.
    enum class Gravity
    {
        LEFT,
        RIGHT,
        CENTER_HORIZONTAL,
        TOP,
        BOTTOM,
        CENTER_VERTICAL
    };
    enum class EventType
    {
        ON_SELECTED_ITEM_START,
        ON_SELECTED_ITEM_END
    };
    using ccListViewCallback = std::function<void(Ref* sender, EventType type)>;

    static ListView* create();
    bool init() override;

    void pushBackCustomItem(Widget* item);
    void insertCustomItem(Widget* item, ssize_t index);
    void removeItem(ssize_t index);
    void removeLastItem();
    void removeAllItems();
    // Null when the index is out of range.
    Widget* getItem(ssize_t index) const;
    const std::vector<Widget*>& getItems() const { return items_; }
    // -1 for a widget that is not an item.
    ssize_t getIndex(Widget* item) const;
    // The item of the last tap, or -1.
    ssize_t getCurSelectedIndex() const { return selected_; }

    void setGravity(Gravity gravity);
    Gravity getGravity() const { return gravity_; }
    void setItemsMargin(float margin);
    float getItemsMargin() const { return margin_; }

    // A tap on an item (or on its place in the list) reports START when it begins and END when it is
    // released there; a drag that scrolls reports no END.
    void addEventListener(ccListViewCallback callback) { listCallback_ = std::move(callback); }

    // Shows the item so that its point `itemAnchor` (0..1 of its size) lies at `ratioInView` (0..1 of the
    // view), as far as the bounds allow.
    void jumpToItem(ssize_t index, const Vec2& ratioInView, const Vec2& itemAnchor);
    void scrollToItem(ssize_t index, const Vec2& ratioInView, const Vec2& itemAnchor, float seconds = 1.0f);

    // Places the items; it runs by itself when items come and go.
    void doLayout();

    using ScrollView::addChild;
    void addChild(Node* child, int localZOrder) override;
    void setContentSize(const Size& size) override;
    void interceptTouchEvent(TouchEventType event, Widget* sender, Touch* touch) override;

protected:
    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;
    void onInnerChildRemoved(Node* child) override;

    Widget* createCloneInstance() const override { return ListView::create(); }
    void copySpecialProperties(const Widget* model) override;

private:
    void selectedItemEvent(EventType type);
    ssize_t itemAt(const Vec2& worldPoint) const;
    Vec2 targetForItem(ssize_t index, const Vec2& ratioInView, const Vec2& itemAnchor);
    void requestLayout();

    std::vector<Widget*> items_;
    Gravity gravity_ = Gravity::CENTER_VERTICAL;
    float margin_ = 0;
    ssize_t selected_ = -1;
    ssize_t pressed_ = -1;
    bool inLayout_ = false;
    ccListViewCallback listCallback_;
};

} // namespace engine::ui
