// The first-start dialog: the owner's name and photo, stored once a name is confirmed.
#include "players/DailogSetNameLayer.h"

#include "audio/SoundEngine.h"
#include "board/ImagePicker.h"
#include "core/SqlUtil.h"
#include "engine/Action.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Texture.h"
#include "engine/UserDefault.h"
#include "layouts/DailogSetNameLayerLayout.h"
#include "players/PlayerPicture.h"
#include "ui/Button.h"
#include "ui/FindNode.h"
#include "ui/LayoutLoader.h"

#include <string>

using namespace engine;
namespace L = layouts::DailogSetNameLayer;

namespace
{
constexpr int kTagOk = 1;
constexpr int kTagAlbum = 2;
constexpr int kTagShot = 3;
constexpr const char* kImageEvent = "GET_IMAGE";
constexpr int kImageListenerPriority = 12;
constexpr int kNameMaxLength = 20;
} // namespace

DailogSetNameLayer* DailogSetNameLayer::creatDailog()
{
    return create();
}

DailogSetNameLayer* DailogSetNameLayer::create()
{
    return createRef<DailogSetNameLayer>();
}

DailogSetNameLayer::~DailogSetNameLayer()
{
    *pickerToken = false;
    unregisterImageListener();
}

bool DailogSetNameLayer::init()
{
    if (!Layer::init())
        return false;
    Node* root = ui::LayoutLoader::loadSized(L::kFile);
    addChild(root);
    Node* panel = ui::findNode<Node>(root, L::kDailog);
    if (panel)
        panel->setScale(0);
    imageDef = ui::findNode<Sprite>(root, L::kImageDef);
    if (imageDef)
        imageDefSize = Size(imageDef->getContentSize().width * imageDef->getScaleX(),
                            imageDef->getContentSize().height * imageDef->getScaleY());

    iconPath = SqlUtil::getMyIconPath();
    // A stored path whose file is gone is kept; one whose file cannot be shown is dropped.
    switch (PlayerPicture::check(iconPath))
    {
    case PlayerPicture::Verdict::Usable:
        showPicture();
        break;
    case PlayerPicture::Verdict::Missing:
        break;
    case PlayerPicture::Verdict::Unreadable:
    case PlayerPicture::Verdict::TooLarge:
        log("<%s> the stored photo cannot be shown and is dropped: %s", logTag, iconPath.c_str());
        iconPath.clear();
        break;
    }

    if (!panel)
        return true;
    // The layout's plain text field gives way to an edit box with the keyboard's done key.
    if (Node* field = ui::findNode<Node>(root, L::kEditText))
        field->removeFromParent();
    ui::EditBox* box = ui::EditBox::create(Size(490, 63), "Res/btn_transparent_bg.png");
    if (!box)
        return true;
    box->setName("editText");
    box->setAnchorPoint(Vec2(0, 0));
    box->setPosition(Vec2(305.28f, 420.89f));
    box->setFontSize(50);
    box->setFontColor(Color3B::BLACK);
    box->setPlaceHolder("");
    box->setInputMode(ui::EditBox::InputMode::SINGLE_LINE);
    box->setReturnType(ui::EditBox::KeyboardReturnType::DONE);
    box->setMaxLength(kNameMaxLength);
    box->setText(SqlUtil::getMyName());
    panel->addChild(box);
    return true;
}

void DailogSetNameLayer::onEnter()
{
    Layer::onEnter();
    regViewItem();
    SoundEngine::getInstance()->playEffect("audio/btn.mp3", false, 1.0f, 0.0f, 1.0f);
    if (Node* root = getChildByName(L::kRoot))
        if (Node* panel = ui::findNode<Node>(root, L::kDailog))
            panel->runAction(ScaleTo::create(0.2f, 1.0f));
    if (!imageListener)
    {
        imageListener = EventListenerCustom::create(kImageEvent, [this](EventCustom*) { getImage(); });
        getEventDispatcher()->addEventListenerWithFixedPriority(imageListener, kImageListenerPriority);
    }
}

