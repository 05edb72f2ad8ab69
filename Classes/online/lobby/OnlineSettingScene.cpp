// The online profile editor.
#include "online/lobby/OnlineSettingScene.h"

#include "audio/SoundEngine.h"
#include "board/CCWebRTC.h"
#include "board/ImagePicker.h"
#include "core/DialogLook.h"
#include "core/MyUtility.h"
#include "core/Screens.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Texture.h"
#include "engine/UserDefault.h"
#include "layouts/OnlineSettingSceneLayout.h"
#include "online/client/GetSNSProtocol.h"
#include "online/client/ImageUploader.h"
#include "online/client/JsonReader.h"
#include "online/client/NetSprite.h"
#include "online/client/OnlineCenter.h"
#include "online/client/OnlineUserProfile.h"
#include "online/client/PictureAddress.h"
#include "online/client/TypedValue.h"
#include "online/client/UserEditProtocol.h"
#include "online/common/OnlineConnectionWatch.h"
#include "online/common/OnlineMessageBox.h"
#include "online/common/OnlineScreenSetup.h"
#include "online/social/DailogEditSNSLayer.h"
#include "ui/CheckBox.h"
#include "ui/EditBox.h"
#include "ui/FindNode.h"
#include "ui/ImageView.h"
#include "ui/Text.h"
#include "wire/Vocabulary.h"

#include <array>
#include <tuple>

using namespace engine;
namespace L = layouts::OnlineSettingScene;

namespace
{
constexpr const char* kDefaultPicture = "Res/online/uesr.jpg";
// The spelling is part of the key under which the choice is stored; correcting it would lose what
// users have already set.
constexpr const char* kCamaraEnable = "CamaraEnable";
constexpr const char* kCamaraFront = "CamaraFront";
constexpr const char* kIconOn = "Res/online/icon_on.png";
constexpr const char* kIconOff = "Res/online/icon_off.png";
constexpr int kProfileEdited = wire::ActionId::UserEdit;
constexpr int kSocialIds = wire::ActionId::GetSNS;
// Names the wait begun when a signature is sent, so that scutCallback can end that wait by the
// same key.
constexpr const char* kSignWaitKey = "OnlineSettingScene.signatureWait";

// The social-id buttons in type order, with their pictures for an empty and a set id.
struct SNSButton
{
    const char* path;
    int tag;
    const char* empty;
    const char* set;
    const char* member; // the member of the social-id answer
};
// The position in this table is the social type: 0 Facebook, 1 Line, 2 Instagram, 3 WhatsApp.
// BtnCallBack derives the same number from the tag, and scutCallback lines its id fields up with
// it, so a reordering must be made in all of them.
constexpr std::array<SNSButton, 4> kSNSButtons{{
    {L::kButtonFb, L::kTagFb, "Res/online/icon_fb1_touch.png", "Res/online/icon_fb1.png", "Fb"},
    {L::kButtonLi, L::kTagLi, "Res/online/icon_li1_touch.png", "Res/online/icon_li1.png", "Line"},
    {L::kButtonIg, L::kTagIg, "Res/online/icon_ig1_touch.png", "Res/online/icon_ig1.png", "Ig"},
    {L::kButtonWs, L::kTagWs, "Res/online/icon_ws1_touch.png", "Res/online/icon_ws1.png", "Whats"},
}};

bool cameraSetting(const char* key)
{
    // A setting that was never stored reads as true, so a new user starts with the camera enabled
    // and facing front.
    return UserDefault::getInstance()->getBoolForKey(key, true);
}

void storeCameraSetting(const char* key, bool value)
{
    UserDefault::getInstance()->setBoolForKey(key, value);
    // Written out at once, so the choice does not depend on the app ending in good order.
    UserDefault::getInstance()->flush();
}
} // namespace

Scene* OnlineSettingScene::createScene()
{
    Scene* scene = Scene::create();
    if (OnlineSettingScene* layer = OnlineSettingScene::create())
        scene->addChild(layer);
    return scene;
}

