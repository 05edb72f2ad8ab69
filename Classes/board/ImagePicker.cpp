// The photo picker bridge and its (unused) on-screen panel.
#include "board/ImagePicker.h"

#include "engine/Action.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "host/JniHelper.h"

#include <climits>

using namespace engine;

ImagePicker* ImagePicker::s_instance = nullptr;

// The first call also starts the listening, because the constructor adds the event listener. A
// picture reported before that finds no listener of this class.
ImagePicker* ImagePicker::getInstance()
{
    if (!s_instance)
        s_instance = new ImagePicker();
    return s_instance;
}

void ImagePicker::destoryInstance()
{
    delete s_instance;
    // Lets a later getInstance build a fresh picker instead of returning the deleted one.
    s_instance = nullptr;
}

ImagePicker::ImagePicker()
{
    // The listener captures this object, which is why the destructor has to remove it from the
    // dispatcher.
    listener_ = Director::getInstance()->getEventDispatcher()->addCustomEventListener(
        "ImagePickerEvent",
        [this](EventCustom* event)
        {
            // An event without a path, or one that arrives after removeListener, is dropped.
            if (!event->getUserData() || !callback_)
                return;
            log("<ImagePicker> m_callback:");
            Callback callback = callback_; // the callback may replace itself
            // The path is copied into a string because the event's data ends with the dispatch.
            // The stored callback stays set and also receives the next picture.
            callback(std::string(static_cast<const char*>(event->getUserData())));
        });
}

ImagePicker::~ImagePicker()
{
    // At shutdown the director may already be gone, and then there is no dispatcher left to leave.
    if (Director::hasInstance())
        Director::getInstance()->getEventDispatcher()->removeEventListener(listener_.get());
}

// When the host has no such method nothing is opened, and the callback that was just stored stays
// set without being called.
void ImagePicker::openWithHost(const char* method)
{
    host::JniMethodInfo info;
    if (!host::JniHelper::getStaticMethodInfo(info, host::kImagePickerClass, method, "()V"))
        return;
    host::JniHelper::callStaticVoidMethod(info);
    host::JniHelper::deleteLocalRef(info.classID);
}

void ImagePicker::openPhoto(const Callback& callback)
{
    // Stored before the host is asked, so that a result delivered during that call already finds
    // it.
    callback_ = callback;
    openWithHost("openPhoto");
}

void ImagePicker::openCamera(const Callback& callback)
{
    callback_ = callback;
    openWithHost("openCamera");
}

void ImagePicker::callImagePickerWithPhotoAndCamera(const Callback& callback)
{
    init();
    callback_ = callback;
}

void ImagePicker::init()
{
    Size visible = Director::getInstance()->getVisibleSize();
    panelLayer_ = LayerColor::create(Color4B(0, 0, 0, 125));

    panelBackground_ = Sprite::create("ImagePicker/bk.png");
    panelBackground_->setAnchorPoint(Vec2(0.5f, 0));
    panelBackground_->setPosition(Vec2(visible.width / 2, 0));
    panelLayer_->addChild(panelBackground_);

    auto* photo = MenuItemImage::create("ImagePicker/ButtonPhoto.png", "ImagePicker/ButtonPhoto1.png", nullptr);
    auto* camera = MenuItemImage::create("ImagePicker/ButtonCamera.png", "ImagePicker/ButtonCamera1.png", nullptr);
    auto* cancel = MenuItemImage::create("ImagePicker/ButtonCancel.png", "ImagePicker/ButtonCancel1.png",
                                         [this](Ref*) { closePanel(); });
    // Anchored at the top centre, so the positions below give each item's upper edge.
    for (MenuItem* item :
         {static_cast<MenuItem*>(photo), static_cast<MenuItem*>(camera), static_cast<MenuItem*>(cancel)})
        item->setAnchorPoint(Vec2(0.5f, 1));
    photo->setPosition(Vec2(visible.width / 2, 280));
    // The items are stacked downwards. With images 80 high, photo's top is at 280, camera's at 200
    // and cancel's at 100, the last with 20 of extra space.
    camera->setPosition(photo->getPosition() - Vec2(0, photo->getContentSize().height));
    cancel->setPosition(camera->getPosition() - Vec2(0, camera->getContentSize().height + 20));
    const char* titles[] = {"Photo", "Camera", "Cancel"};
    MenuItem* items[] = {photo, camera, cancel};
    for (int i = 0; i < 3; ++i)
    {
        auto* label = Label::createWithSystemFont(titles[i], "", 24);
        label->setTextColor(Color4B::BLACK);
        label->setPosition(Vec2(photo->getContentSize().width / 2, photo->getContentSize().height / 2));
        items[i]->addChild(label);
    }
    auto* menu = Menu::create({photo, camera, cancel});
    // With the menu at the origin, the item positions count directly in the panel's coordinates.
    menu->setPosition(Vec2());
    panelLayer_->addChild(menu);
    panelMenu_ = menu;

    auto* touch = EventListenerTouchOneByOne::create();
    touch->setSwallowTouches(true);
    touch->onTouchBegan = [this](Touch* t, Event*)
    {
        // The bounding box is in the panel's coordinates, so the touch point is converted to them
        // first. A touch outside the background closes the panel.
        if (panelLayer_ &&
            !panelBackground_->getBoundingBox().containsPoint(panelLayer_->convertToNodeSpace(t->getLocation())))
            closePanel();
        // Claiming the touch, together with swallowing, keeps it from listeners behind the panel.
        return true;
    };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(touch, panelBackground_);

    Scene* running = Director::getInstance()->getRunningScene();
    if (!running)
        return;
    running->scheduleOnce(
        [this](float)
        {
            // Asked again because the running scene may have changed during the wait.
            Scene* scene = Director::getInstance()->getRunningScene();
            if (!scene || !panelLayer_)
                return;
            scene->addChild(panelLayer_.get(), INT_MAX);
            float h = panelBackground_->getContentSize().height;
            // Both nodes are lowered by the background's height and then slide up by the same
            // amount. With a height of 300 the background starts at -300 and ends at 0.
            for (Node* n : {static_cast<Node*>(panelBackground_), panelMenu_})
            {
                n->setPositionY(n->getPositionY() - h);
                n->runAction(MoveBy::create(0.3f, Vec2(0, h)));
            }
            panelLayer_->setOpacity(0);
            // Ends at 125, the alpha that the layer was created with.
            panelLayer_->runAction(FadeTo::create(0.2f, 125));
        },
        0.1f, "ImagePickerScheduleOnce");
}

void ImagePicker::closePanel()
{
    // Nothing to close while the panel still waits to be attached, or once closing has begun.
    if (!panelLayer_ || !panelLayer_->getParent())
        return;
    float h = panelBackground_->getContentSize().height;
    panelBackground_->runAction(MoveBy::create(0.2f, Vec2(0, -h)));
    panelMenu_->runAction(MoveBy::create(0.2f, Vec2(0, -h)));
    panelLayer_->runAction(Sequence::create({FadeOut::create(0.2f), RemoveSelf::create()}));
    // The scene still holds the layer until RemoveSelf runs. Dropping this reference now makes a
    // second tap during the slide do nothing.
    panelLayer_.reset();
}