void DailogSetNameLayer::onExit()
{
    unregisterImageListener();
    Layer::onExit();
}

void DailogSetNameLayer::regViewItem()
{
    Node* root = getChildByName(L::kRoot);
    if (!root)
        return;
    for (const char* path : {L::kButtonOk, L::kButtonAlbum, L::kButtonShot})
        if (auto* button = ui::findNode<ui::Button>(root, path))
            button->addTouchEventListener([this](Ref* sender, ui::Widget::TouchEventType type)
                                          { BtnCallback(sender, type); });
}

void DailogSetNameLayer::BtnCallback(Ref* sender, ui::Widget::TouchEventType type)
{
    if (type != ui::Widget::TouchEventType::ENDED)
        return;
    log("<%s> BtnCallback", logTag);
    auto* node = dynamic_cast<Node*>(sender);
    if (!node)
        return;
    std::weak_ptr<bool> token = pickerToken;
    switch (node->getTag())
    {
    case kTagOk:
    {
        ui::EditBox* box = nameBox();
        if (!box)
            return;
        const std::string name = box->getText();
        if (name.empty())
        {
            box->setPlaceHolder("Can not be empty!");
            return;
        }
        KeyValueFile* store = UserDefault::getInstance();
        store->setBoolForKey("FirstStart", true);
        store->flush();
        if (!SqlUtil::insertMaster(name, iconPath))
            log("<%s> the owner could not be stored", logTag);
        // The opener's function or the removal may let go of the last reference to this dialog.
        RefPtr<DailogSetNameLayer> keep(this);
        std::function<void()> done = callback;
        if (done)
            done();
        unregisterImageListener();
        *pickerToken = false;
        removeFromParentAndCleanup(true);
        break;
    }
    case kTagAlbum:
        ImagePicker::getInstance()->openPhoto(
            [this, token](std::string path)
            {
                if (auto alive = token.lock(); alive && *alive)
                    onPictureSaved("openPhoto", path);
            });
        break;
    case kTagShot:
        ImagePicker::getInstance()->openCamera(
            [this, token](std::string path)
            {
                if (auto alive = token.lock(); alive && *alive)
                    onPictureSaved("openCamera", path);
            });
        break;
    default:
        break;
    }
}

void DailogSetNameLayer::onPictureSaved(const char* source, const std::string& path)
{
    log("< %s >get %s::%s", logTag, source, path.c_str());
    // A refused picture leaves the photo (and the path) that the dialog had.
    if (!PlayerPicture::acceptOrRefuse(this, path, logTag))
        return;
    iconPath = path;
    Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(kImageEvent);
}

void DailogSetNameLayer::getImage()
{
    scheduleOnce(&DailogSetNameLayer::setImage, kPictureDelay);
}

void DailogSetNameLayer::setImage(float)
{
    log("< %s > setImage: %s", logTag, iconPath.c_str());
    showPicture();
}

void DailogSetNameLayer::showPicture()
{
    if (!imageDef || iconPath.empty())
        return;
    // A picture saved again under the same path must be read anew.
    TextureCache::getInstance()->removeTextureForKey(iconPath);
    Sprite* picture = Sprite::create(iconPath);
    Texture2D* texture = picture ? picture->getTexture() : nullptr;
    if (!texture || texture->isPlaceholder())
        return;
    imageDef->setSpriteFrame(picture->getSpriteFrame());
    const Size& size = imageDef->getContentSize();
    if (size.width > 0 && size.height > 0 && imageDefSize.width > 0 && imageDefSize.height > 0)
        imageDef->setScale(imageDefSize.width / size.width, imageDefSize.height / size.height);
}

void DailogSetNameLayer::unregisterImageListener()
{
    if (!imageListener)
        return;
    if (Director::hasInstance())
        Director::getInstance()->getEventDispatcher()->removeEventListener(imageListener);
    imageListener = nullptr;
}

ui::EditBox* DailogSetNameLayer::nameBox() const
{
    Node* root = getChildByName(L::kRoot);
    return root ? ui::findNode<ui::EditBox>(root, L::kEditText) : nullptr;
}
