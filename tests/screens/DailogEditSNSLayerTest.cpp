// The social-id dialog against the stand-in game server: the title and request of each id type, the
// answers it reports, and the ways it closes.
#include "online/social/DailogEditSNSLayer.h"

#include "layouts/DailogEditSNSLayerLayout.h"
#include "support/OnlineSessionFixture.h"
#include "support/WireFrames.h"
#include "ui/EditBox.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>
using wire::ErrorCode;

using wire::ActionId;
namespace frames = darts_test::frames;

using namespace engine;
namespace L = layouts::DailogEditSNSLayer;

namespace
{

struct Report
{
    int type;
    bool success;
    std::string id;
    bool operator==(const Report&) const = default;
};

void PrintTo(const Report& r, std::ostream* out)
{
    *out << "(" << r.type << ", " << r.success << ", " << r.id << ")";
}

class DailogEditSNSLayerTest : public darts_test::OnlineSessionTest
{
protected:
    void SetUp() override
    {
        OnlineSessionTest::SetUp();
        account("ann@x pw Ann A1");
        login("ann@x", "pw");
    }
    // Opens the dialog on the running scene, reporting into `reports`, and lets it pop in.
    DailogEditSNSLayer* open(int type, const std::string& value, bool listen = true)
    {
        DailogEditSNSLayer* dialog = DailogEditSNSLayer::creatDailog(type, value);
        EXPECT_NE(dialog, nullptr);
        if (!dialog)
            return nullptr;
        sounds();
        show(dialog);
        EXPECT_EQ(sounds(), std::vector<std::string>{"audio/btn.mp3"});
        if (listen)
            dialog->callback = [this](int t, bool ok, std::string id) { reports.push_back({t, ok, id}); };
        step(0.3);
        return dialog;
    }
    static Node* part(DailogEditSNSLayer* dialog, const char* path) { return layoutPart(dialog, L::kRoot, path); }
    static ui::EditBox* box(DailogEditSNSLayer* dialog)
    {
        return dynamic_cast<ui::EditBox*>(part(dialog, L::kEditText));
    }
    bool isOpen() const { return scene()->getChildByName("DailogEditSNSLayer") != nullptr; }

