// The registration screen against the stand-in game and picture servers, with held delivery and the
// virtual clock: the checks of both pages, the picture and its upload, the answers, the way back, a
// screen that has gone, and the wait that gives up.
#include "online/lobby/OnlineRegisterScene.h"
#include "board/HostNatives.h"
#include "board/ImagePicker.h"
#include "core/AlertDailogLayer.h"
#include "core/Language.h"
#include "engine/FileUtils.h"
#include "host/Host.h"
#include "layouts/RegisterSceneLayout.h"
#include "net/Endpoints.h"
#include "net/EventQueue.h"
#include "net/HttpClient.h"
#include "net/WebSocket.h"
#include "online/client/BaseResult.h"
#include "online/client/ImageUploader.h"
#include "online/client/OnlineCenter.h"
#include "online/lobby/OnlineLoginScene.h"
#include "shell/MainScene.h"
#include "support/ScreenFixture.h"
#include "support/StandinPictureServer.h"
#include "support/StandinServer.h"
#include "support/TestEnvironment.h"
#include "ui/EditBox.h"
#include "ui/FindNode.h"
#include "wire/Vocabulary.h"

#include <fstream>
#include <memory>
#include <string>
#include <vector>

using wire::ActionId;

using namespace engine;
using NetEvent = net::Event;
using net::EventQueue;
namespace L = layouts::RegisterScene;

