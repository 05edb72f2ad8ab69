// The invitation dialogs: the request each button builds (one table over both dialogs), the texts and
// card they show, and what they read from their own copies of the records.
#include "layouts/InviteBattleLayout.h"
#include "online/client/BattleUser.h"
#include "online/client/InviteBattleInfo.h"
#include "online/client/NetSprite.h"
#include "online/common/InviteUserDailog.h"
#include "online/common/InviteUserResultDailog.h"
#include "support/ScreenFixture.h"
#include "support/TestEnvironment.h"
#include "support/WireFrames.h"
#include "ui/FindNode.h"
#include "ui/ImageView.h"
#include "ui/Widget.h"

#include <memory>
#include <regex>
#include <string>
#include <vector>

using wire::ActionId;
namespace frames = darts_test::frames;

using namespace engine;
namespace L = layouts::InviteBattle;

namespace
{

// The head icon's name comes from the id, so member 7 wants "face_7.jpg", the name the card test
// looks for. PPD and MPR are fixed because no row varies them. The record is returned by value, so
// each test holds its own and hands the dialog only a pointer.
BattleUser member(int id, const std::string& name, const std::string& lang, int total)
{
    BattleUser m(id, false);
    m.setNickName(name);
    m.setLang(lang);
    m.setHeadIcon("face_" + std::to_string(id) + ".jpg");
    m.setPPD(30);
    m.setMPR(0);
    m.setTotal(static_cast<float>(total));
    return m;
}

// Builds the invitation frame an answer dialog is made from. The flags become bare JSON true or
// false, and _isMatch is fixed at false, so the expected answers end in "isMatch=false".
std::string invitationJson(int inviter, int mode, int type, bool masterFirst, bool random)
{
    return frames::bare(ActionId::Invitation,
                        "\"inviteId\":" + std::to_string(inviter) + ",\"gameMode\":" + std::to_string(mode) +
                            ",\"gameType\":" + std::to_string(type) +
                            ",\"masterFirst\":" + (masterFirst ? "true" : "false") +
                            ",\"isRandom\":" + (random ? "true" : "false") + ",\"_isMatch\":false");
}

// A drawn first thrower differs from run to run: it is shown as "masterFirst=?".
std::string withoutDraw(const std::string& params)
{
    // Only a random request is masked. A fixed first thrower stays readable, so the row that taps
    // random and then the inviter again still proves "masterFirst=true".
    if (params.find("isRandom=true") == std::string::npos)
        return params;
    return std::regex_replace(params, std::regex("masterFirst=(true|false)"), "masterFirst=?");
}

// Gives each test a running screen and a temporary writable directory of its own. Paths passed to
// part() and press() start below the layout's root, so the tests can use the layout constants
// directly.
class InviteDialogsTest : public darts_test::ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        dir_ = std::make_unique<darts_test::TempWritableDir>();
    }
    void TearDown() override
    {
        // The screen goes first, so the directory is still there while the base class tears down.
        ScreenTest::TearDown();
        dir_.reset();
    }
    Node* part(Node* dialog, const std::string& path) { return layoutPart(dialog, L::kRoot, path); }
    // Hands back tap's own result, so a failed ASSERT_TRUE also prints why the tap did not land.
    testing::AssertionResult press(Node* dialog, const std::string& path) { return tap(part(dialog, path)); }
    std::unique_ptr<darts_test::TempWritableDir> dir_;
};

