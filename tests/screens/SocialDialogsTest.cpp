// The online dialogs of the social screens: the shared frame (pop-in, tags, closing, an answer after
// cancel), success only for ErrorCode 0 with the request's own action id, the profile card, the search's
// refusals and its string result, the guest account dialog's checks and the password kept out of the log,
// the filter's tag table, and storing and deleting local guests in the database.
#include "online/social/DailogAddFriendLayer.h"
#include "online/social/DailogAddGuestLayer.h"
#include "online/social/DailogFriendInfoLayer.h"
#include "online/social/DailogLocalAddGuestLayer.h"
#include "online/social/DailogLocalFriendInfoLayer.h"
#include "online/social/DailogSearchVexloIDLayer.h"
#include "online/social/DailogSelectfilterLayer.h"
#include "online/social/OnlineDailogFrame.h"

#include "core/AlertDailogLayer.h"
#include "core/SqlUtil.h"
#include "online/client/NetSprite.h"
#include "online/client/OnlineUserProfile.h"
#include "screens/SocialFixture.h"
#include "support/DatabaseFaults.h"
#include "ui/Button.h"
#include "ui/EditBox.h"
#include "ui/ImageView.h"
#include "wire/Vocabulary.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

using wire::ActionId;

using namespace engine;
using darts_test::SocialTest;

