// The registration screen.
#include "online/lobby/OnlineRegisterScene.h"

#include "audio/SoundEngine.h"
#include "board/ImagePicker.h"
#include "core/Language.h"
#include "core/Screens.h"
#include "engine/Action.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "layouts/RegisterSceneLayout.h"
#include "net/JsonText.h"
#include "online/client/NetSprite.h"
#include "online/client/OnlineCenter.h"
#include "online/client/PictureAddress.h"
#include "online/client/TypedValue.h"
#include "online/common/OnlineMessageBox.h"
#include "online/common/OnlineScreenSetup.h"
#include "online/lobby/OnlineLoginScene.h"
#include "ui/FindNode.h"
#include "ui/Text.h"
#include "wire/Vocabulary.h"

#include <rapidjson/document.h>

using namespace engine;
namespace L = layouts::RegisterScene;

namespace
{

constexpr float kSlideSeconds = 0.5f;
constexpr float kFadeSeconds = 0.4f;
// The upload's name for the picture until the picture server names it.
constexpr const char* kUploadName = "user.jpg";

// Each box and whether it stands on page two.
struct PagedBox
{
    bool onPageTwo;
    OnlineScreenSetup::EditBoxPlace place;
};

// init adds each box to the panel its flag names, and textOf finds it there by its name; a box on
// the wrong panel would slide away with that panel.
const PagedBox kBoxes[] = {
    {false,
     {OnlineRegisterScene::kMail, Vec2(498.22f, 524.51f), Vec2(0, 0), "input account",
      ui::EditBox::InputMode::EMAIL_ADDRESS, false, 0, 40}},
    {false,
     {OnlineRegisterScene::kPassword, Vec2(498.22f, 376.53f), Vec2(0, 0), "input password",
      ui::EditBox::InputMode::SINGLE_LINE, true, 0, 40}},
    {false,
     {OnlineRegisterScene::kRePassword, Vec2(498.22f, 212.79f), Vec2(0, 0), "confirm password",
      ui::EditBox::InputMode::SINGLE_LINE, true, 0, 40}},
    {true,
     {OnlineRegisterScene::kName, Vec2(566.52f, 323.73f), Vec2(0, 0), "input display name",
      ui::EditBox::InputMode::SINGLE_LINE, false, 20, 40}},
    {true,
     {OnlineRegisterScene::kVexleId, Vec2(566.52f, 175.06f), Vec2(0, 0), "input VexloID",
      ui::EditBox::InputMode::EMAIL_ADDRESS, false, 20, 40}},
};

// "RegErrorCode" of the answer; 0 when the answer is no object or carries no such integer.
int registrationResult(const std::string& text)
{
    rapidjson::Document doc;
    // rapidjson asserts when FindMember is called on something other than an object, or GetInt on
    // something other than an int, so the type is tested before each call.
    if (!net::parseJson(doc, text) || !doc.IsObject())
        return 0;
    auto member = doc.FindMember("RegErrorCode");
    if (member == doc.MemberEnd())
        return 0;
    int result = member->value.IsInt() ? member->value.GetInt() : 0;
    log("RegErrorCode:%d", result);
    return result;
}

} // namespace

Scene* OnlineRegisterScene::createScene(int loginMode)
{
    Scene* scene = Scene::create();
    if (OnlineRegisterScene* layer = OnlineRegisterScene::create())
    {
        layer->loginMode = loginMode;
        scene->addChild(layer);
    }
    return scene;
}

OnlineRegisterScene* OnlineRegisterScene::create()
{
    return createRef<OnlineRegisterScene>();
}

OnlineRegisterScene::~OnlineRegisterScene() = default;

bool OnlineRegisterScene::init()
{
    if (!Layer::init())
        return false;
    log("OnlineRegisterScene::init");
    auto handler = [this](Ref* sender, ui::Widget::TouchEventType type) { newBtnCallback(sender, type); };
    Node* root = OnlineScreenSetup::prepare(this, L::kFile, handler);
    backButton = ui::findNode<ui::Button>(root, L::kButtonBack);
    pageOne = ui::findNode<ui::Widget>(root, L::kFirst);
    pageTwo = ui::findNode<ui::Widget>(root, L::kTwo);
    nextButton = ui::findNode<ui::Button>(root, L::kButtonNext);
    finishButton = ui::findNode<ui::Button>(root, L::kButtonFinish);
    for (ui::Button* button : {backButton, nextButton, finishButton, ui::findNode<ui::Button>(root, L::kButtonIcon),
                               ui::findNode<ui::Button>(root, L::kButtonPhoto)})
        if (button)
            button->addTouchEventListener(handler);

    for (const char* text : {L::kTextMail, L::kTextPassword, L::kTextRePassword, L::kTextNickname, L::kTextVexleId})
        if (Node* node = ui::findNode<ui::Text>(root, text))
            node->setVisible(false);

    for (const PagedBox& entry : kBoxes)
        OnlineScreenSetup::addEditBox(entry.onPageTwo ? pageTwo : pageOne, entry.place);

    framePicture();
    return true;
}