OnlineSettingScene* OnlineSettingScene::create()
{
    return createRef<OnlineSettingScene>();
}

bool OnlineSettingScene::init()
{
    if (!Layer::init())
        return false;
    if (!OnlineScreenSetup::prepare(this, L::kFile))
        return false;

    // Swaps the two text fields of the layout for edit boxes. This belongs in init, because
    // nameBoxText, signBoxText and the button handler later look the fields up as EditBox. The
    // name takes at most 20 characters.
    for (auto [panel, name, placeholder, maxLength] :
         {std::tuple{L::kPanelEditName, L::kNameFieldName, "input NickName", 20},
          std::tuple{L::kPanelEditSign, L::kSignFieldName, "input Signature", -1}})
        dialog_look::replaceByEditBox(part(panel),
                                      {name, Size(664, 100), "Res/online/frame53.png", Vec2(793.2f, 478.07f),
                                       Vec2(0, 0.5f), placeholder, maxLength, ui::EditBox::InputMode::SINGLE_LINE});
    OnlineConnectionWatch::sessionScreen(this);
    return true;
}

Node* OnlineSettingScene::root() const
{
    return getChildByName(L::kRoot);
}

Node* OnlineSettingScene::part(const char* path) const
{
    Node* r = root();
    // Null when the layout or the part is missing. Most callers pass the result straight to
    // dynamic_cast, which keeps null as null, so one test after the cast is enough.
    return r ? ui::findNode<Node>(r, path) : nullptr;
}

OnlineUserProfile* OnlineSettingScene::liveProfile()
{
    // The profile belongs to the client and can go when the connection closes. Each handler
    // therefore asks again instead of keeping the pointer.
    if (!OnlineCenter::hasInstance())
        return nullptr;
    return OnlineCenter::getInstance()->getUserProfile();
}

const OnlineUserProfile& OnlineSettingScene::shownProfile()
{
    // Lets the view be filled without null tests. The empty profile is shared and const; edits go
    // through liveProfile.
    static const OnlineUserProfile empty;
    const OnlineUserProfile* profile = liveProfile();
    return profile ? *profile : empty;
}

const std::string& OnlineSettingScene::getSNSId(int type) const
{
    // Pairs types and fields just as onSNSChanged does when it stores an id. Facebook is the
    // default and so also answers for an unknown type.
    switch (type)
    {
    case DailogEditSNSLayer::kLine:
        return mLineId;
    case DailogEditSNSLayer::kInstagram:
        return mInstagramId;
    case DailogEditSNSLayer::kWhatsApp:
        return mWhatsAppId;
    default:
        return mFacebookId;
    }
}

void OnlineSettingScene::onEnter()
{
    Layer::onEnter();
    log("<%s> onEnter", mLogTag);
    *mAlive = true;
    // Fills the view from the profile the client already holds, without waiting for an answer.
    installView();
    SoundEngine::getInstance()->preloadEffect("audio/selectmodedemo.mp3");
    if (const OnlineUserProfile* profile = liveProfile())
    {
        auto ask = std::make_unique<GetSNSProtocol>();
        ask->setUserId(profile->getUserID());
        // The four social buttons get their handlers and pictures in installSNSView, which first
        // runs when this answer arrives, or when an id is changed.
        OnlineCenter::getInstance()->send(std::move(ask), this);
    }
    else
        log("<%s> no profile: the social ids are not asked for", mLogTag);
}

// Cuts the ties that could call back into a screen that has left: camera, client, uploader and
// picker. Clearing *mAlive silences the callbacks that hold the token, and onEnter sets it again.
void OnlineSettingScene::onExit()
{
    log("<%s> onExit", mLogTag);
    webrtc_plugin::CCWebRTC::removeCamera();
    OnlineCenter::withdraw(this);
    ImageUploader::removeDelegate(this);
    *mAlive = false;
    // The picker is shared, so its listener is removed just when this screen was the one that
    // opened it.
    if (mPickerOpened)
    {
        ImagePicker::getInstance()->removeListener();
        mPickerOpened = false;
    }
    Layer::onExit();
}