namespace
{

// Fixture for the social dialogs. A test creates a dialog, passes it through kept(), shows it,
// presses buttons by name, and then compares what the callback reported and which frames went out.
// Closing takes a dialog out of the scene, so the references in held are what let shown() and
// later checks still read it.
class SocialDialogs : public SocialTest
{
protected:
    Node* button(OnlineDailogFrame* dialog, const std::string& name)
    {
        return ui::findNode<Node>(dialog->getPanel(), name);
    }
    static std::string textIn(OnlineDailogFrame* dialog, const std::string& name)
    {
        return textAt(dialog->getPanel(), name);
    }
    // Gives null when the name is missing or belongs to another kind of node. Tests that write
    // into the field straight away rely on it being there.
    static ui::EditBox* box(OnlineDailogFrame* dialog, const std::string& name)
    {
        return dynamic_cast<ui::EditBox*>(dialog->getPanel()->getChildByName(name));
    }
    // A dialog counts as shown for as long as it has a parent. The pointer must still be alive, so
    // only ask this about a dialog that went through kept().
    bool shown(Node* dialog) const { return dialog->getParent() != nullptr; }
    // Keeps a dialog alive after it has closed, so that the test can look at it.
    template <class T>
    T* kept(T* dialog)
    {
        // The RefPtr takes a reference of its own, so removal from the parent does not free the
        // dialog.
        held.emplace_back(dialog);
        return dialog;
    }
    std::vector<RefPtr<Node>> held;
    void TearDown() override
    {
        // Releases the dialogs before the base class tears down its part. Without this they would
        // live until the fixture object is destroyed, which is after TearDown() has ended.
        held.clear();
        SocialTest::TearDown();
    }
};

TEST_F(SocialDialogs, TheFramePopsInWithTheClickAndAButtonOfNoListedTagDoesNothing)
{
    auto* dialog = kept(DailogAddFriendLayer::creatDailog(nullptr));
    ASSERT_NE(dialog, nullptr);
    // The panel starts at scale 0 and has grown to full size a quarter of a second after show().
    // Nothing has been pressed yet, so the one click sound comes from the opening itself.
    EXPECT_EQ(dialog->getPanel()->getScale(), 0.0f);
    show(dialog);
    EXPECT_EQ(sounds(), std::vector<std::string>{"audio/btn.mp3"});
    step(0.25);
    EXPECT_FLOAT_EQ(dialog->getPanel()->getScale(), 1.0f);

    // A button the dialog does not list: nothing happens, nothing is sent.
    button(dialog, "Button_add")->setTag(7);
    // The tap itself must succeed, which shows that the button was hit and that only its changed
    // tag kept the dialog from acting. The cancel button afterwards shows that the dialog still
    // responds.
    ASSERT_TRUE(tap(button(dialog, "Button_add")));
    EXPECT_TRUE(shown(dialog));
    EXPECT_TRUE(sent().empty());
    ASSERT_TRUE(tap(button(dialog, "Button_cancel")));
    EXPECT_FALSE(shown(dialog));
}

TEST_F(SocialDialogs, AFriendChangeSucceedsOnlyForErrorCodeZeroAndItsOwnActionId)
{
    // The words of an account are its mail address, password, nickname and VexloID, in this order.
    // The call returns the user id, which the dialogs need to name a friend.
    account("ann@x pw Ann A1");
    int bob = account("bob@x pw Bob B2");
    login("ann@x");
    struct Case
    {
        const char* name;
        const char* hook; // the next 1009 answer, or none for the server's own
        int userId;
        bool expected;
    };
    // Each row breaks at most one condition. The last two answers carry ErrorCode 0 and must still
    // fail, because their ActionId is 1010 or absent instead of 1009.
    const std::vector<Case> cases{
        {"added", nullptr, bob, true},
        {"an unknown user (10000)", nullptr, 999, false},
        {"another action id", "next 1009 raw {\"MsgId\":{msgid},\"ActionId\":1010,\"ErrorCode\":0}", bob, false},
        {"no action id", "next 1009 raw {\"MsgId\":{msgid},\"ErrorCode\":0}", bob, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The hook changes the next 1009 answer, so it has to be set before the tap that sends the
        // request.
        if (c.hook)
            control(c.hook);
        OnlineUserProfile user;
        user.setUserID(c.userId);
        auto* dialog = kept(DailogAddFriendLayer::creatDailog(&user));
        std::vector<bool> reports;
        dialog->callback = [&](bool done) { reports.push_back(done); };
        show(dialog);
        ASSERT_TRUE(tap(button(dialog, "Button_add")));
        std::vector<std::string> frames = sent();
        // The count is 1 in every round, so frames of earlier rounds must no longer be in sent()
        // at this point.
        ASSERT_EQ(countWith(frames, "ActionId=1009"), 1);
        EXPECT_EQ(countWith(frames, "action=0"), 1);
        // Waits for an answer without naming an action id, since two of the cases answer with a
        // different one or with none.
        ASSERT_TRUE(awaitAnswer());
        // Comparing the whole list also proves that the callback ran exactly once. A failure is
        // reported as false rather than left silent, and it closes the dialog just as a success
        // does.
        EXPECT_EQ(reports, std::vector<bool>{c.expected});
        EXPECT_FALSE(shown(dialog));
    }
}

TEST_F(SocialDialogs, TheDeleteDialogSendsActionOneAndAnAnswerAfterCancelReportsNothing)
{
    account("ann@x pw Ann A1");
    int bob = account("bob@x pw Bob B2");
    control("friend 1 " + std::to_string(bob));
    login("ann@x");
    OnlineUserProfile friendOfAnn;
    friendOfAnn.setUserID(bob);
    auto* dialog = kept(DailogFriendInfoLayer::creatDailog(&friendOfAnn));
    int reports = 0;
    dialog->callback = [&](bool) { ++reports; };
    show(dialog);
    // The delay keeps the answer on its way while the cancel button is tapped. Without it the
    // answer could arrive first and the test would no longer cover a late one.
    control("next 1009 delay 0.2");
    ASSERT_TRUE(tap(button(dialog, "Button_delete")));
    std::vector<std::string> frames = sent();
    ASSERT_EQ(frames.size(), 1u);
    // Adding and deleting a friend share one action id; the action field tells them apart, 0 for
    // adding and 1 for deleting.
    EXPECT_NE(frames[0].find("action=1"), std::string::npos) << frames[0];
    ASSERT_TRUE(tap(button(dialog, "Button_cancel")));
    EXPECT_FALSE(shown(dialog));
    // The late answer must really have arrived before the reports are counted. Otherwise the count
    // would be 0 merely because nothing had come yet.
    EXPECT_TRUE(await(ActionId::AddFriend));
    EXPECT_EQ(reports, 0);
}

TEST_F(SocialDialogs, TheProfileCardShowsCountsStatisticsFlagBadgeAndPicture)
{
    struct Case
    {
        int total;
        float ppd, mpr;
        const char* lang;
        const char* battle;
        const char* ppdText;
        const char* flag;
        const char* badge;
    };
    // The battle count is padded to at least two digits, so 7 gives "07" while 123 stays as it is.
    // The points per dart are rounded to two decimals, so 23.456 gives "23.46". An unknown
    // language and an empty one both lead to the same substitute flag.
    const std::vector<Case> cases{
        {7, 23.456f, 0.0f, "JP", "Battle total 07", "23.46", "Res/online/country/jp.png", "Res/online/Class/"},
        {123, 0.0f, 0.0f, "XX", "Battle total 123", "0.00", "Res/online/country/nocountry.png",
         "Res/online/Class/01.png"},
        {0, 0.0f, 2.5f, "", "Battle total 00", "0.00", "Res/online/country/nocountry.png", "Res/online/Class/"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.battle);
        OnlineUserProfile user;
        user.setNickName("Ann");
        user.setTotal(c.total);
        user.setPPD(c.ppd);
        user.setMPR(c.mpr);
        user.setLang(c.lang);
        auto* dialog = kept(DailogFriendInfoLayer::creatDailog(&user));
        show(dialog);
        EXPECT_EQ(textIn(dialog, "Text_name"), "Ann");
        EXPECT_EQ(textIn(dialog, "Text_total_battle"), c.battle);
        EXPECT_EQ(textIn(dialog, "Text_ppd"), c.ppdText);
        // The expected text is the same for all rows, also for the third with an MPR of 2.5, so
        // this field does not follow setMPR().
        EXPECT_EQ(textIn(dialog, "Text_100mpr"), "0.00");
        auto* flag = ui::findNode<ui::ImageView>(dialog->getPanel(), "Image_local");
        EXPECT_EQ(flag->getDescriptionTexture(), c.flag);
        auto* badge = ui::findNode<ui::ImageView>(dialog->getPanel(), "Image_class");
        // rfind() with position 0 is a test for a prefix. Rows that name only the directory accept
        // any badge in it, while the second row, with both averages at 0, pins the exact picture.
        EXPECT_EQ(badge->getDescriptionTexture().rfind(c.badge, 0), 0u) << badge->getDescriptionTexture();
        auto* picture = dynamic_cast<NetSprite*>(ui::findNode<Node>(dialog->getPanel(), "image_def/image_icon"));
        ASSERT_NE(picture, nullptr);
        // The profile was given no picture, so the card has to fall back to the default image.
        EXPECT_TRUE(picture->isShowingDefault());
        EXPECT_EQ(picture->getDefaultImagePath(), "Res/online/uesr.jpg");
        dialog->removeFromParent();
    }
}

TEST_F(SocialDialogs, TheSearchRefusesEmptyAndOwnIdsAndReportsTheStringResult)
{
    account("ann@x pw Ann A1");
    account("bob@x pw Bob B2 Lang=JP PPD=12.5");
    login("ann@x");

    auto* dialog = kept(DailogSearchVexloIDLayer::creatDailog());
    std::vector<std::string> found;
    const std::function<void(OnlineUserProfile*)> report = [&](OnlineUserProfile* p)
    {
        // The callback owns the profile it is handed, and the unique_ptr frees it after the names
        // have been read. A null pointer means that nobody was found and is recorded as "none".
        std::unique_ptr<OnlineUserProfile> own(p);
        found.push_back(p ? p->getNickName() + "/" + p->getLang() : "none");
    };
    dialog->callback = report;
    show(dialog);
    ui::EditBox* input = box(dialog, "TextField_input");
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(input->getMaxLength(), 20);
    // With an empty field the refusal appears as the field's placeholder. The dialog stays open
    // for another try and no request leaves.
    ASSERT_TRUE(tap(button(dialog, "Button_serach")));
    EXPECT_EQ(input->getPlaceHolder(), "Can not be empty!");
    EXPECT_TRUE(shown(dialog));
    EXPECT_TRUE(sent().empty());

    // Another letter case is another id: it is searched.
    input->setText("a1");
    ASSERT_TRUE(tap(button(dialog, "Button_serach")));
    EXPECT_EQ(countWith(sent(), "ActionId=1008"), 1);
    ASSERT_TRUE(await(ActionId::SearchVexloId));
    EXPECT_EQ(found, std::vector<std::string>{"none"});
    EXPECT_FALSE(shown(dialog));

    struct Case
    {
        const char* typed;
        const char* hook;
        const char* expected;
    };
    // A result counts only when it is a string that itself holds JSON. The same kind of data as a
    // plain object gives "none", as does an answer without a result, although both carry ErrorCode
    // 0. The profile "Y" has no language, hence "Y/" with nothing after the slash.
    const std::vector<Case> cases{
        {"B2", nullptr, "Bob/JP"},
        {"nobody", nullptr, "none"},
        {"B2", "next 1008 raw {\"MsgId\":{msgid},\"ActionId\":1008,\"ErrorCode\":0,\"result\":{\"NickName\":\"X\"}}",
         "none"},
        {"B2",
         "next 1008 raw "
         "{\"MsgId\":{msgid},\"ActionId\":1008,\"ErrorCode\":0,\"result\":\"{\\\"NickName\\\":\\\"Y\\\"}\"}",
         "Y/"},
        {"B2", "next 1008 raw {\"MsgId\":{msgid},\"ActionId\":1008,\"ErrorCode\":0}", "none"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.typed + std::string(c.hook ? c.hook : ""));
        // found is shared by all searches through report, so it is emptied before each case.
        found.clear();
        if (c.hook)
            control(c.hook);
        // Every search that was answered has closed its dialog, so each case needs a new one.
        auto* search = kept(DailogSearchVexloIDLayer::creatDailog());
        search->callback = report;
        show(search);
        box(search, "TextField_input")->setText(c.typed);
        ASSERT_TRUE(tap(button(search, "Button_serach")));
        ASSERT_TRUE(awaitAnswer());
        EXPECT_EQ(found, std::vector<std::string>{c.expected});
    }
}

TEST_F(SocialDialogs, TheOwnIdIsRefusedWithAMessageAndWithoutALoginNothingIsSearched)
{
    account("ann@x pw Ann A1");
    auto* offline = kept(DailogSearchVexloIDLayer::creatDailog());
    int reports = 0;
    offline->callback = [&](OnlineUserProfile*) { ++reports; };
    show(offline);
    box(offline, "TextField_input")->setText("A1");
    ASSERT_TRUE(tap(button(offline, "Button_serach")));
    EXPECT_TRUE(shown(offline));
    // hasInstance() is asked first so that getInstance() is reached only when an instance exists
    // and the check cannot bring one about.
    EXPECT_FALSE(OnlineCenter::hasInstance() && OnlineCenter::getInstance()->isConnect());
    EXPECT_TRUE(sent().empty());
    offline->removeFromParent();

    login("ann@x");
    auto* dialog = kept(DailogSearchVexloIDLayer::creatDailog());
    dialog->callback = [&](OnlineUserProfile*) { ++reports; };
    show(dialog);
    box(dialog, "TextField_input")->setText("A1");
    ASSERT_TRUE(tap(button(dialog, "Button_serach")));
    EXPECT_FALSE(shown(dialog));
    EXPECT_TRUE(sent().empty());
    // Both dialogs count into the same variable, so 0 covers the offline press as well as the
    // refused own id.
    EXPECT_EQ(reports, 0);
    // The message hangs on the scene and not on the dialog, because the dialog has already closed.
    auto* message = dynamic_cast<AlertDailogLayer*>(scene()->getChildByName(AlertDailogLayer::kName));
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(textOf(findBelow<ui::Text>(message), "message"), "無法使用本人的VexloID進行搜尋");
}

TEST_F(SocialDialogs, TheGuestAccountIsCheckedBeforeThePasswordAndOnlyJsonTrueSucceeds)
{
    account("ann@x pw Ann A1");
    account("guest@x s3cr3t-pw Gus G1 PPD=20");
    login("ann@x");
    auto* dialog = kept(DailogAddGuestLayer::creatDailog());
    std::vector<std::string> reports;
    // Each report is boiled down to the success flag and whether the answer's text names Gus. This
    // shows that the text is handed over on failure too, without putting the whole answer into the
    // expectation.
    dialog->callback = [&](bool ok, const std::string& json)
    { reports.push_back(std::string(ok ? "ok " : "fail ") + (json.find("Gus") != std::string::npos ? "Gus" : "-")); };
    show(dialog);
    // Collects the text of every message box directly under the dialog. A list is used so that two
    // stacked boxes would show up as two entries.
    auto messages = [&]
    {
        std::vector<std::string> out;
        for (Node* child : dialog->getChildren())
            if (child->getName() == AlertDailogLayer::kName)
                out.push_back(textOf(findBelow<ui::Text>(child), "message"));
        return out;
    };
    // Both fields are empty here, and only the missing account is named, so the account is checked
    // before the password.
    ASSERT_TRUE(tap(button(dialog, "Button_add")));
    EXPECT_EQ(messages(), std::vector<std::string>{"please enter guset account"});
    // A second press (the box in the way, as the handler sees it) replaces the box rather than stacking one.
    box(dialog, "Text_Mail")->setText("guest@x");
    dialog->BtnCallback(button(dialog, "Button_add"), ui::Widget::TouchEventType::ENDED);
    EXPECT_EQ(messages(), std::vector<std::string>{"please enter guset password"});
    // Gives the box time to come up before its button is tapped.
    step(0.3);
    ASSERT_TRUE(tap(findBelow<ui::Button>(dialog->getChildByName(AlertDailogLayer::kName))));
    EXPECT_TRUE(messages().empty());
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(box(dialog, "Text_PassWord")->getInputFlag(), ui::EditBox::InputFlag::PASSWORD);

    box(dialog, "Text_PassWord")->setText("wrong");
    ASSERT_TRUE(tap(button(dialog, "Button_add")));
    ASSERT_TRUE(await(ActionId::AddGuest));
    EXPECT_TRUE(shown(dialog));
    // Neither the text "true" nor the number 1 is the JSON value true. Both answers carry
    // ErrorCode 0 and a nickname and must still be reported as failures that leave the dialog
    // open.
    for (const char* fake : {"\"true\"", "1"})
    {
        control(std::string("next 1012 raw {\"MsgId\":{msgid},\"ActionId\":1012,\"ErrorCode\":0,\"success\":") + fake +
                ",\"NickName\":\"Gus\"}");
        ASSERT_TRUE(tap(button(dialog, "Button_add")));
        ASSERT_TRUE(await(ActionId::AddGuest));
        EXPECT_TRUE(shown(dialog));
    }
    // Only the password is typed again; the account entered earlier is still in its field.
    box(dialog, "Text_PassWord")->setText("s3cr3t-pw");
    ASSERT_TRUE(tap(button(dialog, "Button_add")));
    ASSERT_TRUE(await(ActionId::AddGuest));
    // The order follows the attempts: the wrong password gives "fail -", the two forged successes
    // give "fail Gus" each, and the right password gives "ok Gus".
    EXPECT_EQ(reports, (std::vector<std::string>{"fail -", "fail Gus", "fail Gus", "ok Gus"}));
    EXPECT_FALSE(shown(dialog));

    // The rejected password must stay out of the log as well. Since it is an ordinary word, any
    // log line containing "wrong" for another reason would fail this check too.
    for (const std::string& line : logLines)
    {
        EXPECT_EQ(line.find("s3cr3t-pw"), std::string::npos) << line;
        EXPECT_EQ(line.find("wrong"), std::string::npos) << line;
    }
}

// Guards against sending a typed text that the request cannot carry: "&" would start a pair of its own.
TEST_F(SocialDialogs, TheSearchAndTheGuestDialogRefuseATextTheRequestCannotCarry)
{
    account("ann@x pw Ann A1");
    login("ann@x");
    // Takes the parent to search, because the search dialog puts its message on the scene while
    // the guest dialog puts it on itself.
    const auto refusal = [this](Node* parent)
    {
        Node* box = parent->getChildByName(AlertDailogLayer::kName);
        return box ? textOf(findBelow<ui::Text>(box), "message") : std::string("<no box>");
    };
    auto* search = kept(DailogSearchVexloIDLayer::creatDailog());
    show(search);
    box(search, "TextField_input")->setText("B1&userId=3");
    ASSERT_TRUE(tap(button(search, "Button_serach")));
    EXPECT_TRUE(shown(search));
    EXPECT_EQ(refusal(scene()), "The text cannot contain \"&\".");
    search->removeFromParent();
    // The old box is removed by hand so that a later look cannot find it again.
    scene()->removeChildByName(AlertDailogLayer::kName);

    auto* guest = kept(DailogAddGuestLayer::creatDailog());
    show(guest);
    // The first pair has the bad character in the account and the second has it in the password,
    // so both fields are covered. The hex escape ends at "w", which is no hex digit, so that
    // password is p, U+001B, w.
    for (const auto& [mail, password, named] :
         {std::tuple{"g&x", "pw", "\"&\""}, std::tuple{"g@x", "p\x1bw", "the control character U+001B"}})
    {
        SCOPED_TRACE(named);
        box(guest, "Text_Mail")->setText(mail);
        box(guest, "Text_PassWord")->setText(password);
        ASSERT_TRUE(tap(button(guest, "Button_add")));
        EXPECT_TRUE(shown(guest));
        EXPECT_EQ(refusal(guest), std::string("The text cannot contain ") + named + ".");
        guest->removeChildByName(AlertDailogLayer::kName);
    }
    // Checked once at the end for both dialogs: none of the three refused texts led to a request.
    EXPECT_TRUE(sent().empty());
}

TEST_F(SocialDialogs, TheAnswersDialogsLogHideSessionsAndPasswords)
{
    struct Case
    {
        const char* json;
        const char* secret;
    };
    // Secrets must be hidden at the top level, inside JSON carried as text, and in text that is
    // not valid JSON. In the fifth row an escaped quote stands within the value, so masking that
    // stopped at the first quote would leave "hunter5" readable. Where two values share the prefix
    // "hunter", one search covers both.
    const std::vector<Case> cases{
        {R"({"success":true,"SessionID":"sess-42","NickName":"Gus"})", "sess-42"},
        {R"({"result":"{\"SessionID\":\"sess-43\"}"})", "sess-43"},
        {R"({"password":"hunter2","pwd":"hunter3"})", "hunter"},
        {R"({"result":"{\"Password\":\"hunter4\"}"})", "hunter4"},
        {R"({"pwd":"a\"hunter5"})", "hunter5"},
        {R"({"password":"hunter6" not json)", "hunter6"},
        // Escaped names are the names the reader sees.
        {R"({"p\u0077d":"hunter7","result":"{\"Pass\\u0077ord\":\"hunter8\"}"})", "hunter"},
        {R"({"Session\u0049D":"sess-44"})", "sess-44"},
    };
    for (const Case& c : cases)
    {
        std::string shown = OnlineDailogFrame::masked(c.json);
        EXPECT_EQ(shown.find(c.secret), std::string::npos) << shown;
    }
    // Masking must leave the other fields readable; otherwise an empty result would pass all the
    // checks above.
    EXPECT_NE(OnlineDailogFrame::masked(cases[0].json).find("Gus"), std::string::npos);
}

// Guards the stack overflow of the dialogs' answer logging, which re-read JSON carried as text
// recursively: such text nested 200,000 deep inside an answer is logged without its content, and an
// answer nested that deep itself is malformed and never reaches the dialog; the dialog goes on working.
TEST_F(SocialDialogs, ADeeplyNestedAnswerIsLoggedWithoutItsContent)
{
    account("ann@x pw Ann A1");
    account("guest@x s3cr3t-pw Gus G1");
    login("ann@x");
    auto* dialog = kept(DailogAddGuestLayer::creatDailog());
    std::vector<bool> reports;
    dialog->callback = [&](bool ok, const std::string&) { reports.push_back(ok); };
    show(dialog);
    box(dialog, "Text_Mail")->setText("guest@x");
    box(dialog, "Text_PassWord")->setText("s3cr3t-pw");
    const std::string deep(200000, '[');
    const std::string header = R"({"MsgId":{msgid},"ActionId":1012,"ErrorCode":0,)";
    // The brackets are never closed, so the whole answer is malformed. The callback is therefore
    // expected to stay silent, without even a failure report.
    control("next 1012 raw " + header + R"("success":)" + deep);
    ASSERT_TRUE(tap(button(dialog, "Button_add")));
    ASSERT_TRUE(awaitAnswer());
    EXPECT_TRUE(reports.empty());
    // Here the brackets sit inside a string, so the answer itself is valid JSON. It has no success
    // field, which is why it is reported as false.
    control("next 1012 raw " + header + R"("result":")" + deep + R"("})");
    ASSERT_TRUE(tap(button(dialog, "Button_add")));
    ASSERT_TRUE(await(1012));
    EXPECT_EQ(reports, std::vector<bool>{false});
    // No hook is set for this third press, so the server's own answer comes back. The fields still
    // hold the right account and password, and the sign-in succeeds.
    ASSERT_TRUE(tap(button(dialog, "Button_add")));
    ASSERT_TRUE(await(1012));
    EXPECT_EQ(reports, (std::vector<bool>{false, true}));
    EXPECT_FALSE(shown(dialog));
    int logged = 0;
    for (const std::string& line : logLines)
    {
        // A run of 64 brackets is enough to show that the nested content leaked. The failure text
        // is cut to 200 characters so that it cannot print the whole line.
        EXPECT_EQ(line.find(std::string(64, '[')), std::string::npos) << line.substr(0, 200);
        if (line.find("scutCallback:") != std::string::npos && line.find("not readable as JSON") != std::string::npos)
            ++logged;
    }
    EXPECT_EQ(logged, 1);
}

TEST_F(SocialDialogs, TheFilterDialogReportsTheKeyOfEachTagAndAlwaysCloses)
{
    const std::vector<std::pair<const char*, const char*>> buttons{
        {"Button_01", "PPD"},
        {"Button_sc", "MPD"},
        {"Button_countup", "CountUp"},
        {"Button_CriCountup", "CCountUp"},
        {"Button_hf", "HaftIt"},
        {"Button_titb", "TITB"},
        {"Button_t80", "Ton80"},
        {"Button_tiab", "TIAB"},
        {"Button_wh", "WH"},
        {"Button_hat", "HT"},
        {"Button_high_ton", "HighTon"},
        {"Button_low_ton", "LowTon"},
        {"Button_db", "DB"},
        {"Button_sb", "SB"},
    };
    // A new dialog is made for each button, because any choice closes it. The list comparison also
    // proves that each press reports exactly once.
    for (const auto& [name, key] : buttons)
    {
        SCOPED_TRACE(name);
        auto* dialog = kept(DailogSelectfilterLayer::creatDailog());
        std::vector<std::string> keys;
        dialog->callback = [&](std::string k) { keys.push_back(k); };
        show(dialog);
        ASSERT_TRUE(tap(button(dialog, name)));
        EXPECT_EQ(keys, std::vector<std::string>{key});
        EXPECT_FALSE(shown(dialog));
    }
    // These tags have no key. The callback still runs once, with an empty text, and the dialog
    // closes, unlike the friend dialog, which ignores a tag it does not list. Button_hat merely
    // carries the tag; with its own it would report "HT".
    for (int tag : {436, 425, 1})
    {
        auto* dialog = kept(DailogSelectfilterLayer::creatDailog());
        std::vector<std::string> keys;
        dialog->callback = [&](std::string k) { keys.push_back(k); };
        show(dialog);
        button(dialog, "Button_hat")->setTag(tag);
        ASSERT_TRUE(tap(button(dialog, "Button_hat")));
        EXPECT_EQ(keys, std::vector<std::string>{""}) << tag;
        EXPECT_FALSE(shown(dialog));
    }
    // With no callback set, a choice must simply close the dialog.
    auto* silent = kept(DailogSelectfilterLayer::creatDailog());
    show(silent);
    ASSERT_TRUE(tap(button(silent, "Button_db")));
    EXPECT_FALSE(shown(silent));
}

TEST_F(SocialDialogs, AStoredGuestIsUpdatedNotStoredTwiceAndItsDeleteReportsWhatHappened)
{
    OnlineUserProfile gus;
    gus.setUserID(42);
    gus.setNickName("Gus");
    gus.setLang("JP");
    gus.setPPD(20.5f);
    std::vector<bool> reports;
    // gus is captured by reference, so each call stores the profile as it stands at that moment.
    // This lets the second call send the changed name and average under the same user id.
    auto store = [&]
    {
        auto* dialog = kept(DailogLocalAddGuestLayer::creatDailog(&gus));
        dialog->callback = [&](bool ok) { reports.push_back(ok); };
        show(dialog);
        auto* add = dynamic_cast<ui::Button*>(button(dialog, "Button_add"));
        EXPECT_EQ(add->getTitleText(), "Add Guest");
        EXPECT_TRUE(tap(add));
        EXPECT_FALSE(shown(dialog));
    };
    store();
    gus.setNickName("Gus2");
    gus.setPPD(30.0f);
    store();
    EXPECT_EQ(reports, (std::vector<bool>{true, true}));
    // One row for user id 42 with the new values proves an update; a second insert would have
    // given two rows. This fixture's rows() joins the columns of a row with "|".
    EXPECT_EQ(rows("SELECT UserId, Name, Lang, PPD FROM GameData WHERE UserId=42"),
              std::vector<std::string>{"42|Gus2|JP|30.0"});

    auto remove = [&]
    {
        auto* dialog = kept(DailogLocalFriendInfoLayer::creatDailog(&gus));
        dialog->callback = [&](bool ok) { reports.push_back(ok); };
        show(dialog);
        EXPECT_EQ(textIn(dialog, "Text_ppd"), "30.00");
        EXPECT_TRUE(tap(button(dialog, "Button_delete")));
        EXPECT_FALSE(shown(dialog));
    };
    // reports is shared with the storing part above, so its two entries are dropped before the
    // deletes are counted.
    reports.clear();
    remove();
    EXPECT_TRUE(rows("SELECT ID FROM GameData WHERE UserId=42").empty());
    remove(); // already gone: done all the same
    // The guest is put back directly, so that the next delete has a row to work on. A delete
    // without a row counts as done and would never reach the trigger.
    SqlUtil::insertGuest(42, "Gus", "", "JP", 0, 0, 0, 0);
    // The trigger makes SQLite refuse each delete from GameData with an error. The dialog then has
    // to report false, and it still closes.
    darts_test::runOnFile(databaseFile(),
                          "CREATE TRIGGER keep BEFORE DELETE ON GameData BEGIN SELECT RAISE(FAIL, 'kept'); END");
    remove();
    EXPECT_EQ(reports, (std::vector<bool>{true, true, false}));
    // The row is still there, which matches the reported failure.
    EXPECT_EQ(rows("SELECT Name FROM GameData WHERE UserId=42"), std::vector<std::string>{"Gus"});
}

} // namespace