void OnlineRegisterScene::onEnter()
{
    Layer::onEnter();
    // The listener holds this screen and is registered with a priority, not with a node, so onExit
    // has to take it off by hand. Entering again makes a new one.
    uploadedListener =
        EventListenerCustom::create(kUploadedEvent, [this](EventCustom* event) { uploaderImage(event); });
    Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(uploadedListener,
                                                                                     kUploadedPriority);
    // Asked for on entry, so that connecting can run while the user fills in the two pages.
    OnlineCenter::getInstance()->connect();
}

void OnlineRegisterScene::onExit()
{
    // Nothing that reports later may reach a screen that has gone: the upload's report, the picker's
    // picture, the event that hands a request on and the answer.
    if (uploadedListener)
        Director::getInstance()->getEventDispatcher()->removeEventListener(uploadedListener);
    uploadedListener = nullptr;
    ImageUploader::removeDelegate(this);
    upload.reset();
    // The picker is shared, so only a screen that gave it a function takes one away; otherwise the
    // function of another screen could be lost.
    if (pickerHeld)
        ImagePicker::getInstance()->removeListener();
    pickerHeld = false;
    OnlineCenter::withdraw(static_cast<ScutCallBack*>(this));
    Layer::onExit();
}

void OnlineRegisterScene::newBtnCallback(Ref* sender, ui::Widget::TouchEventType type)
{
    Node* node = OnlineScreenSetup::endedPress(sender, type);
    if (!node)
        return;
    switch (node->getTag())
    {
    case OnlineScreenSetup::kLedTag:
        break;
    case L::kTagBack:
        // From page two, Back only slides to page one, where the boxes keep what was typed; from
        // page one it leaves for the main menu.
        if (currentPage == secondPage)
            slideTo(firstPage);
        else
            Director::getInstance()->replaceAllScenes(TransitionFade::create(kFadeSeconds, screens::mainMenu()));
        SoundEngine::getInstance()->playEffect("audio/back_listdemo.mp3");
        break;
    case L::kTagNext:
        pageOneSteps();
        break;
    case L::kTagFinish:
        finishSteps();
        break;
    case L::kTagAlbum:
        openPicker(false);
        break;
    case L::kTagCamera:
        openPicker(true);
        break;
    default:
        break;
    }
}

// Both panels move by one visible width from where they stand: with a width of 1280, going to page
// two moves both 1280 to the left, and going to page one brings them back. Since no absolute place
// is set, the calls must alternate between the pages; two slides to the same page would push both
// panels away.
void OnlineRegisterScene::slideTo(int page)
{
    const float width = Director::getInstance()->getVisibleSize().width;
    const Vec2 by(page == secondPage ? -width : width, 0);
    // Changes at once, not when the half-second slide ends, so that a press during the slide is
    // judged by the page being slid to.
    currentPage = page;
    for (ui::Widget* panel : {pageOne, pageTwo})
        if (panel)
            panel->runAction(MoveBy::create(kSlideSeconds, by));
}

void OnlineRegisterScene::pageOneSteps()
{
    // A second press while the pages slide to page two would carry them a further width off the screen.
    if (currentPage != firstPage)
        return;
    // The checks run from the top box down and only the first failure is shown: with neither mail
    // nor password the user sees the "account_empty" text alone.
    const std::string mail = textOf(kMail), password = textOf(kPassword), again = textOf(kRePassword);
    const char* failure = mail.empty()        ? "account_empty"
                          : password.empty()  ? "password_empty"
                          : again.empty()     ? "repassword_empty"
                          : password != again ? "repassword_empty"
                                              : nullptr;
    if (failure)
    {
        OnlineMessageBox::show(this, Language::getStringByKey(failure));
        return;
    }
    if (const std::string refusal = TypedValue::refusal({&mail, &password}); !refusal.empty())
    {
        OnlineMessageBox::show(this, refusal);
        return;
    }
    slideTo(secondPage);
}

void OnlineRegisterScene::finishSteps()
{
    // The request of a running upload is completed by that upload's report; a second one must not join it.
    if (upload)
        return;
    // Page one is read again here, so changes made after a step back count. Page two is reached
    // only through pageOneSteps, so both values have already passed its checks, and below only the
    // name and the id are tested.
    const std::string mail = textOf(kMail), password = textOf(kPassword);
    const std::string name = textOf(kName), vexleId = textOf(kVexleId);
    if (name.empty() || vexleId.empty())
    {
        OnlineMessageBox::show(this, Language::getStringByKey(name.empty() ? "nickname_empty" : "vexloid_empty"));
        return;
    }
    if (const std::string refusal = TypedValue::refusal({&name, &vexleId}); !refusal.empty())
    {
        OnlineMessageBox::show(this, refusal);
        return;
    }
    // A fresh request replaces one left from an earlier press, so no old value or picture name
    // carries over.
    request = std::make_unique<RegisterProtocol>();
    request->setAccount(mail);
    request->setPwd(password);
    request->setNickName(name);
    request->setVexleID(vexleId);
    OnlineMessageBox::showWaiting(this, Language::getStringByKey("regi_account"),
                                  Language::getStringByKey("Connect_fail"));
    // With a picture the request stays here and waits: the uploader reports to uploaderImageDone,
    // which fills in the picture's name and raises the event, and uploaderImage then sends the
    // request.
    if (pictureChosen)
        upload = ImageUploader::createWithUrlAndName(PictureAddress::upload(mail, password).c_str(),
                                                     picturePath.c_str(), kUploadName, this);
    // Without a picture, or when the upload cannot start, the account registers without one.
    if (!upload)
        sendRequest();
}