void OnlineSettingScene::setHandler(const char* path)
{
    // A path that is missing or names no widget is passed over without an error.
    if (auto* widget = dynamic_cast<ui::Widget*>(part(path)))
        widget->addTouchEventListener([this](Ref* sender, ui::Widget::TouchEventType type)
                                      { BtnCallBack(sender, type); });
}

void OnlineSettingScene::installView()
{
    mBackButton = dynamic_cast<ui::Button*>(part(L::kButtonBack));
    if (mBackButton)
        mBackButton->addTouchEventListener([this](Ref* sender, ui::Widget::TouchEventType type)
                                           { BackMenuCallBack(sender, type); });
    for (const char* path : {L::kButtonCamaraSwitch, L::kButtonEditName, L::kButtonEditSignature, L::kNameFinish,
                             L::kNameCancel, L::kNameCamara, L::kNamePhoto, L::kSignFinish})
        setHandler(path);
    for (const char* path : {L::kCheckBoxFront, L::kCheckBoxBack})
        if (auto* box = dynamic_cast<ui::Widget*>(part(path)))
            box->addTouchEventListener([this](Ref* sender, ui::Widget::TouchEventType type)
                                       { CheckBoxCallBack(sender, type); });

    // This method runs on entering and again after each answered edit, so it must bear repetition;
    // pictureSprite, for one, reuses its sprite.
    const OnlineUserProfile& profile = shownProfile();
    if (auto* name = dynamic_cast<ui::Text*>(part(L::kTextName)))
        name->setString(profile.getNickName());
    if (auto* view = dynamic_cast<ui::ImageView*>(part(L::kImageClass)))
        MyUtility::setRankingClassImage(view, profile.getPPD(), profile.getMPD());
    showProfilePicture(pictureSprite(L::kImageDef), profile);

    if (auto* button = dynamic_cast<ui::Button*>(part(L::kButtonCamaraSwitch)))
    {
        const char* picture = cameraSetting(kCamaraEnable) ? kIconOn : kIconOff;
        button->loadTextures(picture, picture, "");
    }
    // The two boxes act as a pair of radio buttons. With front true, the front box is ticked and
    // cannot be touched while the back box can, so the user cannot untick the chosen one.
    const bool front = cameraSetting(kCamaraFront);
    if (auto* box = dynamic_cast<ui::CheckBox*>(part(L::kCheckBoxFront)))
    {
        box->setSelected(front);
        box->setTouchEnabled(!front);
    }
    if (auto* box = dynamic_cast<ui::CheckBox*>(part(L::kCheckBoxBack)))
    {
        box->setSelected(!front);
        box->setTouchEnabled(front);
    }
    // Started at the end of every run, which also brings back the preview that opening the name
    // panel removed.
    startPreview();
}

void OnlineSettingScene::startPreview()
{
    // 1 asks for the front camera and 0 for the back one, the same values CheckBoxCallBack passes
    // to switchCamera.
    webrtc_plugin::CCWebRTC::intCamera(cameraSetting(kCamaraFront) ? 1 : 0);
}

NetSprite* OnlineSettingScene::pictureSprite(const char* framePath)
{
    Node* frame = part(framePath);
    if (!frame)
        return nullptr;
    // The sprite is made once for each frame and found again by its name, so repeated calls do not
    // pile up pictures.
    if (auto* sprite = dynamic_cast<NetSprite*>(frame->getChildByName(L::kImageIcon)))
        return sprite;
    NetSprite* sprite = NetSprite::create(kDefaultPicture);
    if (!sprite)
        return nullptr;
    sprite->setName(L::kImageIcon);
    // The size asked for is the frame's content size times its scale: 200 wide at scale 0.5 gives
    // 100.
    sprite->setImageContentSize(
        Size(frame->getContentSize().width * frame->getScaleX(), frame->getContentSize().height * frame->getScaleY()));
    sprite->setAnchorPoint(Vec2(0, 0));
    sprite->setPosition(Vec2(0, 0));
    frame->addChild(sprite);
    return sprite;
}

