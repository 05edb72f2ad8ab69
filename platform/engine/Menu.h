// A menu of image items: a touch on an item shows its pressed picture and, released on it, runs its callback.
#pragma once

#include "engine/Event.h"
#include "engine/Node.h"
#include "engine/Sprite.h"

#include <functional>
#include <initializer_list>

namespace engine
{

class MenuItem : public Node
{
public:
    using Callback = std::function<void(Ref* sender)>;
    void setCallback(Callback callback) { callback_ = std::move(callback); }
    virtual void activate();
    virtual void selected() { selected_ = true; }
    virtual void unselected() { selected_ = false; }
    bool isSelected() const { return selected_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    Rect rect() const { return getBoundingBox(); }

protected:
    Callback callback_;
    bool selected_ = false;
    bool enabled_ = true;
};

class MenuItemImage : public MenuItem
{
public:
    using Node::init;
    static MenuItemImage* create(const std::string& normalPicture, const std::string& selectedPicture,
                                 const Callback& callback);
    bool init(const std::string& normalPicture, const std::string& selectedPicture, const Callback& callback);
    void selected() override;
    void unselected() override;
    Sprite* getNormalImage() const { return normal_; }
    Sprite* getSelectedImage() const { return selectedImage_; }
    std::string getDescriptionTexture() const override;

private:
    Sprite* normal_ = nullptr;
    Sprite* selectedImage_ = nullptr;
};

class Menu : public Node
{
public:
    static Menu* create();
    static Menu* create(std::initializer_list<MenuItem*> items);
    static Menu* createWithArray(const std::vector<MenuItem*>& items);
    bool init() override;
    bool init(const std::vector<MenuItem*>& items);
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    // Lays the items out in one column, centred on the menu's position.
    void alignItemsVerticallyWithPadding(float padding);
    // The touch listener is registered on every entry, so a menu cleaned up and added again still works.
    void onEnter() override;

private:
    RefPtr<EventListenerTouchOneByOne> listener_;
    MenuItem* itemForTouch(const class Touch* touch) const;
    MenuItem* selectedItem_ = nullptr;
    bool enabled_ = true;
};

} // namespace engine
