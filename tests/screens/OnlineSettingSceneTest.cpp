// The online profile editor against the stand-in servers: its view of the profile, the camera choice and
// preview, the name and picture edit with its upload, the signature, the social ids, and what it does once
// the connection has closed or it has gone.
#include "online/lobby/OnlineSettingScene.h"

#include "core/AlertDailogLayer.h"
#include "core/Language.h"
#include "engine/UserDefault.h"
#include "layouts/OnlineSettingSceneLayout.h"
#include "online/client/NetSprite.h"
#include "online/common/OnlineMessageBox.h"
#include "online/lobby/OnlineMenuScene.h"
#include "online/social/DailogEditSNSLayer.h"
#include "support/OnlineSessionFixture.h"
#include "support/WireFrames.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/EditBox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>
using wire::ErrorCode;

using wire::ActionId;
namespace frames = darts_test::frames;

using namespace engine;
namespace L = layouts::OnlineSettingScene;

namespace
{

// Drives the editor through its real layout. The lookups start from the running scene on each call
// instead of keeping node pointers, so they stay right when a test opens the editor several times.
// The logs of sent frames and camera calls are emptied by reading them, so a bare sent() or
// camera() in a test is a reset that makes the next expectation cover only what follows it.
class OnlineSettingSceneTest : public darts_test::OnlineSessionTest
{
protected:
    // Logs Ann in (with the given extra account fields) and opens the editor; the social-id query is
    // answered unless told otherwise.
    OnlineSettingScene* enter(const std::string& fields = "", bool answerIds = true)
    {
        uid = account("ann@x pw Ann A1 PPD=20 " + fields);
        login("ann@x", "pw");
        return open(answerIds);
    }
    OnlineSettingScene* open(bool answerIds = true)
    {
        // Frames have to run between the replacement and the lookup of the running scene below,
        // which is also how the entry work, such as the social-id query, gets done before a test
        // looks at anything.
        director()->replaceScene(OnlineSettingScene::createScene());
        frames(2);
        if (answerIds)
        {
            // Waiting for the answer and then dropping the recorded query lets a test expect its
            // own frames alone. With answerIds false the query stays in the list and unanswered,
            // for tests that look at that state.
            EXPECT_TRUE(awaitAnswer(ActionId::GetSNS));
            sent();
        }
        return running<OnlineSettingScene>();
    }
    // The typed lookups below give null both for a missing node and for a node of another class.
    // Most tests use the result without a check, so a path that changes in the layout shows up
    // there as a crash and not as a failed expectation.
    Node* part(const char* path) const { return layoutPart(running<OnlineSettingScene>(), L::kRoot, path); }
    ui::Button* button(const char* path) const { return dynamic_cast<ui::Button*>(part(path)); }
    ui::CheckBox* checkBox(const char* path) const { return dynamic_cast<ui::CheckBox*>(part(path)); }
    ui::EditBox* nameBox() const { return dynamic_cast<ui::EditBox*>(part(L::kNameField)); }
    ui::EditBox* signBox() const { return dynamic_cast<ui::EditBox*>(part(L::kSignField)); }
    NetSprite* sprite(const char* frame) const
    {
        // The path names the frame around the picture; the sprite itself is its child named
        // kImageIcon. The profile view and the name panel each have such a frame, so one helper
        // serves both.
        Node* f = part(frame);
        return f ? dynamic_cast<NetSprite*>(f->getChildByName(L::kImageIcon)) : nullptr;
    }
    // A missing sprite or texture gives an empty path, so a comparison with a file name fails
    // cleanly.
    static std::string shown(NetSprite* s) { return s && s->getTexture() ? s->getTexture()->getPath() : ""; }
    // The boxes "AlertDailog" of the screen and of the running scene, by their texts.
    static std::vector<std::string> boxesOf(Node* parent)
    {
        // Looks at direct children only, which keeps boxes on the editor apart from boxes laid
        // over the whole scene. After a lost connection, for example, the editor holds the failed
        // update and the scene holds the session error, one each. Texts come in child order and a
        // repeated box is listed twice.
        std::vector<std::string> texts;
        if (!parent)
            return texts;
        for (Node* child : parent->getChildren())
            if (child->getName() == AlertDailogLayer::kName)
                texts.push_back(textOf(layoutPart(child, "Layer", "dailog/Text"), "dailog/Text"));
        return texts;
    }
    std::vector<std::string> boxes() const { return boxesOf(running<OnlineSettingScene>()); }
    // The camera calls the screen made since the last call.
    static std::vector<std::string> camera()
    {
        // Keeps the three camera methods but clears the whole host log, so any other host call
        // recorded up to here is lost as well.
        std::vector<std::string> made;
        for (const host::HostCall& call : host::Host::instance().calls())
            if (call.method == "initCamera" || call.method == "removeCamera" || call.method == "switchCamera")
                made.push_back(call.describe());
        host::Host::instance().clearCalls();
        return made;
    }
    // The default is true, so a key that was never written also reads as true. A test that expects
    // true after a change therefore has to ask hasKey too.
    static bool stored(const char* key) { return UserDefault::getInstance()->getBoolForKey(key, true); }
    // Picks the picture through the album button, as the host saves it.
    void pick(const std::string& path)
    {
        // The answer has to be in place before the tap that asks for it. The assertion below
        // leaves only this helper when it fails; the calling test goes on.
        host::Host::instance().setPickerAnswer(path);
        ASSERT_TRUE(tap(part(L::kNamePhoto)));
        frames(2);
    }
    // Server id of the account made last, used in the expected query and in the command that drops
    // its connection. It stays 0 in tests that create no account.
    int uid = 0;
};

TEST_F(OnlineSettingSceneTest, AFreshEntryShowsTheProfileTheCameraDefaultsAndAsksForTheIds)
{
    uid = account("ann@x pw Ann A1 PPD=20");
    login("ann@x", "pw");
    OnlineSettingScene* screen = open(false);
    ASSERT_NE(screen, nullptr);
    // Entering sends exactly one frame, the query for the social ids of the logged-in user.
    EXPECT_EQ(sent(), std::vector<std::string>{"ActionId=1011&userId=" + std::to_string(uid)});
    EXPECT_EQ(textOf(part(L::kTextName), L::kTextName), "Ann");
    EXPECT_EQ(shown(sprite(L::kImageDef)), "Res/online/uesr.jpg");
    EXPECT_NE(screen->getChildByName("BleCtrlLayer"), nullptr);

    // Nothing stored: the camera is on, the front camera chosen and its box the one that cannot be touched.
    ui::Button* toggle = button(L::kButtonCamaraSwitch);
    EXPECT_EQ(toggle->getNormalFile(), "Res/online/icon_on.png");
    EXPECT_EQ(toggle->getPressedFile(), "Res/online/icon_on.png");
    // The switch changes only its normal and pressed pictures. The social-id buttons differ: they
    // set the disabled picture as well.
    EXPECT_EQ(toggle->getDisabledFile(), "");
    EXPECT_TRUE(checkBox(L::kCheckBoxFront)->isSelected());
    EXPECT_FALSE(checkBox(L::kCheckBoxFront)->isTouchEnabled());
    EXPECT_FALSE(checkBox(L::kCheckBoxBack)->isSelected());
    EXPECT_TRUE(checkBox(L::kCheckBoxBack)->isTouchEnabled());
    // The argument is 1 for the front camera and 0 for the back one, here and in switchCamera.
    EXPECT_EQ(camera(), std::vector<std::string>{"initCamera(1)"});
    EXPECT_TRUE(host::Host::instance().isCameraPreviewOn());
    EXPECT_FALSE(part(L::kPanelEditName)->isVisible());
    EXPECT_FALSE(part(L::kPanelEditSign)->isVisible());

    // Until the ids have arrived the social-id buttons do nothing.
    ASSERT_TRUE(tap(part(L::kButtonFb)));
    EXPECT_EQ(scene()->getChildByName("DailogEditSNSLayer"), nullptr);
    ASSERT_TRUE(awaitAnswer(ActionId::GetSNS));
    ASSERT_TRUE(tap(part(L::kButtonFb)));
    EXPECT_NE(scene()->getChildByName("DailogEditSNSLayer"), nullptr);
}

TEST_F(OnlineSettingSceneTest, StoredCameraSettingsChooseThePictureTheBoxesAndThePreview)
{
    // One stored combination and what it must lead to. Enabled with front is left out because the
    // fresh entry above already covers it through the defaults. No account is logged in, since the
    // camera part depends on UserDefault alone.
    struct Case
    {
        bool enable;
        bool front;
        const char* picture;
        const char* preview;
    };
    for (const Case& c : {Case{true, false, "Res/online/icon_on.png", "initCamera(0)"},
                          Case{false, true, "Res/online/icon_off.png", "initCamera(1)"},
                          Case{false, false, "Res/online/icon_off.png", "initCamera(0)"}})
    {
        SCOPED_TRACE(std::string(c.picture) + " " + c.preview);
        UserDefault::getInstance()->setBoolForKey("CamaraEnable", c.enable);
        UserDefault::getInstance()->setBoolForKey("CamaraFront", c.front);
        // The editor of the case before must have gone first: its exit stops the preview.
        director()->replaceScene(Scene::create());
        frames(2);
        // Drops the calls made while the previous editor left, so the log read below belongs to
        // the new one.
        host::Host::instance().clearCalls();
        ASSERT_NE(open(false), nullptr);
        EXPECT_EQ(button(L::kButtonCamaraSwitch)->getNormalFile(), c.picture);
        EXPECT_EQ(checkBox(L::kCheckBoxFront)->isSelected(), c.front);
        EXPECT_EQ(checkBox(L::kCheckBoxBack)->isSelected(), !c.front);
        EXPECT_EQ(checkBox(L::kCheckBoxFront)->isTouchEnabled(), !c.front);
        EXPECT_EQ(checkBox(L::kCheckBoxBack)->isTouchEnabled(), c.front);
        // The preview runs whether or not the camera is switched on.
        std::vector<std::string> calls = camera();
        ASSERT_FALSE(calls.empty());
        // The last call decides which camera the preview ends up with, so only that one is
        // compared. For disabled with front it is initCamera(1), the same as when the camera is
        // enabled.
        EXPECT_EQ(calls.back(), c.preview);
    }
}

TEST_F(OnlineSettingSceneTest, TheCameraSwitchTouchedTwiceRestoresSettingAndPictureAndLeavesThePreview)
{
    ASSERT_NE(enter(), nullptr);
    // Drops the initCamera of the entry; otherwise the empty log expected after both taps could
    // never hold.
    camera();
    ASSERT_TRUE(tap(part(L::kButtonCamaraSwitch)));
    EXPECT_FALSE(stored("CamaraEnable"));
    EXPECT_EQ(button(L::kButtonCamaraSwitch)->getNormalFile(), "Res/online/icon_off.png");
    EXPECT_EQ(button(L::kButtonCamaraSwitch)->getPressedFile(), "Res/online/icon_off.png");
    ASSERT_TRUE(tap(part(L::kButtonCamaraSwitch)));
    EXPECT_TRUE(stored("CamaraEnable"));
    // Without this check the line above would also pass if the second tap had written nothing or
    // removed the key, because stored() falls back to true.
    EXPECT_TRUE(UserDefault::getInstance()->hasKey("CamaraEnable"));
    EXPECT_EQ(button(L::kButtonCamaraSwitch)->getNormalFile(), "Res/online/icon_on.png");
    EXPECT_EQ(button(L::kButtonCamaraSwitch)->getDisabledFile(), "");
    EXPECT_TRUE(camera().empty());
    EXPECT_TRUE(host::Host::instance().isCameraPreviewOn());
}

TEST_F(OnlineSettingSceneTest, TheCameraBoxesBehaveAsAPair)
{
    ASSERT_NE(enter(), nullptr);
    camera();
    // The chosen box cannot be touched.
    EXPECT_FALSE(tap(part(L::kCheckBoxFront)));

    ASSERT_TRUE(tap(part(L::kCheckBoxBack)));
    // Changing sides is a single switchCamera on the running preview, not a removeCamera followed
    // by a new initCamera. One tap also has to update the stored setting and both boxes, in
    // selection and in touchability.
    EXPECT_EQ(camera(), std::vector<std::string>{"switchCamera(0)"});
    EXPECT_FALSE(stored("CamaraFront"));
    EXPECT_FALSE(checkBox(L::kCheckBoxFront)->isSelected());
    EXPECT_TRUE(checkBox(L::kCheckBoxFront)->isTouchEnabled());
    EXPECT_TRUE(checkBox(L::kCheckBoxBack)->isSelected());
    EXPECT_FALSE(checkBox(L::kCheckBoxBack)->isTouchEnabled());
    EXPECT_EQ(host::Host::instance().previewCamera(), 0);

    ASSERT_TRUE(tap(part(L::kCheckBoxFront)));
    EXPECT_EQ(camera(), std::vector<std::string>{"switchCamera(1)"});
    EXPECT_TRUE(stored("CamaraFront"));
    EXPECT_TRUE(UserDefault::getInstance()->hasKey("CamaraFront"));
    EXPECT_TRUE(checkBox(L::kCheckBoxFront)->isSelected());
    EXPECT_FALSE(checkBox(L::kCheckBoxFront)->isTouchEnabled());
    EXPECT_FALSE(checkBox(L::kCheckBoxBack)->isSelected());
    EXPECT_TRUE(checkBox(L::kCheckBoxBack)->isTouchEnabled());
}

// Follows the longest path through the editor: panel opened, picture picked, finish, upload, edit
// request, answer. The name changes at two points, Anne before finish and Annie during the upload,
// so the request shows at which moment the field is read.
TEST_F(OnlineSettingSceneTest, APictureIsUploadedFirstAndTheEditCarriesTheNameTypedAtUploadEnd)
{
    ASSERT_NE(enter(), nullptr);
    camera();
    ASSERT_TRUE(tap(part(L::kButtonEditName)));
    EXPECT_TRUE(part(L::kPanelEditName)->isVisible());
    EXPECT_EQ(nameBox()->getText(), "Ann");
    EXPECT_EQ(nameBox()->getMaxLength(), 20);
    // The preview is taken down while the name panel is open and comes back when the panel closes,
    // here after the successful answer further down.
    EXPECT_EQ(camera(), std::vector<std::string>{"removeCamera()"});

    const std::string photo = savedPicture("album.png");
    pick(photo);
    EXPECT_EQ(running<OnlineSettingScene>()->getPickedPicturePath(), photo);
    EXPECT_TRUE(running<OnlineSettingScene>()->isPictureChanged());
    EXPECT_EQ(shown(sprite(L::kNameImageDef)), photo);
    EXPECT_TRUE(sent().empty()) << "a picked picture is not sent yet";

    nameBox()->setText("Anne");
    ASSERT_TRUE(tap(part(L::kNameFinish)));
    frames(1);
    EXPECT_EQ(boxes(), std::vector<std::string>{OnlineSettingScene::kUpdating});
    EXPECT_TRUE(sent().empty()) << "no edit before the upload has succeeded";

    // What the box holds when the upload ends is what goes out.
    nameBox()->setText("Annie");
    ASSERT_TRUE(darts_test::deliverHttp("UPLOAD FILE"));
    // The picture server names each upload anew ("upload_N.png").
    const std::string given = running<OnlineSettingScene>()->getUploadedPictureName();
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // the name has this prefix. The rest varies from upload to upload and is read from the screen.
    EXPECT_EQ(given.rfind("upload_", 0), 0u) << given;
    // The edit carries the name given by the picture server, not the local path, which is why it
    // cannot go out before the upload has ended.
    EXPECT_EQ(sent(), std::vector<std::string>{"ActionId=1005&nickName=Annie&signature=&HeadIcon=" + given});

    ASSERT_TRUE(awaitAnswer(ActionId::UserEdit));
    frames(1);
    OnlineUserProfile* profile = OnlineCenter::getInstance()->getUserProfile();
    EXPECT_EQ(profile->getHeadIcon(), given);
    EXPECT_EQ(profile->getNickName(), "Annie");
    EXPECT_EQ(textOf(part(L::kTextName), L::kTextName), "Annie");
    EXPECT_FALSE(part(L::kPanelEditName)->isVisible());
    // Exactly one box remains, so the updating box has been taken away and not merely covered by
    // the success box.
    EXPECT_EQ(boxes(), std::vector<std::string>{OnlineSettingScene::kUpdated});
    EXPECT_EQ(camera(), std::vector<std::string>{"initCamera(1)"});
    // Nothing has delivered the new picture yet, so the test looks at the file the sprite is
    // waiting for and not at its texture.
    EXPECT_EQ(sprite(L::kImageDef)->getWantedFileName(), given);
}

// Runs several failures in one editor session. Each must leave the panel open and the picture
// still marked as changed, because the next finish relies on both to start another upload.
TEST_F(OnlineSettingSceneTest, AFailedUploadSendsNoEditAndAFurtherFinishUploadsAgain)
{
    ASSERT_NE(enter(), nullptr);
    const std::string photo = savedPicture("album.png");
    ASSERT_TRUE(tap(part(L::kButtonEditName)));
    pick(photo);
    // A whole HTTP answer of 200 carrying `json`.
    auto answer = [](const std::string& json)
    {
        // The line ends are passed as backslash escapes, which keeps the command on one line. The
        // length is counted from the JSON text: {"code":1,"result":{}} gives 22.
        return "next upload raw HTTP/1.1 200 OK\\r\\nContent-Type: application/json\\r\\nContent-Length: " +
               std::to_string(json.size()) + "\\r\\nConnection: close\\r\\n\\r\\n" + json;
    };
    struct Case
    {
        const char* name;
        std::string hook;
    };
    // The failures lie at three levels: the HTTP status, the code inside a 200 answer, and a
    // success code with an empty file name.
    const std::vector<Case> cases{
        {"refused by status", "next upload status 500"},
        {"refused by code", answer(R"({"code":1,"result":{}})")},
        // A success that names no picture must not become the user's picture name.
        {"no name given", answer(R"({"code":0,"result":{"filename":""}})")},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(pictures_->control(c.hook), "ok");
        ASSERT_TRUE(tap(part(L::kNameFinish)));
        ASSERT_TRUE(darts_test::deliverHttp("UPLOAD FILE"));
        frames(1);
        EXPECT_EQ(boxes(), std::vector<std::string>{OnlineSettingScene::kUpdateFailed});
        EXPECT_TRUE(sent().empty());
        EXPECT_TRUE(part(L::kPanelEditName)->isVisible());
        EXPECT_TRUE(running<OnlineSettingScene>()->isPictureChanged());
        // The box has to go before the next round, which again expects exactly one.
        ASSERT_TRUE(tap("//Button_ok"));
        frames(1);
    }

    // Each hook applied to one upload only, so this one is answered normally and the edit finally
    // goes out.
    ASSERT_TRUE(tap(part(L::kNameFinish)));
    ASSERT_TRUE(darts_test::deliverHttp("UPLOAD FILE"));
    // From here to the end of the test the name frames means this list and hides the helper that
    // runs frames.
    const std::vector<std::string> frames = sent();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].rfind("ActionId=1005&nickName=Ann&signature=&HeadIcon=upload_", 0), 0u) << frames[0];
}

