// The player dialogs' shared steps.
#include "players/PlayerDialog.h"

#include "audio/SoundEngine.h"
#include "board/ImagePicker.h"
#include "core/AlertDailogLayer.h"
#include "core/Language.h"
#include "engine/Action.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Texture.h"
#include "layouts/PlayerDialogLayout.h"
#include "players/PlayerPicture.h"
#include "ui/Button.h"
#include "ui/EditBox.h"
#include "ui/FindNode.h"
#include "ui/LayoutLoader.h"
#include "ui/TextField.h"

#include <algorithm>

using namespace engine;
namespace L = layouts::PlayerDialog;

namespace
{
// Sent by onPictureSaved and heard by the listener made in onEnter. Both must use the same text,
// or a picked photo would never be shown.
constexpr const char* kImageEvent = "GET_IMAGE";
constexpr int kImageListenerPriority = 12;
} // namespace

PlayerDialog::~PlayerDialog()
{
    *pickerToken_ = false;
    // Does nothing when onExit or close has already removed the listener. It matters for a dialog
    // destroyed without either.
    unregisterImageListener();
}

bool PlayerDialog::isUsableName(const std::string& name)
{
    if (name.empty())
        return false;
    // Every byte must be a printable one, so "Al" passes and "Al" followed by a newline does not.
    return std::none_of(name.begin(), name.end(),
                        [](char c)
                        {
                            // Where char is signed, the bytes of a UTF-8 letter such as 0xC3 are
                            // negative and would count as below 0x20. The cast keeps accented and
                            // non-Latin names usable.
                            const auto u = static_cast<unsigned char>(c);
                            return u < 0x20 || u == 0x7f;
                        });
}

bool PlayerDialog::initDialog(const std::string& file)
{
    if (!Layer::init())
        return false;
    // Scripts and tests find the dialog by its class name.
    setName(logTag);
    Node* loaded = ui::LayoutLoader::loadSized(file);
    addChild(loaded);
    // Starts the panel invisible. onEnter then scales it to 1 in 0.2 s, so a dialog that never
    // enters the screen shows no panel.
    if (Node* panel = part(L::kDailog))
        panel->setScale(0);
    imageDef = dynamic_cast<Sprite*>(part(L::kImageDef));
    // Remembers the size at which the layout shows the photo, content size times scale: 200 x 200
    // at scale 0.5 gives 100 x 100. It is taken before any picture is set, since showPicture
    // changes both factors and fits each later picture to this size.
    if (imageDef)
        imageDefSize_ = Size(imageDef->getContentSize().width * imageDef->getScaleX(),
                             imageDef->getContentSize().height * imageDef->getScaleY());
    return true;
}

Node* PlayerDialog::root() const
{
    return getChildByName(L::kRoot);
}

// Gives null when there is no root or no such part, so callers test the result. This lets one set
// of steps serve layouts that lack some of the parts.
Node* PlayerDialog::part(const char* path) const
{
    Node* r = root();
    return r ? ui::findNode<Node>(r, path) : nullptr;
}

void PlayerDialog::onEnter()
{
    Layer::onEnter();
    regViewItem();
    SoundEngine::getInstance()->playEffect("audio/btn.mp3", false, 1.0f, 0.0f, 1.0f);
    if (Node* panel = part(L::kDailog))
        panel->runAction(ScaleTo::create(0.2f, 1.0f));
    // One listener at a time: onExit clears the pointer, so a dialog that enters again registers a
    // new one, while a listener still held is not doubled.
    if (!imageListener)
    {
        imageListener = EventListenerCustom::create(kImageEvent, [this](EventCustom*) { getImage(); });
        // A listener with a fixed priority is not tied to a node, so the dispatcher does not drop
        // it along with the dialog. It has to be removed by hand, as its function captures this.
        getEventDispatcher()->addEventListenerWithFixedPriority(imageListener, kImageListenerPriority);
    }
}

void PlayerDialog::onExit()
{
    unregisterImageListener();
    Layer::onExit();
}

// A button that the dialog's layout does not have is skipped, so the same list of paths fits
// dialogs with and without a delete button.
void PlayerDialog::regViewItem()
{
    for (const char* path : {L::kButtonCancel, L::kButtonOk, L::kButtonAlbum, L::kButtonShot, L::kButtonDelete})
        if (auto* button = dynamic_cast<ui::Button*>(part(path)))
            button->addTouchEventListener([this](Ref* sender, ui::Widget::TouchEventType type)
                                          { BtnCallback(sender, type); });
}

void PlayerDialog::BtnCallback(Ref* sender, ui::Widget::TouchEventType type)
{
    if (type != ui::Widget::TouchEventType::ENDED)
        return;
    log("<%s> BtnCallback", logTag);
    auto* node = dynamic_cast<Node*>(sender);
    if (!node)
        return;
    switch (node->getTag())
    {
    case L::kTagCancel:
        close(false);
        break;
    case L::kTagOk:
        confirm();
        break;
    case L::kTagAlbum:
        openPicker(false);
        break;
    case L::kTagShot:
        openPicker(true);
        break;
    case L::kTagDelete:
        onDeleteButton();
        break;
    default:
        break;
    }
}

// The dialog closes, and its callback runs, just when the name is usable and the store succeeds.
// On either failure it stays open for another try.
void PlayerDialog::confirm()
{
    const std::string name = nameText();
    if (logsEditedName)
        log("<%s> Edit Name:%s", logTag, name.c_str());
    if (!isUsableName(name))
    {
        // A name with a control character is refused as an empty one is: the field is emptied so that the
        // request shows.
        setNameText("");
        setNamePlaceHolder("Can not be empty!");
        return;
    }
    if (!storePlayer(name))
    {
        // The reason is fetched directly after the failed store, before any other database call
        // could replace it.
        storeFailed(SqlUtil::lastFailure());
        return;
    }
    close(true);
}