void OnlineSettingScene::showProfilePicture(NetSprite* sprite, const OnlineUserProfile& profile)
{
    if (!sprite)
        return;
    // A picture picked and given up must not stay shown: the sprite skips a picture it already waits for.
    sprite->resumeDefaultImage();
    const std::string name = profile.getHeadIcon();
    sprite->setFullImageUrl(PictureAddress::download(name), name);
}

void OnlineSettingScene::installSNSView()
{
    for (size_t type = 0; type < kSNSButtons.size(); ++type)
    {
        // The index serves as the social type for getSNSId, which ties the table's order to that
        // switch.
        const SNSButton& b = kSNSButtons[type];
        setHandler(b.path);
        if (auto* button = dynamic_cast<ui::Button*>(part(b.path)))
        {
            // The picture tells whether an id is set, so this method has to run again after each
            // change of an id.
            const char* picture = getSNSId(static_cast<int>(type)).empty() ? b.empty : b.set;
            button->loadTextures(picture, picture, picture);
        }
    }
}

std::string OnlineSettingScene::nameBoxText() const
{
    auto* box = dynamic_cast<ui::EditBox*>(part(L::kNameField));
    // Without the edit box the text is empty, as if nothing had been typed.
    return box ? box->getText() : std::string();
}

std::string OnlineSettingScene::signBoxText() const
{
    auto* box = dynamic_cast<ui::EditBox*>(part(L::kSignField));
    return box ? box->getText() : std::string();
}