// The server is told to leave the edit unanswered, so only the editor's own time limit can end the
// wait. The two steps bracket it: after 19.8 seconds the updating box still stands, and at 20.2 it
// has turned into the failure box.
TEST_F(OnlineSettingSceneTest, AnEditLeftUnansweredGivesUpAfterTwentySeconds)
{
    ASSERT_NE(enter("Signature=hello"), nullptr);
    ASSERT_EQ(game_->control("next 1005 never"), "ok");
    ASSERT_TRUE(tap(part(L::kButtonEditName)));
    nameBox()->setText("");
    ASSERT_TRUE(tap(part(L::kNameFinish)));
    // Without a picked picture the edit goes at once, an empty name as it is, with the profile's signature.
    EXPECT_EQ(sent(), std::vector<std::string>{"ActionId=1005&nickName=&signature=hello"});
    step(19.8);
    EXPECT_EQ(boxes(), std::vector<std::string>{OnlineSettingScene::kUpdating});
    step(0.4);
    EXPECT_EQ(boxes(), std::vector<std::string>{OnlineSettingScene::kUpdateFailed});
    EXPECT_TRUE(part(L::kPanelEditName)->isVisible());
}

// Cancelling closes the panel and restarts the preview but leaves the picture marked as changed.
// It is the reopening that clears the mark and resets the panel's picture, so a finish after that
// must behave as if nothing had been picked.
TEST_F(OnlineSettingSceneTest, APictureGivenUpIsNeitherShownAgainNorSent)
{
    ASSERT_NE(enter(), nullptr);
    camera();
    ASSERT_TRUE(tap(part(L::kButtonEditName)));
    pick(savedPicture("album.png"));
    ASSERT_TRUE(tap(part(L::kNameCancel)));
    EXPECT_FALSE(part(L::kPanelEditName)->isVisible());
    EXPECT_EQ(camera(), (std::vector<std::string>{"removeCamera()", "initCamera(1)"}));
    EXPECT_TRUE(running<OnlineSettingScene>()->isPictureChanged()) << "cancel keeps the mark";

    ASSERT_TRUE(tap(part(L::kButtonEditName)));
    EXPECT_FALSE(running<OnlineSettingScene>()->isPictureChanged());
    // This profile has no HeadIcon, so the reopened panel falls back to the default picture.
    EXPECT_EQ(shown(sprite(L::kNameImageDef)), "Res/online/uesr.jpg");
    EXPECT_TRUE(sprite(L::kNameImageDef)->isShowingDefault());
    ASSERT_TRUE(tap(part(L::kNameFinish)));
    // Without a changed picture the HeadIcon pair is left out altogether and not sent empty. The
    // picture server is asked as well, to show that no upload was started.
    EXPECT_EQ(sent(), std::vector<std::string>{"ActionId=1005&nickName=Ann&signature="});
    EXPECT_EQ(pictures_->control("last-upload"), "error no upload yet");
}