namespace
{

std::string key(const char* name)
{
    return Language::getStringByKey(name);
}

// The value of `name` in a request line ("...&name=value&..."), or "<none>".
std::string param(const std::string& line, const std::string& name)
{
    const std::string mark = "&" + name + "=";
    size_t at = line.find(mark);
    if (at == std::string::npos)
        return "<none>";
    at += mark.size();
    return line.substr(at, line.find('&', at) - at);
}

class RegisterScreen : public darts_test::ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        ASSERT_TRUE(server.ok()) << server.startError();
        ASSERT_TRUE(pictures.ok()) << pictures.startError();
        dir = std::make_unique<darts_test::TempWritableDir>();
        host::Host::instance().reset();
        board::registerHostNatives();
        EventQueue::instance().setHeld(true);
        net::Endpoints::setGameServer(server.url());
        net::Endpoints::setPictureServer(pictures.url());
        OnlineCenter::recordTraffic(true);
        ASSERT_EQ(server.control("account ann@x pw Ann A1"), "ok 1");
    }
    void TearDown() override
    {
        director()->replaceScene(Scene::create());
        frames(2);
        for (int i = 0; i < 100 && net::HttpClient::getInstance()->pendingCount() > 0; ++i)
            EventQueue::instance().deliverFirst(
                net::HttpClient::kChannel, [](const NetEvent&) { return true; }, std::chrono::milliseconds(100));
        OnlineCenter::recordTraffic(false);
        OnlineCenter::purge();
        EventQueue::instance().clear();
        EventQueue::instance().setHeld(false);
        net::Endpoints::setGameServer("");
        net::Endpoints::setPictureServer("");
        host::Host::instance().reset();
        ImagePicker::destoryInstance();
        dir.reset();
        ScreenTest::TearDown();
    }

    // Opens the screen with its connection open.
    OnlineRegisterScene* open(int mode = 1)
    {
        director()->replaceScene(OnlineRegisterScene::createScene(mode));
        frames(2);
        if (OnlineCenter::getInstance()->connectionState() != "open")
        {
            EXPECT_TRUE(awaitSocket(NetEvent::Kind::Open));
        }
        return running<OnlineRegisterScene>();
    }
    // Forgets the server's accounts but Ann's; the connection the reset closes is closed here too.
    void resetServer()
    {
        const bool connected = OnlineCenter::hasInstance() && OnlineCenter::getInstance()->isConnect();
        ASSERT_EQ(server.control("reset"), "ok");
        if (connected)
        {
            ASSERT_TRUE(awaitSocket(NetEvent::Kind::Close));
        }
        ASSERT_EQ(server.control("account ann@x pw Ann A1"), "ok 1");
    }
    static bool awaitSocket(NetEvent::Kind kind, int action = 0)
    {
        return EventQueue::instance().deliverUntil(
            net::WebSocket::kChannel,
            [&](const NetEvent& e) {
                return e.kind == kind &&
                       (kind != NetEvent::Kind::Message || BaseResult(e.data).getActionID() == action);
            },
            std::chrono::seconds(5));
    }
    static bool awaitAnswer() { return awaitSocket(NetEvent::Kind::Message, ActionId::Register); }
    // Delivers the upload's held answer.
    static bool awaitUpload()
    {
        net::HttpClient* client = net::HttpClient::getInstance();
        return EventQueue::instance().deliverFirst(
            net::HttpClient::kChannel,
            [&](const NetEvent& e)
            {
                const std::string* tag = client->pendingTag(e.source);
                return tag && *tag == ImageUploader::kTag;
            },
            std::chrono::seconds(5));
    }
    static size_t uploads() { return net::HttpClient::getInstance()->pendingCount(); }

    // The registration requests the client has sent since the last call.
    std::vector<std::string> sent()
    {
        for (const std::string& line : OnlineCenter::takeTraffic())
            if (line.rfind("sent ", 0) == 0 && param(line, "ActionId") == "1003")
                registrations.push_back(line);
        std::vector<std::string> out;
        out.swap(registrations);
        return out;
    }

    Node* root() const { return screen()->getChildByName(L::kRoot); }
    OnlineRegisterScene* screen() const { return running<OnlineRegisterScene>(); }
    Node* part(const char* path) const { return ui::findNode<Node>(root(), path); }
    ui::EditBox* box(const char* name) const
    {
        for (const char* page : {L::kFirst, L::kTwo})
            if (auto* found = dynamic_cast<ui::EditBox*>(part(page)->getChildByName(name)))
                return found;
        return nullptr;
    }
    void type(const char* name, const std::string& text) { box(name)->setText(text); }

    // The text of the screen's box ("" without one) and whether it is the online look (with OK).
    std::string boxText() const
    {
        Node* shown = screen()->getChildByName(AlertDailogLayer::kName);
        return shown ? textOf(layoutPart(shown, "Layer", "dailog/Text"), "dailog/Text") : "";
    }
    bool boxHasOk() const
    {
        return layoutPart(screen()->getChildByName(AlertDailogLayer::kName), "Layer", "dailog/Button_ok") != nullptr;
    }
    // Presses OK once the box has popped in.
    testing::AssertionResult closeBox()
    {
        step(0.25);
        auto result = tap(layoutPart(screen()->getChildByName(AlertDailogLayer::kName), "Layer", "dailog/Button_ok"));
        frames(1);
        return result;
    }

    // Fills page one and slides to page two.
    void toPageTwo(const std::string& mail = "bob@x", const std::string& password = "secret")
    {
        type(OnlineRegisterScene::kMail, mail);
        type(OnlineRegisterScene::kPassword, password);
        type(OnlineRegisterScene::kRePassword, password);
        ASSERT_TRUE(tap(part(L::kButtonNext)));
        step(0.55);
        ASSERT_EQ(screen()->getCurrentPage(), 1);
    }
    void finish(const std::string& name = "Bob", const std::string& id = "B2")
    {
        type(OnlineRegisterScene::kName, name);
        type(OnlineRegisterScene::kVexleId, id);
        ASSERT_TRUE(tap(part(L::kButtonFinish)));
    }
    // A picture file the picker hands over, and a pick of it from the album.
    std::string savedPicture(const std::string& name)
    {
        FileUtils* files = FileUtils::getInstance();
        std::vector<uint8_t> bytes = files->getDataFromFile(files->fullPathForFilename("Res/online/uesr.jpg"));
        const std::string path = dir->path() + name;
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return path;
    }
    void pick(const char* button, const std::string& path)
    {
        host::Host::instance().setPickerAnswer(path);
        ASSERT_TRUE(tap(part(button)));
        frames(2);
    }
    std::string shownPicture() const
    {
        Node* frame = part(L::kImageDef);
        Node* picture = frame ? frame->getChildByName(OnlineRegisterScene::kPicture) : nullptr;
        return picture ? picture->getDescriptionTexture() : "<none>";
    }

    darts_test::StandinServer server;
    darts_test::StandinPictureServer pictures;
    std::unique_ptr<darts_test::TempWritableDir> dir;
    std::vector<std::string> registrations;
};