    std::vector<Report> reports;
};

TEST_F(DailogEditSNSLayerTest, EachTypeShowsItsTitleAndSendsItsMember)
{
    struct Case
    {
        int type;
        const char* title;
        const char* frame;
    };
    for (const Case& c :
         {Case{0, "Facebook", "ActionId=1010&Fb=x@y 1%"}, Case{1, "Line", "ActionId=1010&Line=x@y 1%"},
          Case{2, "Instagram", "ActionId=1010&Ig=x@y 1%"}, Case{3, "Whatsapp", "ActionId=1010&Whats=x@y 1%"},
          // A type the server knows no member for sends none and reports its own type.
          Case{7, "Facebook", "ActionId=1010"}})
    {
        SCOPED_TRACE(c.title + std::string(" ") + std::to_string(c.type));
        reports.clear();
        DailogEditSNSLayer* dialog = open(c.type, "abc");
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(textOf(part(dialog, L::kTextTitle), L::kTextTitle), c.title);
        ASSERT_NE(box(dialog), nullptr);
        EXPECT_EQ(box(dialog)->getText(), "abc");
        EXPECT_EQ(box(dialog)->getInputMode(), ui::EditBox::InputMode::EMAIL_ADDRESS);
        EXPECT_FLOAT_EQ(part(dialog, L::kDailog)->getScale(), 1.0f);
        box(dialog)->setText("x@y 1%");
        ASSERT_TRUE(tap(part(dialog, L::kButtonOk)));
        EXPECT_EQ(sent(), std::vector<std::string>{c.frame});
        EXPECT_TRUE(isOpen()) << "the dialog waits for the answer";
        ASSERT_TRUE(awaitAnswer(ActionId::EditSNS));
        frames(1);
        EXPECT_FALSE(isOpen());
        // The stand-in takes an id only when the request names one.
        EXPECT_EQ(reports, (std::vector<Report>{{c.type, c.type <= 3, "x@y 1%"}}));
    }
}

// Guards against sending a typed id the request cannot carry: "&" would start a pair of its own.
TEST_F(DailogEditSNSLayerTest, AnIdHoldingAnAmpersandIsRefusedWhereItIsTyped)
{
    DailogEditSNSLayer* dialog = open(0, "abc");
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(box(dialog), nullptr);
    box(dialog)->setText("x&Line=y");
    ASSERT_TRUE(tap(part(dialog, L::kButtonOk)));
    EXPECT_TRUE(sent().empty());
    EXPECT_TRUE(isOpen());
    Node* shown = scene()->getChildByName("AlertDailog");
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(textOf(layoutPart(shown, "Layer", "dailog/Text"), "dailog/Text"), "The text cannot contain \"&\".");
    EXPECT_TRUE(reports.empty());
}

TEST_F(DailogEditSNSLayerTest, AnAnswerReportsItsSuccessAndClosesTheDialog)
{
    struct Case
    {
        const char* name;
        std::string answer;
        bool success;
    };
    for (const Case& c :
         {Case{"success true", frames::answerTemplate(ActionId::EditSNS, ErrorCode::Success, R"("success":true)"),
               true},
          Case{"success false", frames::answerTemplate(ActionId::EditSNS, ErrorCode::Success, R"("success":false)"),
               false},
          Case{"no success", frames::answerTemplate(ActionId::EditSNS), false},
          Case{"success not a bool", frames::answerTemplate(ActionId::EditSNS, ErrorCode::Success, R"("success":1)"),
               false}})
    {
        SCOPED_TRACE(c.name);
        reports.clear();
        ASSERT_EQ(game_->control(std::string("next 1010 raw ") + c.answer), "ok");
        DailogEditSNSLayer* dialog = open(2, "abc");
        ASSERT_NE(dialog, nullptr);
        box(dialog)->setText("");
        ASSERT_TRUE(tap(part(dialog, L::kButtonOk)));
        EXPECT_EQ(sent(), std::vector<std::string>{"ActionId=1010&Ig="});
        ASSERT_TRUE(awaitAnswer(ActionId::EditSNS));
        frames(1);
        EXPECT_EQ(reports, (std::vector<Report>{{2, c.success, ""}}));
        EXPECT_FALSE(isOpen());
    }

    // Without a result function the answer only closes the dialog.
    DailogEditSNSLayer* dialog = open(1, "", false);
    ASSERT_TRUE(tap(part(dialog, L::kButtonOk)));
    ASSERT_TRUE(awaitAnswer(ActionId::EditSNS));
    frames(1);
    EXPECT_FALSE(isOpen());
}

// The client passes on no refused answer: without a way out the user would be held by the dialog.
TEST_F(DailogEditSNSLayerTest, ARefusedAnswerLeavesTheDialogOpenAndCancelLeavesWithoutAReport)
{
    ASSERT_EQ(game_->control("next 1010 error 10000"), "ok");
    DailogEditSNSLayer* dialog = open(0, "old");
    ASSERT_TRUE(tap(part(dialog, L::kButtonOk)));
    ASSERT_TRUE(awaitAnswer(ActionId::EditSNS));
    frames(1);
    EXPECT_TRUE(isOpen());
    EXPECT_TRUE(reports.empty());

    // OK again sends anew; the first answer to come reports and closes.
    box(dialog)->setText("new");
    ASSERT_TRUE(tap(part(dialog, L::kButtonOk)));
    EXPECT_EQ(sent(), (std::vector<std::string>{"ActionId=1010&Fb=old", "ActionId=1010&Fb=new"}));
    ASSERT_TRUE(awaitAnswer(ActionId::EditSNS));
    frames(1);
    EXPECT_EQ(reports, (std::vector<Report>{{0, true, "new"}}));
    EXPECT_FALSE(isOpen());

    // Cancel, even with an answer on its way: no report, and the late answer reaches nobody.
    reports.clear();
    dialog = open(3, "w");
    ASSERT_TRUE(tap(part(dialog, L::kButtonOk)));
    ASSERT_TRUE(tap(part(dialog, L::kButtonCancel)));
    frames(1);
    EXPECT_FALSE(isOpen());
    ASSERT_TRUE(awaitAnswer(ActionId::EditSNS));
    frames(1);
    EXPECT_TRUE(reports.empty());
}

} // namespace