// Each row opens a fresh dialog for its mode, taps the buttons in order and compares the whole
// list of handed requests, so a request sent twice fails as surely as a missing one.
TEST_F(InviteDialogsTest, EachButtonRowBuildsItsRequest)
{
    struct Case
    {
        const char* name;
        int mode;
        // Order matters: "701 then 501" ends on gameType=0 while "701" alone gives 1, so the last
        // choice in a group counts.
        std::vector<const char*> taps; // the last one ends the dialog
        const char* params;            // empty: nothing handed over
    };
    // The rows with no choice tapped pin the defaults: mode 0 sends gameType 0, mode 1 sends 5 and
    // mode 2 sends 2, each with the inviter first. Mode 9 takes the 01 buttons but still sends its
    // own number, gameMode=9 with gameType=1.
    const std::vector<Case> cases{
        {"01 at once",
         0,
         {L::kButtonStart},
         "ActionId=2003&userId=7&gameMode=0&gameType=0&masterFirst=true&isRandom=false&isMatch=false"},
        {"701 then 501",
         0,
         {L::kButton701, L::kButton501, L::kButtonStart},
         "ActionId=2003&userId=7&gameMode=0&gameType=0&masterFirst=true&isRandom=false&isMatch=false"},
        {"701",
         0,
         {L::kButton701, L::kButtonStart},
         "ActionId=2003&userId=7&gameMode=0&gameType=1&masterFirst=true&isRandom=false&isMatch=false"},
        {"random first",
         0,
         {L::kButtonRandom, L::kButtonStart},
         "ActionId=2003&userId=7&gameMode=0&gameType=0&masterFirst=?&isRandom=true&isMatch=false"},
        {"random, then the inviter again",
         0,
         {L::kButtonRandom, L::kButtonFirst, L::kButtonStart},
         "ActionId=2003&userId=7&gameMode=0&gameType=0&masterFirst=true&isRandom=false&isMatch=false"},
        {"cricket",
         1,
         {L::kButtonStart},
         "ActionId=2003&userId=7&gameMode=1&gameType=5&masterFirst=true&isRandom=false&isMatch=false"},
        {"count up by default",
         2,
         {L::kButtonStart},
         "ActionId=2003&userId=7&gameMode=2&gameType=2&masterFirst=true&isRandom=false&isMatch=false"},
        {"half it",
         2,
         {L::kButtonCcu, L::kButtonHt, L::kButtonStart},
         "ActionId=2003&userId=7&gameMode=2&gameType=4&masterFirst=true&isRandom=false&isMatch=false"},
        {"cricket count up",
         2,
         {L::kButtonHt, L::kButtonCcu, L::kButtonStart},
         "ActionId=2003&userId=7&gameMode=2&gameType=3&masterFirst=true&isRandom=false&isMatch=false"},
        {"another mode plays 01",
         9,
         {L::kButton701, L::kButtonStart},
         "ActionId=2003&userId=7&gameMode=9&gameType=1&masterFirst=true&isRandom=false&isMatch=false"},
        {"cancel", 0, {L::kButton701, L::kButtonCancel}, ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        BattleUser invited = member(7, "Gil", "JP", 3);
        InviteUserDailog* dialog = InviteUserDailog::creatDailog(c.mode, &invited);
        ASSERT_NE(dialog, nullptr);
        std::vector<std::string> handed;
        // The callback receives ownership of the request, which is gone when the lambda returns;
        // only its text is kept for the comparison.
        dialog->callback = [&](std::unique_ptr<InviteBattleProtocol> request)
        { handed.push_back(withoutDraw(request->toParamString())); };
        // The last tap takes the dialog off its parent. This reference keeps it alive so that
        // getParent() can still be read afterwards.
        RefPtr<InviteUserDailog> keep(dialog);
        show(dialog);
        for (const char* path : c.taps)
            ASSERT_TRUE(press(dialog, path)) << path;
        // An empty params string has a zero first character and turns into an empty list: after
        // cancel the callback must not have run at all.
        EXPECT_EQ(handed, c.params[0] ? std::vector<std::string>{c.params} : std::vector<std::string>{});
        EXPECT_EQ(dialog->getParent(), nullptr) << "the dialog closes";
    }

    // The answer dialog: either button answers with the invitation's own game and draw.
    struct Answer
    {
        const char* name;
        const char* button;
        const char* params;
    };
    // The two rows differ only in agree. The draw is compared unmasked although isRandom is true,
    // because the answer repeats the masterFirst=false of the invitation and draws nothing anew.
    const std::vector<Answer> answers{
        {"accept", L::kButtonStart,
         "ActionId=2005&userId=4&gameMode=2&agree=true&gameType=3&masterFirst=false&isRandom=true&isMatch=false"},
        {"refuse", L::kButtonCancel,
         "ActionId=2005&userId=4&gameMode=2&agree=false&gameType=3&masterFirst=false&isRandom=true&isMatch=false"},
    };
    for (const Answer& a : answers)
    {
        SCOPED_TRACE(a.name);
        BattleUser inviter = member(4, "Dan", "JP", 12);
        auto* dialog =
            InviteUserResultDailog::creatDailog(new InviteBattleInfo(invitationJson(4, 2, 3, false, true)), &inviter);
        ASSERT_NE(dialog, nullptr);
        std::vector<std::string> handed;
        dialog->callback = [&](std::unique_ptr<InviteBattleAgree> answer)
        { handed.push_back(answer->toParamString()); };
        RefPtr<InviteUserResultDailog> keep(dialog);
        show(dialog);
        ASSERT_TRUE(press(dialog, a.button));
        EXPECT_EQ(handed, std::vector<std::string>{a.params});
        EXPECT_EQ(dialog->getParent(), nullptr);
    }
}

TEST_F(InviteDialogsTest, AStartWithoutAResultFunctionClosesAndHandsNothingOver)
{
    BattleUser invited = member(7, "Gil", "JP", 3);
    RefPtr<InviteUserDailog> dialog(InviteUserDailog::creatDailog(0, &invited));
    show(dialog.get());
    // The callback was left unset, so the dialog has to check for it before handing over a
    // request, and still close.
    ASSERT_TRUE(press(dialog.get(), L::kButtonStart));
    EXPECT_EQ(dialog->getParent(), nullptr);
    // Without a member to invite there is no dialog: the factory returns null, which callers must
    // expect.
    EXPECT_EQ(InviteUserDailog::creatDailog(0, nullptr), nullptr);
}

// A chosen button is disabled and the others of its group are enabled, so isEnabled() being false
// reads as "chosen" here. The three count-up games form one group, the first-thrower pair another.
TEST_F(InviteDialogsTest, TheChoiceButtonsMarkTheChosenOneAndLeaveTheOtherGroup)
{
    BattleUser invited = member(7, "Gil", "JP", 3);
    RefPtr<InviteUserDailog> dialog(InviteUserDailog::creatDailog(2, &invited));
    show(dialog.get());
    auto enabled = [&](const char* path) { return dynamic_cast<ui::Widget*>(part(dialog.get(), path))->isEnabled(); };
    ASSERT_TRUE(press(dialog.get(), L::kButtonHt));
    EXPECT_EQ(dialog->getGameType(), 4);
    EXPECT_TRUE(enabled(L::kButtonCu));
    EXPECT_TRUE(enabled(L::kButtonCcu));
    EXPECT_FALSE(enabled(L::kButtonHt));
    // This button is off from the start, since the inviter throws first by default.
    EXPECT_FALSE(enabled(L::kButtonFirst)) << "the first-thrower pair keeps its state";
    ASSERT_TRUE(press(dialog.get(), L::kButtonRandom));
    EXPECT_TRUE(dialog->isRandom());
    EXPECT_TRUE(enabled(L::kButtonFirst));
    EXPECT_FALSE(enabled(L::kButtonRandom));
    EXPECT_FALSE(enabled(L::kButtonHt)) << "the game type keeps its state";
}

TEST_F(InviteDialogsTest, TheAnswerDialogNamesTheGameAndTheFirstThrower)
{
    struct Case
    {
        int mode;
        int type;
        bool random;
        const char* game;
        const char* first;
    };
    // Every row has masterFirst true, so the invited player reads "LAST ATTACK"; a random draw
    // overrides that text. Mode 1 reads "Cricket" with type 0 as well as 5, while the other modes
    // need a type of their own: type 4 is "Half it" in mode 2 but names nothing in mode 0.
    const std::vector<Case> cases{
        {0, 0, false, "501", "LAST ATTACK"},
        {0, 1, false, "701", "LAST ATTACK"},
        {1, 0, true, "Cricket", "RANDOM FIRST ATTACK"},
        {1, 5, false, "Cricket", "LAST ATTACK"},
        {2, 2, false, "Count Up", "LAST ATTACK"},
        {2, 3, false, "Cricket Count Up", "LAST ATTACK"},
        {2, 4, true, "Half it", "RANDOM FIRST ATTACK"},
        {2, 0, false, "", "LAST ATTACK"}, // no count-up game of that type: the layout's text stays
        {0, 4, false, "", "LAST ATTACK"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.mode) + "/" + std::to_string(c.type));
        BattleUser inviter = member(4, "Dan", "JP", 12);
        RefPtr<InviteUserResultDailog> dialog(InviteUserResultDailog::creatDailog(
            new InviteBattleInfo(invitationJson(4, c.mode, c.type, true, c.random)), &inviter));
        ASSERT_NE(dialog.get(), nullptr);
        show(dialog.get());
        EXPECT_EQ(textOf(part(dialog.get(), L::kTextGameType), L::kTextGameType), c.game);
        EXPECT_EQ(textOf(part(dialog.get(), L::kTextFirst), L::kTextFirst), c.first);
        // No button is pressed here, so the dialog would stay on the screen under the next row's.
        dialog->removeFromParent();
    }
}