// Until the login screen takes over, a registration leads to the choice that opens it.
bool isLoginScreen(Node* node, int mode)
{
    auto* login = dynamic_cast<OnlineLoginScene*>(node);
    return login && login->getLoginMode() == mode;
}

} // namespace

TEST_F(RegisterScreen, ThePagesAreCheckedInOrderAndOnlyValidTextsSlide)
{
    struct Case
    {
        const char* mail;
        const char* password;
        const char* again;
        const char* failure; // null: the pages slide
    };
    const Case pageOne[] = {
        {"", "", "", "account_empty"},
        {"", "pw", "pw", "account_empty"},
        {"a@b", "", "", "password_empty"},
        {"a@b", "", "pw", "password_empty"},
        {"a@b", "pw", "", "repassword_empty"},
        {"a@b", "pw", "pW", "repassword_empty"},
        // A text the request cannot carry is refused by name ("&" would start a pair of its own).
        {"a&b", "pw", "pw", "The text cannot contain \"&\"."},
        {"a@b", "p&w", "p&w", "The text cannot contain \"&\"."},
        {" ", " ", " ", nullptr},
    };
    // A failure is a dictionary key, or the literal text of a refusal.
    auto expected = [](const char* failure)
    { return std::string(failure).rfind("The text", 0) == 0 ? std::string(failure) : key(failure); };
    const float width = director()->getVisibleSize().width;
    for (const Case& c : pageOne)
    {
        SCOPED_TRACE(std::string(c.mail) + "|" + c.password + "|" + c.again);
        ASSERT_NE(open(), nullptr);
        type(OnlineRegisterScene::kMail, c.mail);
        type(OnlineRegisterScene::kPassword, c.password);
        type(OnlineRegisterScene::kRePassword, c.again);
        ASSERT_TRUE(tap(part(L::kButtonNext)));
        step(0.6);
        if (c.failure)
        {
            EXPECT_EQ(boxText(), expected(c.failure));
            EXPECT_TRUE(boxHasOk());
            EXPECT_EQ(screen()->getCurrentPage(), 0);
            EXPECT_FLOAT_EQ(part(L::kFirst)->getPosition().x, 0);
        }
        else
        {
            EXPECT_EQ(boxText(), "");
            EXPECT_EQ(screen()->getCurrentPage(), 1);
            EXPECT_FLOAT_EQ(part(L::kFirst)->getPosition().x, -width);
            EXPECT_FLOAT_EQ(part(L::kTwo)->getPosition().x, 0);
        }
    }

    // Page two: the display name first, then the id; blanks are filled; nothing is sent on a failure.
    const std::pair<std::pair<const char*, const char*>, const char*> pageTwo[] = {
        {{"", ""}, "nickname_empty"},
        {{"", "B2"}, "nickname_empty"},
        {{"Bob", ""}, "vexloid_empty"},
        {{"Bo\nb", "B2"}, "The text cannot contain the control character U+000A."},
        {{"Bob", "B&2"}, "The text cannot contain \"&\"."},
    };
    ASSERT_NE(open(), nullptr);
    toPageTwo();
    for (const auto& [texts, failure] : pageTwo)
    {
        SCOPED_TRACE(failure);
        finish(texts.first, texts.second);
        EXPECT_EQ(boxText(), expected(failure));
        ASSERT_TRUE(closeBox());
    }
    finish(" ", " ");
    EXPECT_EQ(boxText(), key("regi_account"));
    ASSERT_TRUE(awaitAnswer());
    auto lines = sent();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(param(lines[0], "name"), " ");
    EXPECT_EQ(param(lines[0], "vexleId"), " ");
    EXPECT_EQ(param(lines[0], "mail"), "bob@x");
}