void OnlineSettingScene::BtnCallBack(Ref* sender, ui::Widget::TouchEventType type)
{
    log("<%s> BtnCallBack", mLogTag);
    if (type != ui::Widget::TouchEventType::ENDED)
        return;
    auto* node = dynamic_cast<Node*>(sender);
    if (!node)
        return;
    const int tag = node->getTag();
    switch (tag)
    {
    case L::kTagEditName:
    {
        // The panel is filled from the profile and later saved against it, so without one it does
        // not open.
        const OnlineUserProfile* profile = liveProfile();
        if (!profile)
        {
            log("<%s> no profile: the name panel stays closed", mLogTag);
            break;
        }
        // The preview is taken away while the name panel is open. Cancel starts it again directly,
        // and an answered edit does so through installView.
        webrtc_plugin::CCWebRTC::removeCamera();
        if (auto* box = dynamic_cast<ui::EditBox*>(part(L::kNameField)))
            box->setText(profile->getNickName());
        showProfilePicture(pictureSprite(L::kNameImageDef), *profile);
        if (Node* panel = part(L::kPanelEditName))
            panel->setVisible(true);
        // A picture picked during an earlier visit to the panel does not count for this one.
        mPictureChanged = false;
        break;
    }
    case L::kTagPhoto:
    case L::kTagCamara:
    {
        // The picker answers at some later time, when the screen may have left or been destroyed.
        // A destroyed screen makes lock() fail, and one that has left has set the token to false;
        // in both cases `this` is not touched.
        std::weak_ptr<bool> alive = mAlive;
        auto answer = [this, alive](std::string path)
        {
            if (auto token = alive.lock(); token && *token)
                onPicturePicked(path);
        };
        // Set before the picker opens, so that onExit knows there is a listener to remove.
        mPickerOpened = true;
        if (tag == L::kTagPhoto)
            ImagePicker::getInstance()->openPhoto(answer);
        else
            ImagePicker::getInstance()->openCamera(answer);
        break;
    }
    case L::kTagNameCancel:
        if (Node* panel = part(L::kPanelEditName))
            panel->setVisible(false);
        // Brings back the preview that opening the panel removed.
        startPreview();
        break;
    case L::kTagNameFinish:
        // refusesTyped has shown the reason by the time it returns true; the panel stays open so
        // the text can be corrected.
        if (refusesTyped(nameBoxText()))
            break;
        saveNameAndPicture();
        break;
    case L::kTagEditSignature:
        if (Node* panel = part(L::kPanelEditSign))
            panel->setVisible(true);
        // Works without a profile too: the box then gets the signature of the empty one.
        if (auto* box = dynamic_cast<ui::EditBox*>(part(L::kSignField)))
            box->setText(shownProfile().getSignature());
        break;
    case L::kTagSignFinish:
        if (refusesTyped(signBoxText()))
            break;
        if (const OnlineUserProfile* profile = liveProfile())
        {
            // An edit carries both nickname and signature, so the one not being changed is sent
            // along from the profile. The empty last argument leaves the picture out.
            sendEdit(profile->getNickName(), signBoxText(), "");
            // The panel covers Back and only the edit's answer closes it: a refused edit (which the client
            // never passes on) or a lost connection must not keep the user there.
            OnlineMessageBox::startWait(this, kSignWaitKey,
                                        [this]
                                        {
                                            if (Node* panel = part(L::kPanelEditSign))
                                                panel->setVisible(false);
                                            OnlineMessageBox::show(this, kUpdateFailed);
                                        });
        }
        else
            log("<%s> no profile: the signature is not sent", mLogTag);
        break;
    case L::kTagCamaraSwitch:
    {
        // The old value decides both steps: with the camera enabled, the button turns to icon_off
        // and false is stored.
        const bool enabled = cameraSetting(kCamaraEnable);
        if (auto* button = dynamic_cast<ui::Button*>(node))
        {
            const char* picture = enabled ? kIconOff : kIconOn;
            button->loadTextures(picture, picture, "");
        }
        storeCameraSetting(kCamaraEnable, !enabled);
        break;
    }
    case L::kTagFb:
    case L::kTagLi:
    case L::kTagIg:
    case L::kTagWs:
    {
        // Relies on the four tags being consecutive in table order: kTagFb gives 0 and kTagFb + 2
        // gives 2, Instagram.
        const int snsType = tag - L::kTagFb;
        DailogEditSNSLayer* dialog = DailogEditSNSLayer::creatDailog(snsType, getSNSId(snsType));
        Scene* running = Director::getInstance()->getRunningScene();
        if (!dialog || !running)
            break;
        // The dialog hangs on the running scene, not on this layer, so its life is not bound to
        // this screen; hence the token in its callback.
        running->addChild(dialog);
        std::weak_ptr<bool> alive = mAlive;
        dialog->callback = [this, alive](int changed, bool success, std::string id)
        {
            if (auto token = alive.lock(); token && *token)
                onSNSChanged(changed, success, id);
        };
        break;
    }
    default:
        break;
    }
}

bool OnlineSettingScene::refusesTyped(const std::string& text)
{
    // An empty refusal means the text is accepted. Otherwise the refusal itself is the message
    // shown, and true tells the caller to stop.
    const std::string refusal = TypedValue::refusal({&text});
    if (!refusal.empty())
        OnlineMessageBox::show(this, refusal);
    return !refusal.empty();
}

void OnlineSettingScene::onPicturePicked(const std::string& path)
{
    log("< %s >get openCamera::%s", mLogTag, path.c_str());
    // The path is just remembered and previewed here; nothing is uploaded until the user presses
    // Finish.
    mPickedPicturePath = path;
    mPictureChanged = true;
    if (NetSprite* sprite = pictureSprite(L::kNameImageDef))
    {
        // A picture saved again under the same path must be read anew.
        TextureCache::getInstance()->removeTextureForKey(path);
        sprite->setTextureWithFilePath(path);
    }
}

