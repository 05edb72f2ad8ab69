// The online guest list against the stand-in server and the database: the stored guests as cards and the
// refresh request, the refresh written back (what the answer leaves out kept), adding through the account
// and store dialogs, deleting, the way back with the mode name, and the driver's `open`.
#include "online/social/OnlineAddGuestScene.h"

#include "commands/SocialDriverCommands.h"
#include "core/SqlUtil.h"
#include "driver/Driver.h"
#include "layouts/OnlineAddGuestSceneLayout.h"
#include "online/social/DailogAddGuestLayer.h"
#include "online/social/DailogLocalAddGuestLayer.h"
#include "online/social/DailogLocalFriendInfoLayer.h"
#include "online/social/OnlineMyPageScene.h"
#include "screens/SocialFixture.h"
#include "setup/SelectPlayerScene.h"
#include "ui/EditBox.h"
#include "ui/ImageView.h"
#include "ui/TableView.h"
#include "ui/TableViewCell.h"
#include "wire/Vocabulary.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

using wire::ActionId;

using namespace engine;
using darts_test::SocialTest;
namespace L = layouts::OnlineAddGuestScene;

namespace
{

// Fixture for the guest list. A test fills the server and the database first, then calls open(),
// because the screen reads its guests while it is being built. cards() tells what is drawn and
// stored() what is in the table, so a test can see whether the two agree.
class GuestList : public SocialTest
{
protected:
    // The two frames let the new scene become the running one before it is looked up. The sounds()
    // call throws away what was played so far, so that later checks see just the sounds of their
    // own taps. The method returns void because ASSERT_NE needs that.
    void open(const std::string& mode = "501")
    {
        director()->replaceScene(OnlineAddGuestScene::createScene(mode));
        frames(2);
        sounds();
        screen = running<OnlineAddGuestScene>();
        ASSERT_NE(screen, nullptr);
    }
    ui::TableView* table() const
    {
        return dynamic_cast<ui::TableView*>(screen->getLayoutRoot()->getChildByName(OnlineAddGuestScene::kTableName));
    }
    // The cards in sight: "name flag".
    std::vector<std::string> cards() const
    {
        std::vector<std::string> out;
        // The table gives null for a row that has no cell at the moment; such a guest is skipped,
        // so the result can be shorter than getGuests().
        for (ssize_t i = 0; i < static_cast<ssize_t>(screen->getGuests().size()); ++i)
            if (ui::TableViewCell* cell = table()->cellAtIndex(i))
            {
                Node* card = cell->getChildByName("Panel");
                out.push_back(textAt(card, "Panel_info/Text_name") + " " +
                              ui::findNode<ui::ImageView>(card, "Panel_info/Image_local")->getDescriptionTexture());
            }
        return out;
    }
    // Gives one text per row with the columns joined by "|", in the order of the rows' own ID.
    // Rows whose UserId is 0 are left out.
    std::vector<std::string> stored()
    {
        return rows(
            "SELECT UserId, Name, OnlinePath, Lang, PPR, PPD, MPR, MPD FROM GameData WHERE UserId<>0 ORDER BY ID");
    }