// A Next pressed again while the pages slide must not carry them a second width on.
TEST_F(RegisterScreen, NextDuringTheSlideDoesNotSlideAgain)
{
    ASSERT_NE(open(), nullptr);
    type(OnlineRegisterScene::kMail, "a@b");
    type(OnlineRegisterScene::kPassword, "pw");
    type(OnlineRegisterScene::kRePassword, "pw");
    ASSERT_TRUE(tap(part(L::kButtonNext)));
    step(0.1);
    screen()->newBtnCallback(part(L::kButtonNext), ui::Widget::TouchEventType::ENDED);
    step(1);
    EXPECT_FLOAT_EQ(part(L::kTwo)->getPosition().x, 0);
}

TEST_F(RegisterScreen, TheNameAndIdStopAtTwentyCharactersAndTheRestHaveNoLimit)
{
    ASSERT_NE(open(), nullptr);
    std::string long25;
    for (int i = 0; i < 25; ++i)
        long25 += "\xe6\x97\xa5"; // one character of three bytes
    for (const char* name : {OnlineRegisterScene::kName, OnlineRegisterScene::kVexleId})
    {
        box(name)->insertText(long25);
        EXPECT_EQ(box(name)->getText(), long25.substr(0, 60)) << name;
    }
    const std::string long100(100, 'x');
    for (const char* name :
         {OnlineRegisterScene::kMail, OnlineRegisterScene::kPassword, OnlineRegisterScene::kRePassword})
    {
        box(name)->insertText(long100);
        EXPECT_EQ(box(name)->getText(), long100) << name;
    }
    EXPECT_EQ(box(OnlineRegisterScene::kPassword)->getInputFlag(), ui::EditBox::InputFlag::PASSWORD);
    EXPECT_EQ(box(OnlineRegisterScene::kRePassword)->getInputFlag(), ui::EditBox::InputFlag::PASSWORD);
    EXPECT_NE(box(OnlineRegisterScene::kName)->getInputFlag(), ui::EditBox::InputFlag::PASSWORD);
}

// Without a picture the account registers at once as "def.jpg"; OK of the success leads to the login
// screen in the mode the screen was given.
TEST_F(RegisterScreen, FinishWithoutAPictureRegistersWithTheDefaultName)
{
    for (int mode : {0, 1})
    {
        SCOPED_TRACE(mode);
        resetServer();
        ASSERT_NE(open(mode), nullptr);
        EXPECT_EQ(shownPicture(), OnlineRegisterScene::kDefaultPicture);
        toPageTwo();
        finish();
        EXPECT_EQ(boxText(), key("regi_account"));
        EXPECT_FALSE(boxHasOk());
        EXPECT_EQ(uploads(), 0u);
        ASSERT_TRUE(awaitAnswer());
        auto lines = sent();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(param(lines[0], "HeadIcon"), "def.jpg");
        EXPECT_EQ(param(lines[0], "name"), "Bob");
        EXPECT_EQ(param(lines[0], "vexleId"), "B2");
        EXPECT_EQ(boxText(), key("reg_success"));
        sounds();
        ASSERT_TRUE(closeBox());
        EXPECT_EQ(sounds(), std::vector<std::string>{"audio/decision4demo.mp3"});
        ASSERT_NE(director()->getTransition(), nullptr);
        EXPECT_FLOAT_EQ(director()->getTransition()->getDuration(), 0.4f);
        step(0.5);
        ASSERT_FALSE(scene()->getChildren().empty());
        EXPECT_TRUE(isLoginScreen(scene()->getChildren().front(), mode));
    }
}

