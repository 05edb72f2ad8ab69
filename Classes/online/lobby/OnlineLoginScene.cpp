// The login screen.
#include "online/lobby/OnlineLoginScene.h"

#include "audio/SoundEngine.h"
#include "core/Language.h"
#include "core/Screens.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/UserDefault.h"
#include "layouts/LoginSceneLayout.h"
#include "online/client/BaseResult.h"
#include "online/client/LoginProtocol.h"
#include "online/client/OnlineCenter.h"
#include "online/client/TypedValue.h"
#include "online/common/OnlineMessageBox.h"
#include "online/common/OnlineScreenSetup.h"
#include "online/social/OnlineMyPageScene.h"
#include "ui/FindNode.h"
#include "wire/Vocabulary.h"

using namespace engine;
namespace L = layouts::LoginScene;

namespace
{
constexpr int kSuccess = wire::ErrorCode::Success;
constexpr int kRefused = wire::ErrorCode::Refused;

void hide(Node* root, const char* path)
{
    if (Node* node = ui::findNodeByPath(root, path))
        node->setVisible(false);
}
} // namespace

Scene* OnlineLoginScene::createScene(int loginMode)
{
    return OnlineScreenSetup::sceneWithMode<OnlineLoginScene>(loginMode);
}

OnlineLoginScene* OnlineLoginScene::create()
{
    return createRef<OnlineLoginScene>();
}

bool OnlineLoginScene::init()
{
    // Apart from the base class, only a missing layout root makes init fail. A missing button or
    // box leaves its pointer null, which is why onEnter and login test the boxes before they use
    // them.
    if (!Layer::init())
        return false;
    log("OnlineLoginScene::init");
    auto handler = [this](Ref* sender, ui::Widget::TouchEventType type) { newBtnCallback(sender, type); };
    Node* root = OnlineScreenSetup::prepare(this, L::kFile, handler);
    if (!root)
        return false;
    backButton = OnlineScreenSetup::bindButton(root, L::kButtonBack, handler);
    loginButton = OnlineScreenSetup::bindButton(root, L::kButtonLogin, handler);
    if (loginButton)
        loginButton->setTitleText(Language::getStringByKey("Login"));

    accountBox = OnlineScreenSetup::addEditBox(root, {"Account", Vec2(894.1f, 614.08f), Vec2(0, 0.5f), "input account",
                                                      ui::EditBox::InputMode::EMAIL_ADDRESS, false, 0, 0});
    passwordBox =
        OnlineScreenSetup::addEditBox(root, {"Password", Vec2(894.1f, 426.85f), Vec2(0, 0.5f), "input password",
                                             ui::EditBox::InputMode::SINGLE_LINE, true, 0, 0});
    hide(root, L::kTextMail);
    hide(root, L::kTextPassword);
    return true;
}

void OnlineLoginScene::onEnter()
{
    Layer::onEnter();
    // Runs on each entry, so whatever stood in the boxes gives way to the stored values; with
    // nothing stored, the empty default leaves them blank.
    if (accountBox)
        accountBox->setText(UserDefault::getInstance()->getStringForKey(kAccountKey, ""));
    if (passwordBox)
        passwordBox->setText(SecureStore::getInstance()->getStringForKey(kPasswordKey, ""));
    OnlineCenter::getInstance()->setConnectCallback(this);
}

void OnlineLoginScene::onExit()
{
    // Withdrawing asks nothing of a client that does not exist (it would make a new one).
    OnlineCenter::withdraw(static_cast<ConnectServerCallback*>(this));
    // The screen is a receiver in two roles, and the cast names the one to withdraw: above the
    // connection states, here the login answer.
    OnlineCenter::withdraw(static_cast<ScutCallBack*>(this));
    Layer::onExit();
}

void OnlineLoginScene::newBtnCallback(Ref* sender, ui::Widget::TouchEventType type)
{
    Node* node = OnlineScreenSetup::endedPress(sender, type);
    if (!node)
        return;
    switch (node->getTag())
    {
    case L::kTagBack:
        OnlineScreenSetup::goHome();
        break;
    case L::kTagLogin:
        login();
        break;
    default:
        break;
    }
}