void OnlineRegisterScene::sendRequest()
{
    // Moving the request out leaves the member empty, so a further event finds nothing to send and
    // the same request does not go out twice.
    if (request)
        OnlineCenter::getInstance()->send(std::move(request), this);
}

void OnlineRegisterScene::uploaderImageDone(bool ok, const char* fileName, ImageUploader* uploader)
{
    log("OnlineRegisterScene::uploaderImageDone");
    // A report counts only when it comes from the upload now under way; one from an earlier
    // uploader must not complete the present request.
    if (!upload || uploader != upload.get())
        return;
    upload.reset();
    // A failed upload leaves the name of an account without a picture: the upload's own stand-in name
    // would be shared by every account whose upload failed.
    if (ok && fileName && request)
        request->setHeadIcon(fileName);
    // uploaderImage sends only while no upload is held, so the reset has to come before this
    // event; the other way round the request would stay unsent.
    Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(kUploadedEvent);
}

void OnlineRegisterScene::uploaderImage(EventCustom*)
{
    // Only a request whose upload has ended goes out; one without a picture went out at the press.
    if (!upload)
        sendRequest();
}

void OnlineRegisterScene::scutCallback(int actionId, std::string text)
{
    if (actionId != wire::ActionId::Register)
        return;
    // The results 0, 1 and 2 each have a box of their own. For another number no new box is shown,
    // and the waiting box from finishSteps gives way to the "Connect_fail" text when its limit
    // passes.
    const int result = registrationResult(text);
    if (result == registered)
    {
        AlertDailogLayer* box = OnlineMessageBox::show(this, Language::getStringByKey("reg_success"));
        if (box)
        {
            // Copied so that the box's function holds the number and not the screen, and does not
            // depend on the screen still being there when it runs.
            const int mode = loginMode;
            box->callback = [mode]
            {
                Director::getInstance()->replaceAllScenes(
                    TransitionFade::create(kFadeSeconds, OnlineLoginScene::createScene(mode)));
                SoundEngine::getInstance()->playEffect("audio/decision4demo.mp3");
            };
        }
    }
    else if (result == mailTaken)
        OnlineMessageBox::show(this, Language::getStringByKey("account_repeat"));
    else if (result == idTaken)
        OnlineMessageBox::show(this, Language::getStringByKey("vexloid_repeat"));
}

void OnlineRegisterScene::openPicker(bool camera)
{
    auto picked = [this](std::string path) { showPicture(path); };
    // Set before the picker opens, because from then on the picker holds a function that captures
    // this screen, and onExit must know to remove it.
    pickerHeld = true;
    if (camera)
        ImagePicker::getInstance()->openCamera(picked);
    else
        ImagePicker::getInstance()->openPhoto(picked);
}

void OnlineRegisterScene::showPicture(const std::string& path)
{
    // Kept even when there is no frame to show the picture in, as finishSteps uploads by this path
    // and flag. A second pick takes the place of the first.
    picturePath = path;
    pictureChosen = true;
    if (NetSprite* picture = framePicture())
        picture->setTextureWithFilePath(path);
}

NetSprite* OnlineRegisterScene::framePicture()
{
    Node* frame = pageTwo ? ui::findNode<Node>(pageTwo, "image_def") : nullptr;
    if (!frame)
        return nullptr;
    // The frame holds one picture, known by its name, and later calls return that one. A child of
    // that name that is no NetSprite gives null, and no second picture is added beside it.
    if (Node* existing = frame->getChildByName(kPicture))
        return dynamic_cast<NetSprite*>(existing);
    NetSprite* picture = NetSprite::create(kDefaultPicture);
    if (!picture)
        return nullptr;
    picture->setName(kPicture);
    picture->setAnchorPoint(Vec2(0, 0));
    picture->setPosition(Vec2(0, 0));
    picture->setImageContentSize(frame->getContentSize());
    frame->addChild(picture);
    picture->setTextureWithFilePath(kDefaultPicture);
    return picture;
}

// A missing page or box reads as empty text, which the callers then treat as a field not filled
// in.
std::string OnlineRegisterScene::textOf(const char* box) const
{
    for (ui::Widget* page : {pageOne, pageTwo})
        if (auto* edit = page ? dynamic_cast<ui::EditBox*>(page->getChildByName(box)) : nullptr)
            return edit->getText();
    return {};
}

void OnlineRegisterScene::idle()
{
    log("over");
    removeChildByTag(101, true);
}