void PlayerDialog::storeFailed(SqlUtil::Failure failure)
{
    // Every refusal adds a box of its own, above the layout; the dialog keeps the name and photo. A name that
    // is taken says so; a database that failed says the player could not be saved.
    const bool taken = failure == SqlUtil::Failure::NameTaken;
    if (!taken)
        log("<%s> the player could not be saved", logTag);
    if (AlertDailogLayer* box =
            AlertDailogLayer::creatDailog(taken ? "Name Repeat" : Language::getStringByKey("player_not_saved")))
        addChild(box, 1);
}

void PlayerDialog::close(bool runCallback)
{
    // The opener's function or the removal may let go of the last reference to this dialog.
    RefPtr<PlayerDialog> keep(this);
    if (runCallback)
    {
        // The function is copied and the copy is called, so it stays whole even if the opener's
        // code changes or clears callback while it runs.
        std::function<void()> done = callback;
        if (done)
            done();
    }
    // The listener and the token are both shut off before the removal. A picker answer that
    // arrives later is then ignored even if something still holds a reference to the closed
    // dialog.
    unregisterImageListener();
    *pickerToken_ = false;
    removeFromParentAndCleanup(true);
}

void PlayerDialog::openPicker(bool camera)
{
    // The answer holds the token weakly, so a picker that keeps the function does not keep the
    // token alive. Two cases are told apart: a destroyed dialog makes lock() fail, and one that is
    // closed but still referenced leaves a token that reads false.
    std::weak_ptr<bool> token = pickerToken_;
    const char* source = camera ? "openCamera" : "openPhoto";
    auto answer = [this, token, source](std::string path)
    {
        if (auto alive = token.lock(); alive && *alive)
            onPictureSaved(source, path);
    };
    if (camera)
        ImagePicker::getInstance()->openCamera(answer);
    else
        ImagePicker::getInstance()->openPhoto(answer);
}

void PlayerDialog::onPictureSaved(const char* source, const std::string& path)
{
    log("< %s >get %s::%s", logTag, source, path.c_str());
    if (!acceptPicture(path))
        return;
    // The path must be set before the event goes out, because the listener leads by way of
    // getImage to setImage, which shows whatever iconPath holds once the delay has passed.
    iconPath = path;
    Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(kImageEvent);
}

bool PlayerDialog::acceptPicture(const std::string& path)
{
    return PlayerPicture::acceptOrRefuse(this, path, logTag);
}

void PlayerDialog::getImage()
{
    // The picture is shown after pictureDelay_ seconds and not within the event itself.
    scheduleOnce(&PlayerDialog::setImage, pictureDelay_);
}

void PlayerDialog::setImage(float)
{
    log("< %s > setImage: %s", logTag, iconPath.c_str());
    showPicture();
}

// A missing file keeps its path, so an editor's OK stores the same path again. An unreadable or
// oversized one clears it, so OK then stores an empty path unless a new photo is picked first.
void PlayerDialog::showStoredPicture()
{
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
}

void PlayerDialog::showPicture()
{
    if (!imageDef || iconPath.empty())
        return;
    // A picture saved again under the same path must be read anew.
    TextureCache::getInstance()->removeTextureForKey(iconPath);
    Sprite* picture = Sprite::create(iconPath);
    Texture2D* texture = picture ? picture->getTexture() : nullptr;
    // A picture that did not load leaves the photo already on show in place.
    if (!texture || texture->isPlaceholder())
        return;
    imageDef->setSpriteFrame(picture->getSpriteFrame());
    // Each side is scaled on its own, so the picture fills the remembered area exactly and may be
    // stretched. For an area of 100 x 100, a 400 x 200 picture gets the scales 0.25 and 0.5. The
    // tests prevent a division by zero and a scale of 0, which would hide the photo.
    const Size& size = imageDef->getContentSize();
    if (size.width > 0 && size.height > 0 && imageDefSize_.width > 0 && imageDefSize_.height > 0)
        imageDef->setScale(imageDefSize_.width / size.width, imageDefSize_.height / size.height);
}

void PlayerDialog::unregisterImageListener()
{
    if (!imageListener)
        return;
    // A dialog can be destroyed after the Director has gone, so its existence is checked before
    // its dispatcher is used.
    if (Director::hasInstance())
        Director::getInstance()->getEventDispatcher()->removeEventListener(imageListener);
    imageListener = nullptr;
}

// The name field may be an EditBox or a TextField, depending on the layout. With neither, the
// result is empty, which confirm refuses as an unusable name.
std::string PlayerDialog::nameText() const
{
    Node* field = part(L::kEditText);
    if (auto* box = dynamic_cast<ui::EditBox*>(field))
        return box->getText();
    if (auto* text = dynamic_cast<ui::TextField*>(field))
        return text->getString();
    return {};
}

void PlayerDialog::setNameText(const std::string& value)
{
    Node* field = part(L::kEditText);
    if (auto* box = dynamic_cast<ui::EditBox*>(field))
        box->setText(value);
    else if (auto* text = dynamic_cast<ui::TextField*>(field))
        text->setString(value);
}

void PlayerDialog::setNamePlaceHolder(const std::string& value)
{
    Node* field = part(L::kEditText);
    if (auto* box = dynamic_cast<ui::EditBox*>(field))
        box->setPlaceHolder(value);
    else if (auto* text = dynamic_cast<ui::TextField*>(field))
        text->setPlaceHolder(value);
}