    // Set by open() and owned by the scene, so it is good until the scene is replaced.
    OnlineAddGuestScene* screen = nullptr;
};

TEST_F(GuestList, TheStoredGuestsAreShownAndRefreshedKeepingWhatTheAnswerLeavesOut)
{
    int ann = account("ann@x pw Ann A1 Lang=JP PPD=30 PPR=80 MPR=2 MPD=2.5");
    int bob = account("bob@x pw Bob B2 Lang=US PPD=10");
    // The stored values differ from the accounts in the name, the country and the numbers, so a
    // column that the refresh missed would show.
    SqlUtil::insertGuest(ann, "OldAnn", "", "TW", 1, 2, 3, 4);
    SqlUtil::insertGuest(bob, "OldBob", "b.jpg", "TW", 5, 6, 7, 8);
    // No account has the id 77, so the server has nothing to say about this guest and its row must
    // stay as it is.
    SqlUtil::insertGuest(77, "Gone", "", "KR", 9, 9, 9, 9);
    login("ann@x");
    open();
    EXPECT_TRUE(screen->getChildByName("BleCtrlLayer") != nullptr);
    // No answer has been awaited yet, so these cards come from the database alone.
    EXPECT_EQ(cards(), (std::vector<std::string>{"OldAnn Res/online/country/tw.png", "OldBob Res/online/country/tw.png",
                                                 "Gone Res/online/country/kr.png"}));
    EXPECT_EQ(screen->tableCellSizeForIndex(table(), 0).width, 300);
    std::vector<std::string> frames = sent();
    ASSERT_EQ(countWith(frames, "ActionId=1013"), 1);
    // The comma may travel escaped or plain; the sum accepts either form of the id list.
    EXPECT_EQ(countWith(frames, "1%2C2%2C77") + countWith(frames, "1,2,77"), 1) << frames[0];
    ASSERT_TRUE(await(ActionId::GetUserData));
    // Ann's row now holds the account's numbers in the order PPR, PPD, MPR, MPD. Bob's b.jpg gave
    // way to def.jpg, and the numbers his account does not set came back as 0.0.
    EXPECT_EQ(stored(), (std::vector<std::string>{"1|Ann|def.jpg|JP|80.0|30.0|2.0|2.5",
                                                  "2|Bob|def.jpg|US|0.0|10.0|0.0|0.0", "77|Gone||KR|9.0|9.0|9.0|9.0"}));
    EXPECT_EQ(cards()[0], "Ann Res/online/country/jp.png");

    // A sparse answer: missing or mistyped members keep the stored values, null ones their defaults, and an
    // element without an integer id changes nothing.
    control(R"(next 1013 raw {"MsgId":{msgid},"ActionId":1013,"ErrorCode":0,"result":[)"
            R"({"UserId":1,"NickName":"Ann2","PPD":"x"},{"UserId":2,"HeadIcon":null,"Lang":null,"MPD":1.5},)"
            R"({"NickName":"Nobody","PPD":1},{"UserId":"77","NickName":"Str"},3]})");
    // Opening again sends a new 1013 request, which gets the raw answer set up above.
    open();
    ASSERT_TRUE(await(ActionId::GetUserData));
    // Ann takes the new name and keeps PPD 30.0, because "x" is not a number. Bob keeps his name,
    // which was missing, while the null icon becomes empty and the null language becomes TW. The
    // text "77" does not count as an id, so Gone stays Gone.
    EXPECT_EQ(stored(), (std::vector<std::string>{"1|Ann2|def.jpg|JP|80.0|30.0|2.0|2.5", "2|Bob||TW|0.0|10.0|0.0|1.5",
                                                  "77|Gone||KR|9.0|9.0|9.0|9.0"}));
}

TEST_F(GuestList, WithNoGuestsTheRequestGoesOutWithAnEmptyList)
{
    account("me@x pw Me M1");
    login("me@x");
    open();
    EXPECT_TRUE(cards().empty());
    std::vector<std::string> frames = sent();
    ASSERT_EQ(countWith(frames, "ActionId=1013"), 1);
    // The parameter is left out of the frame altogether; it is not sent with an empty value.
    EXPECT_EQ(countWith(frames, "userIds"), 0) << frames[0];
}

// Runs through the life of one guest: added twice through both dialogs, refused with a wrong
// password, then deleted from the detail dialog. The parts build on each other, so the dialogs of
// one part have to be gone before the next one taps the screen.
TEST_F(GuestList, AnAccountIsStoredOnceAndDeletedWithAllItsRows)
{
    account("me@x pw Me M1");
    int gus = account("gus@x gpw Gus G1 Lang=DE PPD=22");
    login("me@x");
    open();
    // The refresh sent on opening is answered first, so that it is not still open while the
    // dialogs wait for their own answers.
    ASSERT_TRUE(await(ActionId::GetUserData));
    // The second round adds the same account again and must end with the same single card.
    for (int round = 0; round < 2; ++round)
    {
        SCOPED_TRACE(round);
        ASSERT_TRUE(tap(ui::findNode<Node>(screen->getLayoutRoot(), L::kButtonAdd)));
        auto* account = running<DailogAddGuestLayer>();
        ASSERT_NE(account, nullptr);
        step(0.3);
        dynamic_cast<ui::EditBox*>(account->getPanel()->getChildByName("Text_Mail"))->setText("gus@x");
        dynamic_cast<ui::EditBox*>(account->getPanel()->getChildByName("Text_PassWord"))->setText("gpw");
        ASSERT_TRUE(tap(ui::findNode<Node>(account->getPanel(), "Button_add")));
        ASSERT_TRUE(await(ActionId::AddGuest));
        // The answer closes the account dialog and brings up the store dialog in its place. The
        // card is checked after that second dialog has been confirmed too.
        EXPECT_EQ(running<DailogAddGuestLayer>(), nullptr);
        auto* store = running<DailogLocalAddGuestLayer>();
        ASSERT_NE(store, nullptr);
        step(0.3);
        EXPECT_EQ(textAt(store->getPanel(), "Text_name"), "Gus");
        ASSERT_TRUE(tap(ui::findNode<Node>(store->getPanel(), "Button_add")));
        EXPECT_EQ(cards(), std::vector<std::string>{"Gus Res/online/country/de.png"});
    }
    // Two rounds left one row. PPD=22 stands in the second number column, after PPR.
    EXPECT_EQ(stored(), std::vector<std::string>{std::to_string(gus) + "|Gus|def.jpg|DE|0.0|22.0|0.0|0.0"});

    // A wrong password: the account dialog stays, with the online-look message over the screen.
    ASSERT_TRUE(tap(ui::findNode<Node>(screen->getLayoutRoot(), L::kButtonAdd)));
    auto* account = running<DailogAddGuestLayer>();
    step(0.3);
    dynamic_cast<ui::EditBox*>(account->getPanel()->getChildByName("Text_Mail"))->setText("gus@x");
    dynamic_cast<ui::EditBox*>(account->getPanel()->getChildByName("Text_PassWord"))->setText("nope");
    ASSERT_TRUE(tap(ui::findNode<Node>(account->getPanel(), "Button_add")));
    ASSERT_TRUE(await(ActionId::AddGuest));
    EXPECT_NE(running<DailogAddGuestLayer>(), nullptr);
    // The message box hangs on the scene itself, not on the dialog or the screen, so it is looked
    // up there.
    Node* box = scene()->getChildByName("AlertDailog");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(textOf(findBelow<ui::Text>(box), "message"), "Add Guest fail,Please confirm the account password");
    // Both layers are taken away by hand, since the tap on the table further down needs a free
    // screen.
    box->removeFromParent();
    account->removeFromParent();

    // The same id is inserted directly, past the store dialog. Whatever number of rows now carry
    // it, the one delete below must leave none.
    SqlUtil::insertGuest(gus, "Gus", "", "DE", 0, 0, 0, 0);
    // The screen does not learn of a direct insert by itself; this reads the guests again.
    screen->initPlayerInfo();
    frames(1);
    ASSERT_TRUE(tap(table()->cellAtIndex(0)->getChildByName("Panel")));
    auto* detail = running<DailogLocalFriendInfoLayer>();
    ASSERT_NE(detail, nullptr);
    step(0.3);
    ASSERT_TRUE(tap(ui::findNode<Node>(detail->getPanel(), "Button_delete")));
    EXPECT_TRUE(stored().empty());
    EXPECT_TRUE(cards().empty());
}

// The mode name passes through the screen unchanged: what open() gave must come out at the player
// choice, spaces included.
TEST_F(GuestList, BackHandsTheModeNameToThePlayerChoiceAndTheLightButtonDoesNothing)
{
    open("CRICKET COUNT UP");
    ASSERT_TRUE(tap(ui::findNode<Node>(screen->getLayoutRoot(), L::kButtonLed)));
    EXPECT_EQ(running<OnlineAddGuestScene>(), screen);
    // Silence here also shows that the sound checked after the back button belongs to that button.
    EXPECT_TRUE(sounds().empty());
    ASSERT_TRUE(tap(ui::findNode<Node>(screen->getLayoutRoot(), L::kButtonBack)));
    EXPECT_EQ(sounds(), std::vector<std::string>{"audio/decision4demo.mp3"});
    // Gives the scene change time to finish, so that the player choice is the running screen.
    step(0.5);
    auto* choice = running<SelectPlayerScene>();
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(choice->getModeName(), "CRICKET COUNT UP");
}

TEST_F(GuestList, TheDriverOpensTheScreensNoMenuReaches)
{
    driver::Driver d;
    registerSocialDriverCommands(d);
    std::ostringstream out;
    struct Case
    {
        const char* line;
        driver::Result::Status status;
    };
    // The my page takes no argument, so one too many is an error; the guest list needs its mode,
    // so none is an error as well. The quotes make HALF IT a single argument.
    const std::vector<Case> cases{
        {"open OnlineMyPageScene", driver::Result::Status::Ok},
        {"open OnlineAddGuestScene \"HALF IT\"", driver::Result::Status::Ok},
        {"open OnlineMyPageScene 1", driver::Result::Status::Error},
        {"open OnlineAddGuestScene", driver::Result::Status::Error},
        {"open NoSuchScene", driver::Result::Status::Error},
        {"open", driver::Result::Status::Error},
    };
    for (const Case& c : cases)
        EXPECT_EQ(d.runLine(c.line, out).status, c.status) << c.line;
    step(0.5);
    // The failing lines came after the last good one, so finding the guest list here shows that
    // they opened nothing.
    auto* guests = running<OnlineAddGuestScene>();
    ASSERT_NE(guests, nullptr);
    EXPECT_EQ(guests->getMode(), "HALF IT");
}

} // namespace