TEST_F(OnlineSettingSceneTest, ReopeningTheNamePanelShowsTheProfilesPictureOnDisk)
{
    // The profile's picture is on disk already, so the sprite would skip it as the one it shows.
    ASSERT_EQ(pictures_->control("picture me.png " + savedPicture("me.png")).rfind("ok", 0), 0u);
    ASSERT_NE(enter("HeadIcon=me.png"), nullptr);
    ASSERT_TRUE(darts_test::deliverHttp("me.png"));
    EXPECT_EQ(shown(sprite(L::kImageDef)), dir_->path() + "pictures/me.png");
    ASSERT_TRUE(tap(part(L::kButtonEditName)));
    // Remembers what the panel shows before any pick, as the value that the second opening has to
    // bring back after the album picture has replaced it.
    const std::string profilePicture = shown(sprite(L::kNameImageDef));
    pick(savedPicture("album.png"));
    ASSERT_TRUE(tap(part(L::kNameCancel)));
    ASSERT_TRUE(tap(part(L::kButtonEditName)));
    EXPECT_EQ(shown(sprite(L::kNameImageDef)), profilePicture);
    EXPECT_NE(shown(sprite(L::kNameImageDef)), dir_->path() + "album.png");
}

// The signature edit uses the same action as the name edit but fills the nickname from the
// profile, since no name is typed here. Unlike the name edit it shows no updating box while it
// waits; a box appears only with the result.
TEST_F(OnlineSettingSceneTest, TheSignatureGoesWithTheProfilesNicknameAndNoBox)
{
    ASSERT_NE(enter("Signature=old"), nullptr);
    ASSERT_TRUE(tap(part(L::kButtonEditSignature)));
    EXPECT_TRUE(part(L::kPanelEditSign)->isVisible());
    EXPECT_EQ(signBox()->getText(), "old");
    // The signature field has no positive length limit, whereas the name field stops at 20.
    EXPECT_LE(signBox()->getMaxLength(), 0);
    // Guards against sending what the request cannot carry: "&" would start a pair of its own.
    signBox()->setText("new & improved");
    ASSERT_TRUE(tap(part(L::kSignFinish)));
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(boxes(), std::vector<std::string>{"The text cannot contain \"&\"."});
    EXPECT_TRUE(part(L::kPanelEditSign)->isVisible());
    // Removes the box so that the later check for no box at all speaks only of the second attempt.
    running<OnlineSettingScene>()->removeChildByName(AlertDailogLayer::kName);

    signBox()->setText("new + improved 100%");
    ASSERT_TRUE(tap(part(L::kSignFinish)));
    EXPECT_EQ(sent(), std::vector<std::string>{"ActionId=1005&nickName=Ann&signature=new + improved 100%"});
    // Gives a waiting box a frame in which to appear before its absence is checked.
    frames(1);
    EXPECT_TRUE(boxes().empty());
    ASSERT_TRUE(awaitAnswer(ActionId::UserEdit));
    frames(1);
    EXPECT_EQ(OnlineCenter::getInstance()->getUserProfile()->getSignature(), "new + improved 100%");
    EXPECT_FALSE(part(L::kPanelEditSign)->isVisible());
    EXPECT_EQ(boxes(), std::vector<std::string>{OnlineSettingScene::kUpdated});
}

