// The online my page and its three tabs against the stand-in server: tab switches and the requests they
// send, the statistics from the own entries only, friend places around the own row and both sorts, the
// ranking's stable order, filters and own panel, the search-and-add flow, and results that arrive after
// their tab has gone.
#include "online/social/OnlineFriendInfoLayer.h"
#include "online/social/OnlineMasterInfoLayer.h"
#include "online/social/OnlineMyPageScene.h"
#include "online/social/OnlineRankingInfoLayer.h"

#include "layouts/NewMyPageSceneLayout.h"
#include "layouts/OnlineMyPageFriendLayerLayout.h"
#include "layouts/OnlineMyPageRankingLayerLayout.h"
#include "layouts/OnlineMyPageStatsLayerLayout.h"
#include "online/client/NetSprite.h"
#include "online/client/OnlineUserProfile.h"
#include "online/social/DailogAddFriendLayer.h"
#include "online/social/DailogFriendInfoLayer.h"
#include "online/social/DailogSearchVexloIDLayer.h"
#include "online/social/DailogSelectfilterLayer.h"
#include "screens/SocialFixture.h"
#include "shell/MainScene.h"
#include "ui/Button.h"
#include "ui/EditBox.h"
#include "ui/ImageView.h"
#include "ui/ListView.h"
#include "ui/TableView.h"
#include "ui/TableViewCell.h"
#include "wire/Vocabulary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using wire::ActionId;

using namespace engine;
using darts_test::SocialTest;
namespace Page = layouts::NewMyPageScene;
namespace Stats = layouts::OnlineMyPageStatsLayer;
namespace Friends = layouts::OnlineMyPageFriendLayer;
namespace Ranking = layouts::OnlineMyPageRankingLayer;

namespace
{

// The answers are held in the event queue until a test awaits them, so a test can look at a tab
// both before and after its answer. A switch of tabs builds a new view: pointers taken from the
// old one, its layout root included, must be fetched again through view() after tapTab().
class SocialTabs : public SocialTest
{
protected:
    // The my page of a logged-in Ann, its first request answered.
    void openPage(const std::string& ann = "ann@x pw Ann A1 Lang=TW PPD=25.5 MPD=2.25 PPR=70 MPR=1.75 Total=7")
    {
        // The user must exist on the server before the login. Being the first account made, Ann
        // gets id 1, which the tests rely on when they write "friend 1 ..." or put an entry with
        // UserID 1 into a raw answer.
        account(ann);
        login("ann@x");
        director()->replaceScene(OnlineMyPageScene::createScene());
        frames(2);
        // Throws away the sounds of the page's opening, so that the next sounds() in a test holds
        // just what the test itself caused.
        sounds();
        page = running<OnlineMyPageScene>();
        // A gtest ASSERT returns without a value, so this helper has to stay void and hands the
        // scene over through the field instead of returning it.
        ASSERT_NE(page, nullptr);
    }
    Node* pageNode(const std::string& path) { return ui::findNode<Node>(page->getLayoutRoot(), path); }
    // Null when the page shows another kind of tab, so a test can use it to ask which tab is up as
    // well as to reach it.
    template <class T>
    T* view()
    {
        return dynamic_cast<T*>(page->getView());
    }
    // Switches to a tab by its button and lets it appear.
    void tapTab(const char* path)
    {
        // On return the tab is built and its request is sent, but the answer still waits in the
        // held queue. A test that needs the filled tab must await the tab's action next.
        ASSERT_TRUE(tap(pageNode(path)));
        step(0.6);
    }
    // The strip's cards in sight, by index: "place name value".
    static std::vector<std::string> cards(OnlineRankingInfoLayer* tab)
    {
        // Reads the texts from the cells themselves, not from the ranking's data. The own entry is
        // listed too, although its cell has no width and draws nothing, so the places in the
        // result run on without a gap.
        std::vector<std::string> out;
        auto* table = dynamic_cast<ui::TableView*>(ui::findNode<Node>(tab->getLayoutRoot(), Ranking::kPanelView)
                                                       ->getChildByName(OnlineRankingInfoLayer::kTableName));
        if (!table)
            return out;
        for (ssize_t i = 0; i < static_cast<ssize_t>(tab->getShownList().size()); ++i)
        {
            ui::TableViewCell* cell = table->cellAtIndex(i);
            // An index for which the table has no cell is passed over, so the result can be
            // shorter than the shown list.
            if (!cell)
                continue;
            Node* card = cell->getChildByName("Panel");
            out.push_back(textAt(card, "Panel_top/Text_top") + " " + textAt(card, "Panel_info/Text_name") + " " +
                          textAt(card, "Panel_info/Text_level"));
        }
        return out;
    }
    // The friend rows: "place name", or "own" for a collapsed row.
    static std::vector<std::string> rows(OnlineFriendInfoLayer* tab)
    {
        // A row counts as "own" by its size of 0 by 0, not by its user. Its place can't be read
        // here, but it is still counted: in "01 Al", "own", "03 Bob" the own row took place 02.
        std::vector<std::string> out;
        auto* list = ui::findNode<ui::ListView>(tab->getLayoutRoot(), Friends::kListView);
        for (ui::Widget* row : list->getItems())
            out.push_back(row->getContentSize().width == 0 && row->getContentSize().height == 0
                              ? "own"
                              : textAt(row, "Panel_top/Text_top") + " " + textAt(row, "Panel_info/Text_name"));
        return out;
    }
    std::string ownPlace(Node* root, const char* path) { return textAt(root, path); }