// A picked picture is shown, uploaded once when finish is pressed, and the request goes out only after
// the upload, with the name the picture server gave; a later pick replaces the first.
TEST_F(RegisterScreen, FinishWithAPictureUploadsItOnceThenSendsTheServersName)
{
    ASSERT_NE(open(), nullptr);
    toPageTwo("bob@x", "p w%"); // escaped in the upload address, unchanged in the request
    const std::string first = savedPicture("first.jpg"), second = savedPicture("second.jpg");
    pick(L::kButtonPhoto, first);
    EXPECT_EQ(host::Host::instance().countCalls("openPhoto"), 1u);
    EXPECT_EQ(shownPicture(), first);
    pick(L::kButtonIcon, second);
    EXPECT_EQ(host::Host::instance().countCalls("openCamera"), 1u);
    EXPECT_EQ(shownPicture(), second);
    EXPECT_EQ(screen()->getPicturePath(), second);

    finish();
    EXPECT_EQ(boxText(), key("regi_account"));
    EXPECT_TRUE(screen()->isUploading());
    EXPECT_EQ(uploads(), 1u);
    EXPECT_TRUE(sent().empty());
    ASSERT_TRUE(awaitUpload());
    EXPECT_EQ(uploads(), 0u);
    auto lines = sent();
    ASSERT_EQ(lines.size(), 1u);
    const std::string icon = param(lines[0], "HeadIcon");
    EXPECT_EQ(icon.rfind("upload_", 0), 0u) << icon;
    EXPECT_EQ(pictures.control("last-upload").rfind("ok multipart/form-data", 0), 0u);
    ASSERT_TRUE(awaitAnswer());
    EXPECT_EQ(boxText(), key("reg_success"));
    EXPECT_TRUE(sent().empty());
}

// An upload that fails (by status or by an answer without a name) registers without a picture. The
// answer nested 200,000 deep guards the stack overflow of the upload answer's recursive parse
// (ImageUploader::imageCallback): it is malformed, so the upload has failed.
TEST_F(RegisterScreen, AFailedUploadRegistersWithTheDefaultName)
{
    const std::string deep = "{\"code\":0,\"result\":" + std::string(200000, '[');
    const std::string failures[] = {
        "next upload status 500",
        "next upload raw HTTP/1.1 200 OK\\r\\nContent-Length: 10\\r\\n\\r\\n{\"code\":1}",
        "next upload raw HTTP/1.1 200 OK\\r\\nContent-Length: " + std::to_string(deep.size()) + "\\r\\n\\r\\n" + deep,
    };
    int account = 0;
    for (const std::string& failure : failures)
    {
        SCOPED_TRACE(failure.substr(0, 80));
        ASSERT_EQ(pictures.control(failure), "ok");
        ASSERT_NE(open(), nullptr);
        toPageTwo("u" + std::to_string(++account) + "@x");
        pick(L::kButtonPhoto, savedPicture("photo.jpg"));
        finish("Bob", "B" + std::to_string(account));
        ASSERT_TRUE(awaitUpload());
        auto lines = sent();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(param(lines[0], "HeadIcon"), "def.jpg");
        ASSERT_TRUE(awaitAnswer());
        EXPECT_EQ(boxText(), key("reg_success"));
    }
}