// An edit answer that is no JSON object still closes the panels and reports success; the profile keeps its
// nickname and signature.
TEST_F(OnlineSettingSceneTest, AnEditAnswerThatIsNoObjectStillClosesThePanels)
{
    OnlineSettingScene* screen = enter("Signature=s");
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(tap(part(L::kButtonEditName)));
    // The handler is called directly because text that is not an object would not be passed on to
    // the screen as this action by the client.
    screen->scutCallback(ActionId::UserEdit, "not json");
    frames(1);
    EXPECT_FALSE(part(L::kPanelEditName)->isVisible());
    EXPECT_EQ(boxes(), std::vector<std::string>{OnlineSettingScene::kUpdated});
    EXPECT_EQ(OnlineCenter::getInstance()->getUserProfile()->getNickName(), "Ann");
    EXPECT_EQ(OnlineCenter::getInstance()->getUserProfile()->getSignature(), "s");
    // Other answers change nothing.
    screen->scutCallback(ActionId::EditSNS, R"({"NickName":"x"})");
    EXPECT_EQ(OnlineCenter::getInstance()->getUserProfile()->getNickName(), "Ann");
}

TEST_F(OnlineSettingSceneTest, TheSocialIdsAnswerSetsIdsAndPicturesAndANullKeepsTheOldId)
{
    // The ids stand in the order Fb, Line, Ig, Whats. The last member tells whether the answer
    // reaches the screen as the social-id answer, which decides both the pictures and whether the
    // dialog may open.
    struct Case
    {
        const char* name;
        std::string answer;
        std::vector<std::string> ids;
        bool wired;
    };
    const std::vector<Case> cases{
        {"all given",
         frames::answerTemplate(ActionId::GetSNS, ErrorCode::Success, R"("Fb":"f","Line":"l","Ig":"","Whats":"w")"),
         {"f", "l", "", "w"},
         true},
        {"a null Fb",
         frames::answerTemplate(ActionId::GetSNS, ErrorCode::Success, R"("Fb":null,"Line":"l2","Ig":"i2","Whats":3)"),
         {"", "l2", "i2", ""},
         true},
        {"not an object", R"([{"MsgId":{msgid},"ActionId":1011,"ErrorCode":0}])", {"", "", "", ""}, false},
    };
    uid = account("ann@x pw Ann A1");
    login("ann@x", "pw");
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(game_->control(std::string("next 1011 raw ") + c.answer), "ok");
        OnlineSettingScene* screen = open(false);
        ASSERT_NE(screen, nullptr);
        // A text that is no object does not reach the screen as 1011; let it through all the same.
        awaitAnswer(ActionId::GetSNS, c.wired ? 5000 : 300);
        frames(1);
        // All three arrays are indexed by the type number that getSNSId takes, so their order has
        // to stay fb, li, ig, ws. The names ending in _touch are the pictures of an id that is not
        // set.
        const char* paths[] = {L::kButtonFb, L::kButtonLi, L::kButtonIg, L::kButtonWs};
        const char* empty[] = {"Res/online/icon_fb1_touch.png", "Res/online/icon_li1_touch.png",
                               "Res/online/icon_ig1_touch.png", "Res/online/icon_ws1_touch.png"};
        const char* set[] = {"Res/online/icon_fb1.png", "Res/online/icon_li1.png", "Res/online/icon_ig1.png",
                             "Res/online/icon_ws1.png"};
        for (int type = 0; type < 4; ++type)
        {
            EXPECT_EQ(screen->getSNSId(type), c.ids[type]) << type;
            if (c.wired)
            {
                const char* picture = c.ids[type].empty() ? empty[type] : set[type];
                EXPECT_EQ(button(paths[type])->getNormalFile(), picture) << type;
                EXPECT_EQ(button(paths[type])->getDisabledFile(), picture) << type;
            }
        }
        // What opens the dialog is that the ids have arrived, not that this one is set: the second
        // case leaves Whats empty and the dialog still opens.
        ASSERT_TRUE(tap(part(L::kButtonWs)));
        EXPECT_EQ(scene()->getChildByName("DailogEditSNSLayer") != nullptr, c.wired);
        // The dialog hangs on the scene and has to go before the test moves on.
        scene()->removeChildByName("DailogEditSNSLayer", true);
    }

    // A null keeps the id the screen holds, whatever it was.
    OnlineSettingScene* screen = running<OnlineSettingScene>();
    // Both answers go straight to one and the same screen, because a newly opened editor would
    // start without an older id. Afterwards Fb is still "kept", while Line has moved from "a" to
    // "b".
    screen->scutCallback(ActionId::GetSNS, frames::bare(ActionId::GetSNS, R"("Fb":"kept","Line":"a")"));
    screen->scutCallback(ActionId::GetSNS, frames::bare(ActionId::GetSNS, R"("Fb":null,"Line":"b")"));
    EXPECT_EQ(screen->getSNSId(DailogEditSNSLayer::kFacebook), "kept");
    EXPECT_EQ(screen->getSNSId(DailogEditSNSLayer::kLine), "b");
    EXPECT_EQ(button(L::kButtonFb)->getNormalFile(), "Res/online/icon_fb1.png");
}