// Three checks can end the press before anything is sent, in this order: no account, no password,
// a value that TypedValue refuses. A box that is missing reads as empty and so ends at its own
// prompt.
void OnlineLoginScene::login()
{
    const std::string account = accountBox ? accountBox->getText() : std::string();
    if (account.empty())
    {
        showBox("pls_enter_account");
        return;
    }
    const std::string password = passwordBox ? passwordBox->getText() : std::string();
    if (password.empty())
    {
        showBox("pls_enter_password");
        return;
    }
    // An empty refusal means that both values pass. Otherwise it is the message itself, not a
    // language key, and therefore goes to the box directly instead of through showBox.
    if (const std::string refusal = TypedValue::refusal({&account, &password}); !refusal.empty())
    {
        OnlineMessageBox::show(this, refusal, OnlineMessageBox::kOnlineLook);
        return;
    }
    // Kept before the request leaves, for scutCallback to store: if account "a" was sent and the
    // box is changed to "b" before the answer, "a" is what gets stored.
    hasSent = true;
    sentAccount = account;
    sentPassword = password;
    auto request = std::make_unique<LoginProtocol>();
    request->setAccount(account);
    request->setPwd(password);
    OnlineCenter* client = OnlineCenter::getInstance();
    // Every press listens to the connection it may open: after a failed or closed connection the client has
    // forgotten this screen, and a retry that failed again would show nothing at all.
    client->setConnectCallback(this);
    client->login(std::move(request), this);
}

void OnlineLoginScene::connectCallback(int state)
{
    // Each state swaps the box on the screen: state 0 followed by state 2 shows one waiting box
    // and then the other. The plain box of state 1 also leaves a running wait without effect,
    // since its timer acts only while its own waiting box is up.
    switch (state)
    {
    case 0:
        showWaitingBox("Server_connection");
        break;
    case 1:
        showBox("Connect_fail");
        break;
    case 2:
        showWaitingBox("Logining");
        break;
    default:
        break;
    }
}

void OnlineLoginScene::scutCallback(int actionId, std::string text)
{
    if (actionId != wire::ActionId::Login)
        return;
    log("login ok.");
    // Without a login sent from this screen the kept strings are empty, and storing them would
    // wipe the remembered login.
    if (hasSent)
    {
        UserDefault::getInstance()->setStringForKey(kAccountKey, sentAccount);
        UserDefault::getInstance()->flush();
        SecureStore::getInstance()->setStringForKey(kPasswordKey, sentPassword);
        SecureStore::getInstance()->flush();
    }
    BaseResult result(text);
    // A code other than the two handled here shows no box of its own: a waiting box still up turns
    // into the failure text when its limit passes.
    if (result.getErrorCode() == kSuccess)
    {
        Scene* next = nullptr;
        if (loginMode == 1)
            next = screens::onlineMenu();
        else if (loginMode == 0)
            next = OnlineMyPageScene::createScene();
        if (next)
        {
            // The screen lives on during the 0.4 second fade, and a wait running out in that time
            // would put the failure box on it.
            OnlineMessageBox::cancelWait(this);
            // A login that came after the wait gave up: the failure is no longer true.
            OnlineMessageBox::removeGaveUp(this);
            Director::getInstance()->replaceScene(TransitionFade::create(0.4f, next));
        }
        SoundEngine::getInstance()->playEffect("audio/decision4demo.mp3");
    }
    else if (result.getErrorCode() == kRefused)
        showBox("Error_login");
    // After the answer, connection states no longer concern this screen, so a connection closed
    // later shows no box here. The next login press registers the screen again.
    OnlineCenter::withdraw(static_cast<ConnectServerCallback*>(this));
}

void OnlineLoginScene::showBox(const char* key)
{
    OnlineMessageBox::show(this, Language::getStringByKey(key), OnlineMessageBox::kOnlineLook);
}

void OnlineLoginScene::showWaitingBox(const char* key)
{
    OnlineMessageBox::showWaiting(this, Language::getStringByKey(key), Language::getStringByKey("Connect_fail"));
}

void OnlineLoginScene::idle()
{
    log("over");
    removeChildByTag(101, true);
}
