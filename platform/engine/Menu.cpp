// Menus of image items.
#include "engine/Menu.h"

#include "engine/Director.h"
#include "engine/Event.h"

namespace engine
{

void MenuItem::activate()
{
    // A disabled item, or one without a callback, does nothing.
    if (enabled_ && callback_)
    {
        // The callback may remove the item from its menu; this reference keeps it alive until the
        // call returns.
        RefPtr<Ref> keep(this);
        // Runs a copy, so a callback that calls setCallback does not destroy the function being
        // executed.
        Callback callback = callback_;
        callback(this);
    }
}

MenuItemImage* MenuItemImage::create(const std::string& normalPicture, const std::string& selectedPicture,
                                     const Callback& callback)
{
    return createRef<MenuItemImage>(normalPicture, selectedPicture, callback);
}

bool MenuItemImage::init(const std::string& normalPicture, const std::string& selectedPicture, const Callback& callback)
{
    anchorPoint_ = Vec2(0.5f, 0.5f);
    callback_ = callback;
    normal_ = Sprite::create(normalPicture);
    // Both pictures are anchored at their bottom-left corner, so they share the item's origin.
    normal_->setAnchorPoint(Vec2());
    addChild(normal_);
    // The touch area is the normal picture's size, even if the selected picture is larger.
    setContentSize(normal_->getContentSize());
    if (!selectedPicture.empty())
    {
        selectedImage_ = Sprite::create(selectedPicture);
        selectedImage_->setAnchorPoint(Vec2());
        selectedImage_->setVisible(false);
        addChild(selectedImage_);
    }
    return true;
}

void MenuItemImage::selected()
{
    // The base call records the state even when there is no second picture to show.
    MenuItem::selected();
    if (selectedImage_)
    {
        normal_->setVisible(false);
        selectedImage_->setVisible(true);
    }
}

void MenuItemImage::unselected()
{
    MenuItem::unselected();
    normal_->setVisible(true);
    if (selectedImage_)
        selectedImage_->setVisible(false);
}

std::string MenuItemImage::getDescriptionTexture() const
{
    return normal_->getDescriptionTexture();
}

Menu* Menu::create()
{
    return createRef<Menu>();
}

Menu* Menu::create(std::initializer_list<MenuItem*> items)
{
    return createWithArray(std::vector<MenuItem*>(items));
}

Menu* Menu::createWithArray(const std::vector<MenuItem*>& items)
{
    return createRef<Menu>(items);
}

bool Menu::init()
{
    // An empty list still gives the menu its size, position and touch listener.
    return init({});
}

bool Menu::init(const std::vector<MenuItem*>& items)
{
    Size visible = Director::getInstance()->getVisibleSize();
    setContentSize(visible);
    // The position now means the menu's corner. With a visible size of 800x600 that corner goes to
    // (400, 300), so an item at (0, 0) appears mid-screen when the parent sits at the origin.
    setIgnoreAnchorPointForPosition(true);
    anchorPoint_ = Vec2(0.5f, 0.5f);
    position_ = Vec2(visible.width / 2, visible.height / 2);
    for (MenuItem* item : items)
    {
        // Null entries are skipped quietly; addChild would log each one.
        if (item)
            addChild(item);
    }
    auto* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](Touch* touch, Event*)
    {
        // While an item is held, a second touch is refused, so selectedItem_ belongs to one touch
        // at a time.
        if (!enabled_ || !isVisibleOnScreen() || selectedItem_)
            return false;
        selectedItem_ = itemForTouch(touch);
        if (!selectedItem_)
            return false;
        selectedItem_->selected();
        return true;
    };
    listener->onTouchMoved = [this](Touch* touch, Event*)
    {
        MenuItem* item = itemForTouch(touch);
        // Nothing changes while the touch stays on the same item. Sliding off leaves none
        // selected, and sliding onto another selects that one, so the release activates the item
        // found by the last move, not the one first pressed.
        if (item == selectedItem_)
            return;
        if (selectedItem_)
            selectedItem_->unselected();
        selectedItem_ = item;
        if (selectedItem_)
            selectedItem_->selected();
    };
    listener->onTouchEnded = [this](Touch*, Event*)
    {
        // The callback may remove the menu itself; this reference keeps it alive until the handler
        // ends.
        RefPtr<Menu> keep(this);
        MenuItem* item = selectedItem_;
        // Cleared before the callback runs, so the callback finds the menu with no item held.
        selectedItem_ = nullptr;
        if (item)
        {
            // The normal picture is restored first, since activate may take the item off the
            // screen.
            item->unselected();
            item->activate();
        }
    };
    listener->onTouchCancelled = [this](Touch*, Event*)
    {
        // A cancelled touch restores the picture without running the callback.
        if (selectedItem_)
            selectedItem_->unselected();
        selectedItem_ = nullptr;
    };
    listener_ = listener;
    return true;
}

void Menu::onEnter()
{
    Node::onEnter();
    // Leaving without cleanup can keep the registration, so this avoids adding the listener twice.
    if (!listener_->isRegistered())
        getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener_.get(), this);
}

MenuItem* Menu::itemForTouch(const Touch* touch) const
{
    // Walks the draw order backwards, so the item drawn on top wins where items overlap.
    for (auto it = getSortedChildren().rbegin(); it != getSortedChildren().rend(); ++it)
    {
        auto* item = dynamic_cast<MenuItem*>(*it);
        // A hidden or disabled item does not block the touch; an item beneath can still take it.
        if (!item || !item->isVisible() || !item->isEnabled())
            continue;
        // The point is brought into the item's own space, so scale and rotation are accounted for
        // and the plain content size can be tested.
        Vec2 local = item->convertToNodeSpace(touch->getLocation());
        Rect r(0, 0, item->getContentSize().width, item->getContentSize().height);
        if (r.containsPoint(local))
            return item;
    }
    return nullptr;
}

void Menu::alignItemsVerticallyWithPadding(float padding)
{
    // Starting at minus one padding cancels the extra one the loop adds. Two items 40 high with
    // padding 10 give -10 + 50 + 50 = 90.
    float height = -padding;
    for (Node* child : children_)
        height += child->getContentSize().height * child->getScaleY() + padding;
    float y = height / 2;
    for (Node* child : children_)
    {
        float h = child->getContentSize().height * child->getScaleY();
        // Places the item's middle, which suits items anchored at their centre. In the same
        // example y starts at 45, so the items land at 25 and -25.
        child->setPosition(Vec2(0, y - h / 2));
        y -= h + padding;
    }
}

} // namespace engine