TEST_F(OnlineSettingSceneTest, TheSocialIdDialogReportsToTheEditor)
{
    ASSERT_NE(enter("Ig=abc"), nullptr);
    sent();
    OnlineSettingScene* screen = running<OnlineSettingScene>();
    EXPECT_EQ(button(L::kButtonIg)->getNormalFile(), "Res/online/icon_ig1.png");

    // OK: the id typed goes out; a success takes it and shows the picture of a set id.
    ASSERT_TRUE(tap(part(L::kButtonFb)));
    auto* dialog = dynamic_cast<DailogEditSNSLayer*>(scene()->getChildByName("DailogEditSNSLayer"));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getType(), DailogEditSNSLayer::kFacebook);
    step(0.3);
    auto* box = dynamic_cast<ui::EditBox*>(layoutPart(dialog, "Layer", "dailog/editText"));
    ASSERT_NE(box, nullptr);
    box->setText("ann.fb");
    ASSERT_TRUE(tap("//DailogEditSNSLayer/Layer/dailog/Button_ok"));
    // Only the id being edited is sent; the Ig id set at login is not repeated.
    EXPECT_EQ(sent(), std::vector<std::string>{"ActionId=1010&Fb=ann.fb"});
    ASSERT_TRUE(awaitAnswer(ActionId::EditSNS));
    frames(1);
    EXPECT_EQ(screen->getSNSId(DailogEditSNSLayer::kFacebook), "ann.fb");
    EXPECT_EQ(button(L::kButtonFb)->getNormalFile(), "Res/online/icon_fb1.png");
    EXPECT_EQ(scene()->getChildByName("DailogEditSNSLayer"), nullptr);

    // Cancel: nothing sent, nothing changed.
    ASSERT_TRUE(tap(part(L::kButtonIg)));
    // Cancel is tried on the id that is already set, so a wrongly cleared value would show.
    step(0.3);
    ASSERT_TRUE(tap("//DailogEditSNSLayer/Layer/dailog/Button_cancel"));
    EXPECT_EQ(scene()->getChildByName("DailogEditSNSLayer"), nullptr);
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(screen->getSNSId(DailogEditSNSLayer::kInstagram), "abc");

    // Refusals: each adds its own box over the scene and keeps the id.
    for (int i = 0; i < 2; ++i)
    {
        // The error code reports success, yet the answer is a refusal because of its success
        // field. The editor must therefore look at both before it takes the new id.
        ASSERT_EQ(game_->control(R"(next 1010 raw {"MsgId":{msgid},"ActionId":1010,"ErrorCode":0,"success":false})"),
                  "ok");
        // The first refusal's box covers the editor: its button is touched through the handler.
        screen->BtnCallBack(button(L::kButtonIg), ui::Widget::TouchEventType::ENDED);
        step(0.3);
        ASSERT_TRUE(tap("//DailogEditSNSLayer/Layer/dailog/Button_ok"));
        ASSERT_TRUE(awaitAnswer(ActionId::EditSNS));
        frames(1);
    }
    // The boxes pile up on the scene and do not replace one another, and they are not children of
    // the editor, so boxes() would not find them.
    EXPECT_EQ(boxesOf(scene()), (std::vector<std::string>{"edit Instagram fail", "edit Instagram fail"}));
    EXPECT_EQ(screen->getSNSId(DailogEditSNSLayer::kInstagram), "abc");
    EXPECT_EQ(button(L::kButtonIg)->getNormalFile(), "Res/online/icon_ig1.png");
}