TEST_F(InviteDialogsTest, TheCardShowsTheDialogsOwnCopyOfTheMember)
{
    // Held on the heap so the record can be destroyed while the dialog lives. "XX" is a language
    // without a flag, and a total of 7 shows the padding to two digits, "07".
    auto shared = std::make_shared<BattleUser>(member(7, "Gil", "XX", 7));
    RefPtr<InviteUserDailog> dialog(InviteUserDailog::creatDailog(0, shared.get()));
    // The room's list lets the record go and a refresh brings another before the dialog is shown.
    shared->setNickName("Changed");
    // Frees the record, as the dialog got only a raw pointer. The card is read after show(), so it
    // must come from a copy made at creation: a kept pointer would dangle, and a late copy would
    // say "Changed".
    shared.reset();
    show(dialog.get());
    const std::string info = L::kPanelInfo;
    EXPECT_EQ(textOf(part(dialog.get(), info + "/Text_name"), "Text_name"), "Gil");
    EXPECT_EQ(textOf(part(dialog.get(), info + "/Text_total_battle"), "Text_total_battle"), "Battle total 07");
    auto* flag = dynamic_cast<ui::ImageView*>(part(dialog.get(), info + "/Image_local"));
    ASSERT_NE(flag, nullptr);
    EXPECT_EQ(flag->getDescriptionTexture(), "Res/online/country/nocountry.png");
    auto* badge = dynamic_cast<ui::ImageView*>(part(dialog.get(), info + "/Image_class"));
    ASSERT_NE(badge, nullptr);
    // Only the folder is checked, so the test does not depend on which class the member's figures
    // give.
    EXPECT_NE(badge->getDescriptionTexture().find("Res/online/Class/"), std::string::npos);
    Node* holder = part(dialog.get(), L::kImageDef);
    ASSERT_NE(holder, nullptr);
    // Exactly one child: showing the dialog must not add the picture twice.
    ASSERT_EQ(holder->getChildren().size(), 1u);
    auto* picture = dynamic_cast<NetSprite*>(holder->getChildByName("image_icon"));
    ASSERT_NE(picture, nullptr);
    // Until the member's own picture is there, the sprite shows its default but already knows the
    // file it wants, and it is scaled to the holder's width.
    EXPECT_TRUE(picture->isShowingDefault());
    EXPECT_EQ(picture->getWantedFileName(), "face_7.jpg");
    EXPECT_EQ(picture->getImageContentSize().width, holder->getContentSize().width);
}

} // namespace