    // Not owned: the director holds the scene. A test that replaces the scene must set it again
    // before it uses pageNode() or view().
    OnlineMyPageScene* page = nullptr;
};

// The page opens on the statistics, so the round starts with the friends, goes on to the ranking
// and comes back. That makes each tap a real switch, since the button of the tab in sight is
// disabled.
TEST_F(SocialTabs, EachSwitchRebuildsTheOneViewAndSendsItsRequest)
{
    openPage();
    ASSERT_NE(view<OnlineMasterInfoLayer>(), nullptr);
    std::vector<std::string> frames = sent();
    // login() has emptied the traffic, so this one request comes from the opening of the page.
    ASSERT_EQ(countWith(frames, "ActionId=1013"), 1);
    // The list of ids may be sent with its brackets percent-encoded or plain. The sum of 1 accepts
    // either form, but not both and not neither.
    EXPECT_EQ(countWith(frames, "userIds=%5B1%5D") + countWith(frames, "userIds=[1]"), 1) << frames[0];

    struct Case
    {
        const char* button;
        const char* label;
        const char* action;
    };
    const std::vector<Case> cases{
        {Page::kButtonGroup, Page::kTextGroup, "ActionId=1007"},
        {Page::kButtonRanking, Page::kTextRanking, "ActionId=1006"},
        {Page::kButtonStats, Page::kTextStats, "ActionId=1013"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.button);
        tapTab(c.button);
        EXPECT_EQ(countWith(sent(), c.action), 1);
        Node* panel = pageNode(Page::kPanelView);
        // Each child with the view's name adds 1. A switch that put in the new view without taking
        // out the old one would give 2.
        int views = 0;
        for (Node* child : panel->getChildren())
            views += child->getName() == OnlineMyPageScene::kViewName;
        EXPECT_EQ(views, 1);
        // The tapped button is the disabled one of the three, and its label is the tall one, 143
        // against 100. Checking all three also shows that the tab left behind was reset.
        for (const char* b : {Page::kButtonStats, Page::kButtonGroup, Page::kButtonRanking})
            EXPECT_EQ(dynamic_cast<ui::Button*>(pageNode(b))->isEnabled(), std::string(b) != c.button) << b;
        for (const char* l : {Page::kTextStats, Page::kTextGroup, Page::kTextRanking})
            EXPECT_EQ(pageNode(l)->getContentSize().height, std::string(l) == c.label ? 143 : 100) << l;
        EXPECT_EQ(sounds(), std::vector<std::string>{"audio/selectmodedemo.mp3"});
        // Drops the log lines left over and lets this tab's answer in while the tab still stands,
        // so that the next round starts with no request of this one to count.
        OnlineCenter::takeTraffic();
        settle();
    }
    EXPECT_NE(view<OnlineMasterInfoLayer>(), nullptr);
}

// The page's handler goes by the button's tag: the ranking button, given the home tag, leads to
// the main menu with the back sound instead of switching tabs. The real back button plays another
// sound on its way to the same place.
TEST_F(SocialTabs, BackAndAButtonOfTagTwoGoHomeWithTheirSounds)
{
    openPage();
    pageNode(Page::kButtonRanking)->setTag(Page::kTagHome);
    ASSERT_TRUE(tap(pageNode(Page::kButtonRanking)));
    EXPECT_EQ(sounds(), std::vector<std::string>{"audio/back_listdemo.mp3"});
    // The sound is there as soon as the tap is done, while the main menu needs this time to take
    // over.
    step(0.5);
    EXPECT_NE(running<MainScene>(), nullptr);

    director()->replaceScene(OnlineMyPageScene::createScene());
    frames(2);
    // The first page went with the change to the main menu, so the field must point to the new
    // scene before pageNode() is used again.
    page = running<OnlineMyPageScene>();
    sounds();
    ASSERT_TRUE(tap(pageNode(Page::kButtonBack)));
    EXPECT_EQ(sounds(), std::vector<std::string>{"audio/decision4demo.mp3"});
    step(0.5);
    EXPECT_NE(running<MainScene>(), nullptr);
}

TEST_F(SocialTabs, TheStatisticsComeFromTheOwnEntriesOnlyAndMissingMembersKeepTheirValues)
{
    openPage();
    ASSERT_TRUE(await(ActionId::GetUserData));
    auto* stats = view<OnlineMasterInfoLayer>();
    Node* root = stats->getLayoutRoot();
    EXPECT_EQ(textAt(root, Stats::kPlayerName), "Ann");
    EXPECT_EQ(textAt(root, Stats::kPlayerVexloId), "A1");
    EXPECT_EQ(textAt(root, Stats::kTextPpd), "25.50");
    // The label names differ from the wire names: kText100mpr shows MPD and kText80mpr shows MPR,
    // each with two decimals, so 2.25 and 1.75 land here and not the other way round.
    EXPECT_EQ(textAt(root, Stats::kText100mpr), "2.25");
    EXPECT_EQ(textAt(root, Stats::kTextPpr), "70.00");
    EXPECT_EQ(textAt(root, Stats::kText80mpr), "1.75");

    // Another user's entry is skipped; the own id twice applies both, the second without PPR and with no
    // picture; an entry without an integer id is skipped.
    control(R"(next 1013 raw {"MsgId":{msgid},"ActionId":1013,"ErrorCode":0,"result":[)"
            R"({"UserId":2,"NickName":"Bob","PPD":99,"PPR":99,"MPD":9,"MPR":9,"Total":1},)"
            R"({"UserId":1,"NickName":"Ann1","HeadIcon":"a.jpg","PPD":12.345,"PPR":50,"MPD":0,"MPR":3,"Total":9},)"
            R"({"UserId":"1","NickName":"Wrong"},)"
            R"({"UserId":1,"NickName":"Ann2","HeadIcon":null,"PPD":100,"PPR":"x","MPD":0,"MPR":3}]})");
    // The statistics button is disabled while its tab is up, so the way to a second request leads
    // through another tab. The prepared answer waits on the server for that next 1013.
    tapTab(Page::kButtonGroup);
    tapTab(Page::kButtonStats);
    ASSERT_TRUE(await(ActionId::GetUserData));
    // The switch back built a new view, so the earlier root must not be used any more.
    root = view<OnlineMasterInfoLayer>()->getLayoutRoot();
    // The entries for id 1 are applied in order. The first sets Ann1, PPD 12.345, PPR 50 and Total
    // 9; the second sets Ann2 and PPD 100. Its PPR is the text "x", no number, so 50 stays. Bob's
    // 99 and the name "Wrong" under the text id "1" leave no trace.
    EXPECT_EQ(textAt(root, Stats::kPlayerName), "Ann2");
    EXPECT_EQ(textAt(root, Stats::kTextPpd), "100.00");
    EXPECT_EQ(textAt(root, Stats::kTextPpr), "50.00");
    EXPECT_EQ(textAt(root, Stats::kText100mpr), "0.00");
    OnlineUserProfile* own = OnlineCenter::getInstance()->getUserProfile();
    // The second entry has no Total, so the 9 of the first stays. Its HeadIcon is there but null,
    // and that empties the "a.jpg" set before: a missing member and a null one are not the same.
    EXPECT_EQ(own->getTotal(), 9);
    EXPECT_EQ(own->getHeadIcon(), "");
    EXPECT_FLOAT_EQ(own->getPPR(), 50.0f);
    // The badge goes by PPD and MPD: MPD 0 leaves the PPD class alone, whatever MPR says.
    auto* badge = ui::findNode<ui::ImageView>(root, Stats::kImageClass);
    // rfind with position 0 tries the very start of the text alone, so this asks whether the path
    // begins with the folder. Which badge it is stays open here.
    EXPECT_EQ(badge->getDescriptionTexture().rfind("Res/online/MyClass/", 0), 0u);
    auto* picture = dynamic_cast<NetSprite*>(ui::findNode<Node>(root, "Layout/Panel_player/image_def/image_icon"));
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(picture->isShowingDefault());
}

// The account is made without any figures. The labels must still be filled with numbers, and the
// badge must fall to the lowest picture instead of staying empty.
TEST_F(SocialTabs, AUserWithoutStatisticsShowsZerosAndTheFirstClass)
{
    openPage("ann@x pw Ann A1");
    ASSERT_TRUE(await(ActionId::GetUserData));
    Node* root = view<OnlineMasterInfoLayer>()->getLayoutRoot();
    for (const char* path : {Stats::kTextPpd, Stats::kText100mpr, Stats::kTextPpr, Stats::kText80mpr})
        EXPECT_EQ(textAt(root, path), "0.00") << path;
    EXPECT_EQ(ui::findNode<ui::ImageView>(root, Stats::kImageClass)->getDescriptionTexture(),
              "Res/online/MyClass/01.png");
}

TEST_F(SocialTabs, FriendPlacesCountTheOwnRowAndBothSortsAreStableAndDescending)
{
    // Ann's class is the second highest; the names are of 3, 2, 3 and 6 bytes.
    openPage("ann@x pw Ann A1 PPD=30");
    // The friendships are made by user id, so the ids are kept. Bob and Bea share a PPD of 20 to
    // give the class sort a tie.
    int bob = account("bob@x pw Bob B2 PPD=20");
    int al = account("al@x pw Al C3 PPD=40");
    int bea = account("bea@x pw Bea D4 PPD=20");
    int zh = account("zh@x pw %E5%B0%8F%E6%98%8E E5 PPD=5");
    // The order of these lines is the order in which the list first shows the friends. They must
    // be sent before the tab is opened, since its request is what fetches them.
    for (int id : {bob, al, bea, zh})
        control("friend 1 " + std::to_string(id));
    tapTab(Page::kButtonGroup);
    ASSERT_TRUE(await(ActionId::GetFriends));
    auto* tab = view<OnlineFriendInfoLayer>();
    Node* root = tab->getLayoutRoot();
    // Before any sort the own row comes after the friends, so four friends put Ann at 05. The
    // panel shows that place, as the collapsed row can't.
    EXPECT_EQ(rows(tab), (std::vector<std::string>{"01 Bob", "02 Al", "03 Bea", "04 \xE5\xB0\x8F\xE6\x98\x8E", "own"}));
    EXPECT_TRUE(ui::findNode<Node>(root, Friends::kPanelPlayer)->isVisible());
    EXPECT_EQ(textAt(root, Friends::kPlayerTop), "05");
    EXPECT_EQ(textAt(root, Friends::kPlayerName), "Ann");

    // By class the order is Al 40, Ann 30, Bob 20, Bea 20 and the last friend 5. Bob stays before
    // Bea as in the list before. Ann's hidden row uses up 02, so the visible places jump from 01
    // to 03.
    ASSERT_TRUE(tap(ui::findNode<Node>(root, Friends::kButtonRating)));
    EXPECT_EQ(rows(tab), (std::vector<std::string>{"01 Al", "own", "03 Bob", "04 Bea", "05 \xE5\xB0\x8F\xE6\x98\x8E"}));
    EXPECT_EQ(textAt(root, Friends::kPlayerTop), "02");
    EXPECT_FALSE(ui::findNode<ui::Button>(root, Friends::kButtonRating)->isEnabled());

    // The name sort goes by length in bytes, longest first: 6, then Ann, Bob and Bea with 3, then
    // Al with 2. Ann comes before Bob because the sort starts from the class order; from the
    // server's order she would come after Bea.
    ASSERT_TRUE(tap(ui::findNode<Node>(root, Friends::kButtonName)));
    // Equal lengths keep the order the class sort left.
    EXPECT_EQ(rows(tab), (std::vector<std::string>{"01 \xE5\xB0\x8F\xE6\x98\x8E", "own", "03 Bob", "04 Bea", "05 Al"}));
    EXPECT_EQ(textAt(root, Friends::kPlayerTop), "02");
    EXPECT_TRUE(ui::findNode<ui::Button>(root, Friends::kButtonRating)->isEnabled());
    EXPECT_FALSE(ui::findNode<ui::Button>(root, Friends::kButtonName)->isEnabled());
}

// The answer names Ann as her own friend, and the tab adds the own row at the end as well. Both
// rows have her id and both collapse, at places 01 and 03; the panel keeps the later one.
TEST_F(SocialTabs, TheOwnUserListedAsAFriendIsCollapsedTwiceAndShowsTheLaterPlace)
{
    openPage();
    control(R"(next 1007 raw {"MsgId":{msgid},"ActionId":1007,"ErrorCode":0,"result":[)"
            R"({"UserID":1,"NickName":"Ann"},{"UserID":5,"NickName":"Eve","Lang":null}]})");
    tapTab(Page::kButtonGroup);
    ASSERT_TRUE(await(ActionId::GetFriends));
    auto* tab = view<OnlineFriendInfoLayer>();
    EXPECT_EQ(rows(tab), (std::vector<std::string>{"own", "02 Eve", "own"}));
    EXPECT_EQ(textAt(tab->getLayoutRoot(), Friends::kPlayerTop), "03");
    auto* list = ui::findNode<ui::ListView>(tab->getLayoutRoot(), Friends::kListView);
    auto* flag = ui::findNode<ui::ImageView>(list->getItems()[1], "Panel_info/Image_local");
    // A null "Lang" gives the picture for no country here. The ranking treats a null "lang"
    // differently and counts it as TW.
    EXPECT_EQ(flag->getDescriptionTexture(), "Res/online/country/nocountry.png");
}

// Guards the own row's unfilled layout (a frame, the default picture, a flag, a badge) that was painted over
// the last friend's row: the own row takes no room and draws nothing, the friends' rows are drawn.
TEST_F(SocialTabs, TheOwnFriendRowDrawsNothingOverTheLastFriend)
{
    openPage();
    int bob = account("bob@x pw Bob B2 PPD=20");
    int cy = account("cy@x pw Cy C3 PPD=10");
    for (int id : {bob, cy})
        control("friend 1 " + std::to_string(id));
    tapTab(Page::kButtonGroup);
    ASSERT_TRUE(await(ActionId::GetFriends));
    auto* tab = view<OnlineFriendInfoLayer>();
    ASSERT_EQ(rows(tab), (std::vector<std::string>{"01 Bob", "02 Cy", "own"}));
    auto* list = ui::findNode<ui::ListView>(tab->getLayoutRoot(), Friends::kListView);
    // These are the rows in their first order. After the sort the rows are read from the list
    // again, because an index then stands for another row.
    const std::vector<ui::Widget*> items = list->getItems();
    EXPECT_TRUE(items[0]->isVisibleOnScreen());
    EXPECT_TRUE(items[1]->isVisibleOnScreen());
    EXPECT_FALSE(items[2]->isVisibleOnScreen());
    // Sorted, the own row sits between friends and still draws nothing.
    ASSERT_TRUE(tap(ui::findNode<Node>(tab->getLayoutRoot(), Friends::kButtonRating)));
    // Ann's PPD of 25.5 is above Bob's 20 and Cy's 10, so the own row is now first and the friends
    // start at 02.
    ASSERT_EQ(rows(tab), (std::vector<std::string>{"own", "02 Bob", "03 Cy"}));
    EXPECT_FALSE(list->getItems()[0]->isVisibleOnScreen());
    EXPECT_TRUE(list->getItems()[1]->isVisibleOnScreen());
    // The own user has to stay in sight somewhere: the panel is drawn although the row is not.
    EXPECT_TRUE(ui::findNode<Node>(tab->getLayoutRoot(), Friends::kPanelPlayer)->isVisibleOnScreen());
}

// Follows the whole chain: the search dialog sends the id, its answer opens the add dialog, and
// the answer to the adding closes that one and makes the tab ask for its friends again.
TEST_F(SocialTabs, AUserFoundByPublicIdIsAddedAndTheListFetchedAgain)
{
    openPage();
    account("bob@x pw Bob B2 PPD=20");
    tapTab(Page::kButtonGroup);
    ASSERT_TRUE(await(ActionId::GetFriends));
    auto* tab = view<OnlineFriendInfoLayer>();
    ASSERT_TRUE(tap(ui::findNode<Node>(tab->getLayoutRoot(), Friends::kButtonSerach)));
    auto* search = running<DailogSearchVexloIDLayer>();
    ASSERT_NE(search, nullptr);
    // Gives the dialog time to come in before its field and button are used.
    step(0.3);
    dynamic_cast<ui::EditBox*>(search->getPanel()->getChildByName("TextField_input"))->setText("B2");
    ASSERT_TRUE(tap(ui::findNode<Node>(search->getPanel(), "Button_serach")));
    ASSERT_TRUE(await(ActionId::SearchVexloId));
    auto* add = running<DailogAddFriendLayer>();
    ASSERT_NE(add, nullptr);
    step(0.3);
    EXPECT_EQ(textAt(add->getPanel(), "Text_name"), "Bob");
    // Takes away the requests so far, the tab's own first 1007 among them, so that the count below
    // is of the new fetch alone.
    OnlineCenter::takeTraffic();
    ASSERT_TRUE(tap(ui::findNode<Node>(add->getPanel(), "Button_add")));
    ASSERT_TRUE(await(ActionId::AddFriend));
    EXPECT_EQ(running<DailogAddFriendLayer>(), nullptr);
    // The new request goes out while the answer to the adding is being delivered, so it can be
    // counted before its own answer is awaited.
    EXPECT_EQ(countWith(sent(), "ActionId=1007"), 1);
    ASSERT_TRUE(await(ActionId::GetFriends));
    // The same tab object is still there: adding a friend refills its list and does not rebuild
    // the tab.
    EXPECT_EQ(rows(tab), (std::vector<std::string>{"01 Bob", "own"}));

    // Nobody by that id: the online-look message.
    ASSERT_TRUE(tap(ui::findNode<Node>(tab->getLayoutRoot(), Friends::kButtonSerach)));
    search = running<DailogSearchVexloIDLayer>();
    step(0.3);
    dynamic_cast<ui::EditBox*>(search->getPanel()->getChildByName("TextField_input"))->setText("nobody");
    ASSERT_TRUE(tap(ui::findNode<Node>(search->getPanel(), "Button_serach")));
    // await() goes by the action in the answer. Here whatever message comes next is taken, so the
    // test doesn't depend on what an answer without a result carries there.
    ASSERT_TRUE(awaitAnswer());
    Node* box = scene()->getChildByName("AlertDailog");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(textOf(findBelow<ui::Text>(box), "message"), "查無結果");
}

// Two dialogs outlive the tabs that opened them, the friend detail and the filter dialog. Each is
// then used, and its result must close the dialog without reaching the tab that is no longer
// there.
TEST_F(SocialTabs, ADialogResultAfterItsTabHasGoneDoesNothing)
{
    openPage();
    int bob = account("bob@x pw Bob B2");
    control("friend 1 " + std::to_string(bob));
    tapTab(Page::kButtonGroup);
    ASSERT_TRUE(await(ActionId::GetFriends));
    auto* tab = view<OnlineFriendInfoLayer>();
    auto* list = ui::findNode<ui::ListView>(tab->getLayoutRoot(), Friends::kListView);
    ASSERT_TRUE(tap(list->getItems()[0]));
    auto* detail = running<DailogFriendInfoLayer>();
    ASSERT_NE(detail, nullptr);
    step(0.3);
    // The ranking tab's filter dialog, open when its tab goes too. The dialogs cover the tab bar: the
    // switches go to its handler.
    auto switchTo = [&](const char* button)
    {
        // Calls the page's handler as the end of a touch would, since a real tap would land on the
        // dialog above the button.
        page->BtnCallBack(pageNode(button), ui::Widget::TouchEventType::ENDED);
        step(0.6);
    };
    switchTo(Page::kButtonRanking);
    ASSERT_TRUE(await(ActionId::SearchFilter));
    view<OnlineRankingInfoLayer>()->BtnCallBack(
        ui::findNode<Node>(view<OnlineRankingInfoLayer>()->getLayoutRoot(), Ranking::kButtonSelectType),
        ui::Widget::TouchEventType::ENDED);
    auto* filter = running<DailogSelectfilterLayer>();
    ASSERT_NE(filter, nullptr);
    step(0.3);
    switchTo(Page::kButtonStats);
    ASSERT_TRUE(await(ActionId::GetUserData));
    // From here on the traffic holds what the two dialogs cause, without the requests of the tab
    // switches.
    OnlineCenter::takeTraffic();

    // The filter dialog lies over the detail dialog.
    detail->BtnCallback(ui::findNode<Node>(detail->getPanel(), "Button_delete"), ui::Widget::TouchEventType::ENDED);
    // Deleting a friend is answered under the same action as adding one, so this awaits AddFriend.
    ASSERT_TRUE(await(ActionId::AddFriend));
    EXPECT_EQ(running<DailogFriendInfoLayer>(), nullptr);
    // With the detail dialog closed and the filter dialog on top, a real tap reaches its button
    // again.
    ASSERT_TRUE(tap(ui::findNode<Node>(filter->getPanel(), "Button_t80")));
    EXPECT_EQ(running<DailogSelectfilterLayer>(), nullptr);
    std::vector<std::string> frames = sent();
    // The deletion itself still goes to the server. A living friends tab would have fetched its
    // list with 1007 and a living ranking tab would have asked with 1006; no such request shows
    // that both results were dropped.
    EXPECT_EQ(countWith(frames, "ActionId=1009"), 1);
    EXPECT_EQ(countWith(frames, "ActionId=1007"), 0);
    EXPECT_EQ(countWith(frames, "ActionId=1006"), 0);
}

TEST_F(SocialTabs, TheRankingSortIsStableAndTheOwnEntryShowsOnlyInItsPanel)
{
    openPage();
    control(R"(next 1006 raw {"MsgId":{msgid},"ActionId":1006,"ErrorCode":0,"filter":"Ton80","result":[)"
            R"({"UserID":11,"nickName":"A","value":3,"lang":"TW","HeadIcon":"a.jpg"},)"
            R"({"UserID":12,"nickName":"B","value":5,"lang":null,"HeadIcon":null},)"
            R"({"UserID":1,"nickName":"Ann","value":4,"lang":"TW","HeadIcon":"ann.jpg"},)"
            R"({"UserID":13,"nickName":"C","value":5,"lang":"JP","HeadIcon":"c.jpg"},)"
            R"(7,{"UserID":14,"nickName":"D","value":12,"lang":"US"}]})");
    tapTab(Page::kButtonRanking);
    ASSERT_TRUE(await(ActionId::SearchFilter));
    auto* tab = view<OnlineRankingInfoLayer>();
    Node* root = tab->getLayoutRoot();
    EXPECT_EQ(textAt(root, Ranking::kTextSelectType), "Ton 80");
    // Own country first: a null "lang" counts as TW.
    EXPECT_EQ(cards(tab), (std::vector<std::string>{"01 B 5.00", "02 Ann 4.00", "03 A 3.00"}));
    // The list has B with 5, Ann with 4 and A with 3. C from JP and D from US are left out by
    // country, and the bare 7 in the result is skipped because it is no entry.
    auto* table =
        dynamic_cast<ui::TableView*>(ui::findNode<Node>(root, Ranking::kPanelView)->getChildByName("TableView"));
    // Index 1 is Ann's. Her cell keeps its index and its place but has no width, so the cards
    // beside it close up.
    EXPECT_EQ(tab->tableCellSizeForIndex(table, 1).width, 0);
    EXPECT_EQ(tab->tableCellSizeForIndex(table, 0).width, 300);
    EXPECT_TRUE(ui::findNode<Node>(root, Ranking::kPanelPlayer)->isVisible());
    EXPECT_EQ(textAt(root, Ranking::kPlayerTop), "02");
    EXPECT_EQ(textAt(root, Ranking::kPlayerLevel), "4.00");
    auto* picture = dynamic_cast<NetSprite*>(
        table->cellAtIndex(0)->getChildByName("Panel")->getChildByName("image_def")->getChildByName("image_icon"));
    ASSERT_NE(picture, nullptr);
    // B's HeadIcon is null, so the card asks for the default file.
    EXPECT_EQ(picture->getWantedFileName(), "def.jpg");

    // No answer is awaited after this tap: the list for everybody comes from the entries already
    // received. B and C both have 5 and keep the order of the answer, and Ann moves from 02 to 04.
    ASSERT_TRUE(tap(ui::findNode<Node>(root, Ranking::kButtonGlobal)));
    EXPECT_EQ(cards(tab),
              (std::vector<std::string>{"01 D 12.00", "02 B 5.00", "03 C 5.00", "04 Ann 4.00", "05 A 3.00"}));
    EXPECT_EQ(textAt(root, Ranking::kPlayerTop), "04");
    EXPECT_FALSE(ui::findNode<ui::Button>(root, Ranking::kButtonGlobal)->isEnabled());
    EXPECT_TRUE(ui::findNode<ui::Button>(root, Ranking::kButtonCountry)->isEnabled());
}

// Guards the own card that was drawn after the last card when the own entry ranked last (and over its
// neighbour elsewhere): its cell takes no room and draws nothing, and a cell reused for another entry
// shows that entry's card again.
TEST_F(SocialTabs, TheOwnRankingCardDrawsNothingWhereverItRanks)
{
    openPage();
    control(R"(next 1006 raw {"MsgId":{msgid},"ActionId":1006,"ErrorCode":0,"filter":"PPD","result":[)"
            R"({"UserID":11,"nickName":"A","value":30,"lang":"TW"},)"
            R"({"UserID":12,"nickName":"B","value":20,"lang":"JP"},)"
            R"({"UserID":1,"nickName":"Ann","value":4,"lang":"TW"},)"
            R"({"UserID":13,"nickName":"C","value":2,"lang":"JP"}]})");
    tapTab(Page::kButtonRanking);
    ASSERT_TRUE(await(ActionId::SearchFilter));
    auto* tab = view<OnlineRankingInfoLayer>();
    Node* root = tab->getLayoutRoot();
    auto* table =
        dynamic_cast<ui::TableView*>(ui::findNode<Node>(root, Ranking::kPanelView)->getChildByName("TableView"));
    ASSERT_NE(table, nullptr);
    // False also for an index without a cell or card. The cards() checks before each use make sure
    // that the cells are there, so a false then means a card that is not drawn.
    auto drawn = [table](ssize_t i)
    {
        ui::TableViewCell* cell = table->cellAtIndex(i);
        Node* card = cell ? cell->getChildByName("Panel") : nullptr;
        return card && card->isVisibleOnScreen();
    };
    // Own country: Ann ranks last.
    ASSERT_EQ(cards(tab), (std::vector<std::string>{"01 A 30.00", "02 Ann 4.00"}));
    EXPECT_TRUE(drawn(0));
    EXPECT_FALSE(drawn(1));
    EXPECT_EQ(textAt(root, Ranking::kPlayerTop), "02");
    // Everybody: Ann third of four, the cells handed round again.
    ASSERT_TRUE(tap(ui::findNode<Node>(root, Ranking::kButtonGlobal)));
    ASSERT_EQ(cards(tab), (std::vector<std::string>{"01 A 30.00", "02 B 20.00", "03 Ann 4.00", "04 C 2.00"}));
    // Index 1 held Ann's hidden card in the country list and now holds B's, which must be drawn
    // again; the hidden one is now index 2.
    for (ssize_t i = 0; i < 4; ++i)
        EXPECT_EQ(drawn(i), i != 2) << i;
}

TEST_F(SocialTabs, TheFriendsFilterAndTheFilterDialogAskTheServerAgain)
{
    openPage();
    int bob = account("bob@x pw Bob B2 Lang=JP PPD=40");
    account("cy@x pw Cy C3 Lang=TW PPD=10");
    control("friend 1 " + std::to_string(bob));
    tapTab(Page::kButtonRanking);
    ASSERT_TRUE(await(ActionId::SearchFilter));
    auto* tab = view<OnlineRankingInfoLayer>();
    Node* root = tab->getLayoutRoot();
    // The ranking opens on the own country: Ann and Cy are TW, and Bob from JP is missing in spite
    // of his 40.
    EXPECT_EQ(cards(tab), (std::vector<std::string>{"01 Ann 25.50", "02 Cy 10.00"}));

    ASSERT_TRUE(tap(ui::findNode<Node>(root, Ranking::kButtonFriend)));
    // The friends are not known yet, so the first use of this filter sends the friend request, and
    // the cards change with its answer.
    EXPECT_EQ(countWith(sent(), "ActionId=1007"), 1);
    ASSERT_TRUE(await(ActionId::GetFriends));
    // The friends and the own user are ranked together. Cy, who is no friend, drops out, and Bob
    // comes in whatever his country.
    EXPECT_EQ(cards(tab), (std::vector<std::string>{"01 Bob 40.00", "02 Ann 25.50"}));

    ASSERT_TRUE(tap(ui::findNode<Node>(root, Ranking::kButtonSelectType)));
    auto* filter = running<DailogSelectfilterLayer>();
    ASSERT_NE(filter, nullptr);
    step(0.3);
    ASSERT_TRUE(tap(ui::findNode<Node>(filter->getPanel(), "Button_sc")));
    // Checked before the answer is let in: while the new ranking is on its way, the old cards and
    // the own panel are hidden, so old values don't stand under a new filter.
    EXPECT_FALSE(ui::findNode<Node>(root, Ranking::kPanelPlayer)->isVisible());
    EXPECT_FALSE(ui::findNode<Node>(root, Ranking::kPanelView)->getChildByName("TableView")->isVisible());
    std::vector<std::string> frames = sent();
    ASSERT_EQ(countWith(frames, "ActionId=1006"), 1);
    EXPECT_EQ(countWith(frames, "s=MPD"), 1);
    ASSERT_TRUE(await(ActionId::SearchFilter));
    EXPECT_EQ(textAt(root, Ranking::kTextSelectType), "Cricket Game");
    // A new kind of ranking keeps the chosen group: the list is still the friends' one and not
    // back at the own country.
    EXPECT_EQ(tab->getFilterMode(), OnlineRankingInfoLayer::kFriends);
    EXPECT_TRUE(ui::findNode<Node>(root, Ranking::kPanelView)->getChildByName("TableView")->isVisible());

    // An answer without an own entry hides the own panel; one that is no ranking empties the strip.
    control(
        R"(next 1006 raw {"MsgId":{msgid},"ActionId":1006,"ErrorCode":0,"result":[{"UserID":2,"nickName":"Bob","value":1}]})");
    // Calls what the dialog would call on a choice, without going through the dialog again.
    tab->onFilterChosen("PPD");
    ASSERT_TRUE(await(ActionId::SearchFilter));
    EXPECT_EQ(cards(tab), std::vector<std::string>{"01 Bob 1.00"});
    EXPECT_FALSE(ui::findNode<Node>(root, Ranking::kPanelPlayer)->isVisible());
    control(R"(next 1006 raw {"MsgId":{msgid},"ActionId":1006,"ErrorCode":0,"result":5})");
    tab->onFilterChosen("");
    // An empty choice must not reach the server as an empty filter.
    EXPECT_EQ(countWith(sent(), "s=&"), 0);
    ASSERT_TRUE(await(ActionId::SearchFilter));
    EXPECT_TRUE(cards(tab).empty());
    // The label follows the "filter" member of the answer. The last two answers have none, so it
    // still shows the text set by the MPD answer, although PPD was chosen in between.
    EXPECT_EQ(textAt(root, Ranking::kTextSelectType), "Cricket Game");
}

TEST_F(SocialTabs, WithoutAnOwnProfileTheTabsReadNothingAndSendNothing)
{
    openPage();
    // Lets the answer to the page's first request in while the profile still exists, so that
    // nothing is outstanding when the client is dropped.
    settle();
    OnlineCenter::purge();
    OnlineCenter::takeTraffic();
    for (const char* button : {Page::kButtonGroup, Page::kButtonRanking, Page::kButtonStats})
        tapTab(button);
    // The tabs are still built and switched without a profile; they stay unfilled and send no
    // request.
    auto* stats = view<OnlineMasterInfoLayer>();
    ASSERT_NE(stats, nullptr);
    EXPECT_TRUE(sent().empty());
    // The instance is asked for its connection just when there is one, so that the check doesn't
    // call for an instance itself.
    EXPECT_FALSE(OnlineCenter::hasInstance() && OnlineCenter::getInstance()->isConnect());
}

} // namespace