// Once the connection has closed the client holds no profile: the editor shows an empty one and sends
// nothing that needs it (nothing at all, so no new connection is opened for it).
TEST_F(OnlineSettingSceneTest, WithoutAProfileTheEditorShowsDefaultsAndSendsNothing)
{
    OnlineSettingScene* screen = open(false);
    ASSERT_NE(screen, nullptr);
    // Opening, tapping edit and finishing the signature must all manage without bringing the
    // client object into being, which is why hasInstance is asked again after the taps.
    EXPECT_FALSE(OnlineCenter::hasInstance());
    EXPECT_EQ(textOf(part(L::kTextName), L::kTextName), "");
    EXPECT_TRUE(sprite(L::kImageDef)->isShowingDefault());
    ASSERT_TRUE(tap(part(L::kButtonEditName)));
    EXPECT_FALSE(part(L::kPanelEditName)->isVisible());
    ASSERT_TRUE(tap(part(L::kButtonEditSignature)));
    EXPECT_EQ(signBox()->getText(), "");
    ASSERT_TRUE(tap(part(L::kSignFinish)));
    EXPECT_FALSE(OnlineCenter::hasInstance());

    // The connection closes with the name panel open and an upload under way.
    uid = account("ann@x pw Ann A1");
    login("ann@x", "pw");
    screen = open();
    ASSERT_TRUE(tap(part(L::kButtonEditName)));
    pick(savedPicture("album.png"));
    ASSERT_TRUE(tap(part(L::kNameFinish)));
    sent();
    // The server ends the connection while the upload, which runs over HTTP, is still under way.
    // The upload therefore outlives the session and its end arrives at an editor that has no
    // profile.
    ASSERT_EQ(game_->control("drop " + std::to_string(uid)), "ok");
    ASSERT_TRUE(awaitClose());
    // The wait fails at once, under the box of the lost session (put aside here to go on).
    EXPECT_EQ(boxes(), std::vector<std::string>{OnlineSettingScene::kUpdateFailed});
    EXPECT_EQ(boxesOf(scene()), std::vector<std::string>{Language::getStringByKey("online_start_error")});
    scene()->removeChildByName(AlertDailogLayer::kName);
    // The late upload end may neither send an edit nor add a second box; the list below still
    // holds the one failure.
    ASSERT_TRUE(darts_test::deliverHttp("UPLOAD FILE"));
    frames(1);
    EXPECT_EQ(boxes(), std::vector<std::string>{OnlineSettingScene::kUpdateFailed});
    ASSERT_TRUE(tap("//Button_ok"));
    frames(1);
    // Taken before the finish that follows, since the picked picture would otherwise start an
    // upload there. An unchanged count at the end shows that the missing profile is noticed before
    // any HTTP request is queued.
    const size_t requests = net::HttpClient::getInstance()->pendingCount();
    ASSERT_TRUE(tap(part(L::kNameFinish)));
    ASSERT_TRUE(tap(part(L::kNameCancel)));
    // The cancel has closed the panel, and without a profile the edit button does not open it
    // again.
    ASSERT_TRUE(tap(part(L::kButtonEditName)));
    EXPECT_FALSE(part(L::kPanelEditName)->isVisible());
    EXPECT_FALSE(OnlineCenter::hasInstance());
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(net::HttpClient::getInstance()->pendingCount(), requests) << "no upload starts";
}