void OnlineSettingScene::onSNSChanged(int type, bool success, const std::string& id)
{
    if (success)
    {
        switch (type)
        {
        case DailogEditSNSLayer::kLine:
            mLineId = id;
            break;
        case DailogEditSNSLayer::kInstagram:
            mInstagramId = id;
            break;
        case DailogEditSNSLayer::kWhatsApp:
            mWhatsAppId = id;
            break;
        default:
            mFacebookId = id;
            break;
        }
        // Run after the id is stored, because the button's picture depends on whether the id is
        // empty.
        installSNSView();
        return;
    }
    // These failures stack over the running scene: each refused change keeps its own box.
    Scene* running = Director::getInstance()->getRunningScene();
    AlertDailogLayer* box =
        AlertDailogLayer::creatDailog(std::string("edit ") + DailogEditSNSLayer::titleOf(type) + " fail");
    if (!box || !running)
        return;
    box->changeCsb(OnlineMessageBox::kOnlineLook);
    running->addChild(box);
}

void OnlineSettingScene::saveNameAndPicture()
{
    // The upload itself does not use the profile, but the edit that follows it does, so both ways
    // stop here without one.
    const OnlineUserProfile* profile = liveProfile();
    if (!profile)
    {
        log("<%s> no profile: the nickname and picture are not sent", mLogTag);
        return;
    }
    // A new picture goes first by itself, and uploaderImageDone sends the edit once the server has
    // named the file. Without one the edit goes out at once.
    if (mPictureChanged)
    {
        const std::string account = UserDefault::getInstance()->getStringForKey("account", "");
        const std::string password = SecureStore::getInstance()->getStringForKey("password", "");
        const std::string url = PictureAddress::upload(account, password);
        ImageUploader::createWithUrlAndName(url.c_str(), mPickedPicturePath.c_str(), "user.jpg", this);
    }
    else
        sendEdit(nameBoxText(), profile->getSignature(), "");
    // Both ways finish in a later callback, so one waiting box covers the upload as well as the
    // edit.
    OnlineMessageBox::showWaiting(this, kUpdating, kUpdateFailed);
}

void OnlineSettingScene::sendEdit(const std::string& nickName, const std::string& signature,
                                  const std::string& headIcon)
{
    auto edit = std::make_unique<UserEditProtocol>();
    edit->setNickName(nickName);
    edit->setSign(signature);
    // An empty name means the picture is not being changed, so the field is not set in the request
    // at all.
    if (!headIcon.empty())
        edit->setImagePath(headIcon);
    OnlineCenter::getInstance()->send(std::move(edit), this);
}

void OnlineSettingScene::uploaderImageDone(bool ok, const char* fileName, ImageUploader*)
{
    // The name may be null, and a std::string must not be built from a null pointer.
    const std::string name = fileName ? fileName : "";
    log("< %s >get uploaderImageDone::%d,%s", mLogTag, ok ? 1 : 0, name.c_str());
    const OnlineUserProfile* profile = liveProfile();
    // Only a name the picture server gave may become the user's picture on the game server.
    if (ok && !name.empty() && profile)
    {
        // Kept until the edit is answered; scutCallback then puts it into the local profile, not
        // before the server has replied.
        mUploadedPictureName = name;
        // The nickname is read from the box now, because saveNameAndPicture sent no edit on the
        // upload way and the typed name would otherwise be lost.
        sendEdit(nameBoxText(), profile->getSignature(), name);
        return;
    }
    if (ok && !profile)
        log("<%s> no profile: the uploaded picture is not sent", mLogTag);
    OnlineMessageBox::show(this, kUpdateFailed);
}