TEST_F(RegisterScreen, TheRegistrationAnswers)
{
    struct Case
    {
        const char* name;
        const char* mail;
        const char* id;
        const char* hook; // a control line for the answer, or ""
        const char* box;
    };
    const Case cases[] = {
        {"registered", "bob@x", "B2", "", "reg_success"},
        {"no RegErrorCode", "bob@x", "B2", "next 1003 raw {\"MsgId\":{msgid},\"ActionId\":1003,\"ErrorCode\":0}",
         "reg_success"},
        {"not an integer", "bob@x", "B2",
         "next 1003 raw {\"MsgId\":{msgid},\"ActionId\":1003,\"ErrorCode\":0,\"RegErrorCode\":\"1\"}", "reg_success"},
        {"mail taken", "ann@x", "B2", "", "account_repeat"},
        {"id taken", "bob@x", "A1", "", "vexloid_repeat"},
        {"another result", "bob@x", "B2",
         "next 1003 raw {\"MsgId\":{msgid},\"ActionId\":1003,\"ErrorCode\":0,\"RegErrorCode\":5}", "regi_account"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        resetServer();
        if (*c.hook)
        {
            ASSERT_EQ(server.control(c.hook), "ok");
        }
        ASSERT_NE(open(), nullptr);
        toPageTwo(c.mail);
        finish("Bob", c.id);
        ASSERT_TRUE(awaitAnswer());
        EXPECT_EQ(boxText(), key(c.box));
        EXPECT_EQ(screen()->getCurrentPage(), 1);
        EXPECT_EQ(box(OnlineRegisterScene::kVexleId)->getText(), c.id);
        EXPECT_EQ(sent().size(), 1u);
    }
}

// Guards the stack overflow of the answer's recursive parses (the header's and registrationResult's): an
// answer nested 200,000 deep is malformed and never reaches the screen, which waits on and gives up; an
// answer that carries such text as a text is read as the answer it is.
TEST_F(RegisterScreen, ADeeplyNestedAnswerIsMalformed)
{
    const std::string deep(200000, '[');
    const std::string header = "next 1003 raw {\"MsgId\":{msgid},\"ActionId\":1003,\"ErrorCode\":0,";
    ASSERT_EQ(server.control(header + "\"RegErrorCode\":" + deep), "ok");
    ASSERT_NE(open(), nullptr);
    toPageTwo();
    finish();
    ASSERT_TRUE(awaitSocket(NetEvent::Kind::Message, 0));
    EXPECT_EQ(boxText(), key("regi_account"));
    step(20.1);
    EXPECT_EQ(boxText(), key("Connect_fail"));
    ASSERT_TRUE(closeBox());
    EXPECT_EQ(sent().size(), 1u);

    ASSERT_EQ(server.control(header + "\"RegErrorCode\":1,\"x\":\"" + deep + "\"}"), "ok");
    ASSERT_TRUE(tap(part(L::kButtonFinish)));
    ASSERT_TRUE(awaitAnswer());
    EXPECT_EQ(boxText(), key("account_repeat"));
    EXPECT_EQ(sent().size(), 1u);
}

// After a refusal the form keeps its texts and picture; a second finish uploads again and sends a new
// request, each once.
TEST_F(RegisterScreen, ASecondFinishAfterARefusalSendsANewRequest)
{
    ASSERT_NE(open(), nullptr);
    toPageTwo("ann@x");
    const std::string photo = savedPicture("photo.jpg");
    pick(L::kButtonPhoto, photo);
    finish("Bob", "A1");
    ASSERT_TRUE(awaitUpload());
    ASSERT_TRUE(awaitAnswer());
    EXPECT_EQ(boxText(), key("account_repeat"));
    ASSERT_EQ(sent().size(), 1u);
    ASSERT_TRUE(closeBox());

    // Back to page one for the mail address: the texts typed there are still there.
    ASSERT_TRUE(tap(part(L::kButtonBack)));
    step(0.55);
    EXPECT_EQ(box(OnlineRegisterScene::kPassword)->getText(), "secret");
    type(OnlineRegisterScene::kMail, "bob@x");
    ASSERT_TRUE(tap(part(L::kButtonNext)));
    step(0.55);
    ASSERT_TRUE(tap(part(L::kButtonFinish)));
    ASSERT_TRUE(awaitUpload());
    ASSERT_TRUE(awaitAnswer());
    EXPECT_EQ(boxText(), key("vexloid_repeat"));
    auto second = sent();
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(param(second[0], "mail"), "bob@x");
    ASSERT_TRUE(closeBox());

    EXPECT_EQ(shownPicture(), photo);
    finish("Bob", "B2");
    ASSERT_TRUE(awaitUpload());
    ASSERT_TRUE(awaitAnswer());
    EXPECT_EQ(boxText(), key("reg_success"));
    auto third = sent();
    ASSERT_EQ(third.size(), 1u);
    EXPECT_EQ(param(third[0], "vexleId"), "B2");
    EXPECT_NE(param(third[0], "HeadIcon"), "def.jpg");
}

// While an upload runs, neither another finish nor someone else's "custom_event" sends anything; the
// upload's report sends its own request, once.
TEST_F(RegisterScreen, AFinishDuringAnUploadIsIgnored)
{
    ASSERT_NE(open(), nullptr);
    toPageTwo();
    pick(L::kButtonPhoto, savedPicture("photo.jpg"));
    finish();
    ASSERT_EQ(uploads(), 1u);
    // The waiting box gives up; behind its OK the finish button can be pressed again.
    step(20.5);
    EXPECT_EQ(boxText(), key("Connect_fail"));
    ASSERT_TRUE(closeBox());
    finish("Other", "C3");
    EXPECT_EQ(boxText(), "");
    Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(OnlineRegisterScene::kUploadedEvent);
    EXPECT_EQ(uploads(), 1u);
    EXPECT_TRUE(sent().empty());

    ASSERT_TRUE(awaitUpload());
    auto lines = sent();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(param(lines[0], "name"), "Bob");
    Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(OnlineRegisterScene::kUploadedEvent);
    ASSERT_TRUE(awaitAnswer());
    EXPECT_EQ(boxText(), key("reg_success"));
    EXPECT_TRUE(sent().empty());
}

TEST_F(RegisterScreen, BackSlidesFromPageTwoAndLeavesFromPageOne)
{
    ASSERT_NE(open(), nullptr);
    toPageTwo();
    type(OnlineRegisterScene::kName, "Bob");
    sounds();
    ASSERT_TRUE(tap(part(L::kButtonBack)));
    EXPECT_EQ(sounds(), std::vector<std::string>{"audio/back_listdemo.mp3"});
    EXPECT_EQ(screen()->getCurrentPage(), 0);
    step(0.25);
    EXPECT_GT(part(L::kFirst)->getPosition().x, -director()->getVisibleSize().width);
    EXPECT_LT(part(L::kFirst)->getPosition().x, 0);
    step(0.3);
    EXPECT_FLOAT_EQ(part(L::kFirst)->getPosition().x, 0);
    EXPECT_EQ(director()->getTransition(), nullptr);
    EXPECT_EQ(box(OnlineRegisterScene::kName)->getText(), "Bob");
    EXPECT_EQ(box(OnlineRegisterScene::kMail)->getText(), "bob@x");

    ASSERT_TRUE(tap(part(L::kButtonBack)));
    EXPECT_EQ(sounds(), std::vector<std::string>{"audio/back_listdemo.mp3"});
    frames(1);
    ASSERT_NE(director()->getTransition(), nullptr);
    EXPECT_FLOAT_EQ(director()->getTransition()->getDuration(), 0.4f);
    step(0.5);
    ASSERT_FALSE(scene()->getChildren().empty());
    EXPECT_NE(dynamic_cast<MainScene*>(scene()->getChildren().front()), nullptr);
}

// What arrives after the screen has gone reaches nothing: the answer, the upload's report (whose request
// is then never sent), the picker's picture and the hand-on event.
TEST_F(RegisterScreen, NothingReachesTheScreenAfterItHasGone)
{
    ASSERT_NE(open(), nullptr);
    toPageTwo();
    finish();
    director()->replaceScene(Scene::create());
    frames(2);
    ASSERT_TRUE(awaitAnswer());
    frames(1);
    EXPECT_EQ(scene()->getChildByName(AlertDailogLayer::kName), nullptr);
    EXPECT_EQ(sent().size(), 1u);

    // The picker is still open when the screen goes; its picture comes afterwards.
    ASSERT_NE(open(), nullptr);
    toPageTwo("carl@x");
    host::Host::instance().setPickerAnswer("");
    ASSERT_TRUE(tap(part(L::kButtonPhoto)));
    EXPECT_TRUE(ImagePicker::getInstance()->hasListener());
    director()->replaceScene(Scene::create());
    frames(2);
    EXPECT_FALSE(ImagePicker::getInstance()->hasListener());
    EXPECT_TRUE(host::Host::instance().pickPicture(savedPicture("late.jpg")));
    Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(OnlineRegisterScene::kUploadedEvent);
    frames(1);
    EXPECT_TRUE(sent().empty());
}

TEST_F(RegisterScreen, AnUploadReportAfterTheScreenHasGoneSendsNothing)
{
    ASSERT_NE(open(), nullptr);
    toPageTwo();
    pick(L::kButtonPhoto, savedPicture("photo.jpg"));
    finish();
    ASSERT_EQ(uploads(), 1u);
    director()->replaceScene(Scene::create());
    frames(2);
    ASSERT_TRUE(awaitUpload());
    frames(1);
    EXPECT_TRUE(sent().empty());
}

// The waiting box gives up after 20 s in the online look; the answer that comes later still acts.
TEST_F(RegisterScreen, TheWaitGivesUpAndALateAnswerStillActs)
{
    ASSERT_NE(open(), nullptr);
    toPageTwo();
    finish();
    step(19.9);
    EXPECT_EQ(boxText(), key("regi_account"));
    step(0.2);
    EXPECT_EQ(boxText(), key("Connect_fail"));
    EXPECT_TRUE(boxHasOk());
    ASSERT_TRUE(awaitAnswer());
    EXPECT_EQ(boxText(), key("reg_success"));
}

TEST_F(RegisterScreen, TheLightButtonDoesNothingButLog)
{
    ASSERT_NE(open(), nullptr);
    Node* led = part(L::kButtonLed);
    ASSERT_NE(led, nullptr);
    EXPECT_EQ(led->getTag(), 1);
    sounds();
    darts_test::LogCapture log;
    ASSERT_TRUE(tap(led));
    frames(2);
    EXPECT_TRUE(log.contains("TouchEventType::newBtnCallback"));
    EXPECT_TRUE(sounds().empty());
    EXPECT_EQ(boxText(), "");
    EXPECT_EQ(director()->getTransition(), nullptr);
    EXPECT_EQ(screen()->getCurrentPage(), 0);
}

namespace
{

// Fault: "Registering your account..." stood its whole 20 s although the connection had been refused or
// cut, which the client knows at once.
TEST_F(RegisterScreen, AWaitEndsAtOnceWhenItsConnectionIsRefusedOrCut)
{
    for (bool refused : {false, true})
    {
        SCOPED_TRACE(refused ? "refused" : "cut");
        ASSERT_NE(open(), nullptr);
        if (refused)
        {
            resetServer(); // the next registration must open a connection of its own
            ASSERT_EQ(server.control("refuse on"), "ok");
        }
        else
        {
            ASSERT_EQ(server.control("next 1003 drop"), "ok");
        }
        toPageTwo();
        finish();
        EXPECT_EQ(boxText(), key("regi_account"));
        ASSERT_TRUE(awaitSocket(NetEvent::Kind::Close));
        EXPECT_EQ(boxText(), key("Connect_fail")) << "no time has passed";
        EXPECT_TRUE(boxHasOk());
        ASSERT_EQ(server.control("refuse off"), "ok");
        OnlineCenter::purge();
    }
}

} // namespace