// A screen that has gone hears no answer, no upload end and no picked picture, and its preview stops.
TEST_F(OnlineSettingSceneTest, LeavingWithdrawsTheReceiversTheUploadAndThePicker)
{
    ASSERT_NE(enter(), nullptr);
    ASSERT_TRUE(tap(part(L::kButtonEditName)));
    pick(savedPicture("album.png"));
    // The second argument delays the answer by one second, so the picker is still busy when the
    // screen is left. Together with the finish below this leaves both an upload and a picker
    // answer pending.
    host::Host::instance().setPickerAnswer(savedPicture("late.png"), 1.0);
    ASSERT_TRUE(tap(part(L::kNamePhoto)));
    ASSERT_TRUE(tap(part(L::kNameFinish)));
    sounds();
    camera();

    // The sender is null, so the handler must not rely on it.
    running<OnlineSettingScene>()->BackMenuCallBack(nullptr, ui::Widget::TouchEventType::ENDED);
    frames(1);
    EXPECT_EQ(sounds(), std::vector<std::string>{"audio/decision4demo.mp3"});
    ASSERT_NE(director()->getTransition(), nullptr);
    EXPECT_FLOAT_EQ(director()->getTransition()->getDuration(), 0.4f);
    // Half a second takes the 0.4 second transition to its end, after which the menu is the
    // running scene.
    step(0.5);
    ASSERT_NE(running<OnlineMenuScene>(), nullptr);
    // The name panel had already stopped the preview, and that call was dropped from the log
    // above. This one comes from leaving, which stops the camera whether or not it was running.
    EXPECT_EQ(camera(), std::vector<std::string>{"removeCamera()"});
    EXPECT_FALSE(host::Host::instance().isCameraPreviewOn());
    EXPECT_FALSE(ImagePicker::getInstance()->hasListener());

    ASSERT_TRUE(darts_test::deliverHttp("UPLOAD FILE"));
    // With the half second above, 1.5 seconds have passed, so the picker's delayed answer has come
    // due with no listener left to take it.
    step(1.0);
    EXPECT_TRUE(sent().empty()) << "an upload that ends after the screen has gone sends no edit";
}

// Needs neither server nor scene, hence a plain test without the fixture.
TEST(OnlineSettingSceneHex, HexTextIsLowerCaseHighDigitFirst)
{
    // The values cover the usual slips: 0x00 and 0x0f need their leading zero, giving "00" and
    // "0f", 0xa5 and 0xff have the top bit set and must stay two digits, and 0x10 shows the digit
    // order. The zero byte at the front also proves that the length argument, not a terminator,
    // ends the text.
    unsigned char bytes[] = {0x00, 0x0f, 0xa5, 0xff, 0x10};
    EXPECT_EQ(OnlineSettingScene::hexStr(bytes, 5), "000fa5ff10");
    EXPECT_EQ(OnlineSettingScene::hexStr(bytes, 0), "");
}

} // namespace