void OnlineSettingScene::scutCallback(int actionId, std::string json)
{
    if (actionId == kProfileEdited)
    {
        // Ended first, so that the wait cannot later report a failure for an edit that was
        // answered. A name edit comes through here as well, without having begun this wait.
        OnlineMessageBox::endWait(this, kSignWaitKey);
        OnlineUserProfile* profile = liveProfile();
        if (profile && mPictureChanged && !mUploadedPictureName.empty())
            profile->setHeadIcon(mUploadedPictureName);
        JsonReader reader(json, true);
        if (profile && reader.root())
        {
            std::string value;
            // Each value is taken over just when the answer holds it; otherwise the profile keeps
            // the old one.
            if (reader.readText(*reader.root(), "NickName", value))
            {
                log("NickName:%s", value.c_str());
                profile->setNickName(value);
            }
            if (reader.readText(*reader.root(), "Signature", value))
            {
                log("Signature:%s", value.c_str());
                profile->setSignature(value);
            }
        }
        // Must follow the changes to the profile, since the name and the picture are drawn from
        // it.
        installView();
        // The name and signature edits share this answer, so both panels are closed, whichever was
        // open.
        for (const char* panel : {L::kPanelEditSign, L::kPanelEditName})
            if (Node* node = part(panel))
                node->setVisible(false);
        OnlineMessageBox::show(this, kUpdated);
        return;
    }
    if (actionId == kSocialIds)
    {
        JsonReader reader(json);
        // An unreadable answer leaves the ids and the buttons as they are.
        if (!reader.root())
            return;
        // The order must be that of kSNSButtons, because one index picks both the member read and
        // the field it goes to.
        std::string* ids[] = {&mFacebookId, &mLineId, &mInstagramId, &mWhatsAppId};
        for (size_t type = 0; type < kSNSButtons.size(); ++type)
            reader.readText(*reader.root(), kSNSButtons[type].member, *ids[type]);
        installSNSView();
    }
}

void OnlineSettingScene::CheckBoxCallBack(Ref* sender, ui::Widget::TouchEventType type)
{
    if (type != ui::Widget::TouchEventType::ENDED)
        return;
    log("<%s> CheckBoxCallBack", mLogTag);
    auto* node = dynamic_cast<Node*>(sender);
    auto* front = dynamic_cast<ui::CheckBox*>(part(L::kCheckBoxFront));
    auto* back = dynamic_cast<ui::CheckBox*>(part(L::kCheckBoxBack));
    // All three are required before the camera is switched, so the camera and the boxes cannot end
    // up changed by halves.
    if (!node || !front || !back)
        return;
    // Each branch locks the pressed box, then frees and unticks the other, keeping the pair
    // exclusive as installView set it up.
    if (node->getTag() == L::kTagFront)
    {
        webrtc_plugin::CCWebRTC::switchCamera(1);
        front->setTouchEnabled(false);
        back->setTouchEnabled(true);
        back->setSelected(false);
    }
    else if (node->getTag() == L::kTagBack)
    {
        webrtc_plugin::CCWebRTC::switchCamera(0);
        front->setTouchEnabled(true);
        front->setSelected(false);
        back->setTouchEnabled(false);
    }
    else
        return;
    log("<%s> isFront %d", mLogTag, front->isSelected() ? 1 : 0);
    storeCameraSetting(kCamaraFront, front->isSelected());
}

void OnlineSettingScene::BackMenuCallBack(Ref*, ui::Widget::TouchEventType type)
{
    log("< %s >BackMenuCallBack", mLogTag);
    if (type != ui::Widget::TouchEventType::ENDED)
        return;
    // Replaces the whole stack, so no earlier scene remains beneath the online menu.
    Director::getInstance()->replaceAllScenes(TransitionFade::create(0.4f, screens::onlineMenu()));
    SoundEngine::getInstance()->playEffect("audio/decision4demo.mp3");
}

void OnlineSettingScene::btnBackAnimationEnd()
{
    log("btnOptionAnimationEnd");
    if (mBackButton && mBackCompanion)
        mBackButton->removeChild(mBackCompanion, true);
}

std::string OnlineSettingScene::hexStr(unsigned char* data, int length)
{
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    // Null data or a length of zero or less gives an empty string; the test also keeps a negative
    // length out of the size_t conversion below.
    if (!data || length <= 0)
        return out;
    out.reserve(static_cast<size_t>(length) * 2);
    for (int i = 0; i < length; ++i)
    {
        // The high half of the byte comes first and each half gives one digit, so the bytes 0x0f,
        // 0xa3 become "0fa3", leading zero included.
        out += kDigits[data[i] >> 4];
        out += kDigits[data[i] & 15];
    }
    return out;
}
