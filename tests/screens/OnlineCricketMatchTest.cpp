// The online Cricket match in one process, the loopback server playing the opponent's device: the start
// checks, the opponent's input, a whole match to a win, the turn records, the marks board's redraws, the
// combo display's timing and the control bar.
#include "audio/SoundEngine.h"
#include "core/AlertDailogLayer.h"
#include "core/MyResources.h"
#include "engine/Director.h"
#include "layouts/01GameControlLayerLayout.h"
#include "layouts/OnlineCricketGameSceneLayout.h"
#include "layouts/OnlineCricketScoreLayerLayout.h"
#include "layouts/OnlineEndGameSceneLayout.h"
#include "layouts/cricket3comboLayerLayout.h"
#include "online/client/NetSprite.h"
#include "online/lobby/OnlineRoomScene.h"
#include "online/matches/OnlineCricketComboLayer.h"
#include "online/matches/OnlineCricketGameControllLayer.h"
#include "online/matches/OnlineCricketGameLogic.h"
#include "online/matches/OnlineCricketGameScene.h"
#include "online/matches/OnlineCricketScoreLayer.h"
#include "online/results/OnlineEndGameScene.h"
#include "online/results/OnlineResultRecord.h"
#include "shell/MainScene.h"
#include "support/OnlineMatchFixture.h"
#include "ui/Button.h"
#include "ui/FindNode.h"
#include "ui/ImageView.h"
#include "ui/Layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;
namespace L = layouts::OnlineCricketGameScene;
namespace B = layouts::OnlineCricketScoreLayer;
namespace C = layouts::ZeroOneGameControlLayer;
using Frames = std::vector<std::string>;

namespace
{

constexpr int kMe = 7;
constexpr int kThem = 9;
constexpr const char* kThree = "Res/online/cricket/cricket_small_3count.png";

std::string dartFor(int to, int area, int value)
{
    return "ActionId=3003&toUserId=" + std::to_string(to) + "&gameAction=2&area=" + std::to_string(area) +
           "&value=" + std::to_string(value);
}
std::string changeFor(int to)
{
    return "ActionId=3003&toUserId=" + std::to_string(to) + "&gameAction=3&area=0&value=0";
}

class OnlineCricketMatch : public darts_test::OnlineMatchTest
{
protected:
    void TearDown() override
    {
        OnlineCricketGameLogic::removeAllData();
        OnlineMatchTest::TearDown();
    }
    // Logged in as me (the master), the room record given (I throw first unless told), the rules
    // initialised and the screen entered.
    void enterMatch(bool iThrowFirst)
    {
        loginAs(kMe);
        startRoom(iThrowFirst ? kMe : kThem, iThrowFirst ? kThem : kMe, kMe, 1, 0);
        OnlineCricketGameLogic::removeAllData();
        OnlineCricketGameLogic::getInstance()->init(CRICKET_STANDARD, 2);
        director()->replaceScene(OnlineCricketGameScene::createScene());
        frames(2);
        screen = running<OnlineCricketGameScene>();
        ASSERT_NE(screen, nullptr);
        frames(2);
    }
    // The same, its start check passed.
    void startedMatch(bool iThrowFirst = true)
    {
        enterMatch(iThrowFirst);
        ASSERT_EQ(sentAfter(1), Frames{"ActionId=3002&toUserId=9&success=true"});
        action(kThem, 1);
        step(5.0);
        ASSERT_TRUE(screen->relay().isStart());
    }
    Node* part(const std::string& path) { return layoutPart(screen, L::kRoot, path); }
    OnlineCricketGameLogic* rules() { return OnlineCricketGameLogic::getInstance(); }
    void dart(const std::string& name)
    {
        std::string error;
        ASSERT_TRUE(host::Host::instance().sendDart(name, error)) << error;
    }
    ui::ImageView* cell(int player, const std::string& target)
    {
        Node* board = screen->getScoreLayer()->getChildByName(B::kRoot);
        Node* column = board ? board->getChildByTag(player) : nullptr;
        return column ? dynamic_cast<ui::ImageView*>(column->getChildByName("score_" + target)) : nullptr;
    }
    std::string picture(int player, const std::string& target)
    {
        ui::ImageView* view = cell(player, target);
        return view ? view->getRenderFile() : "(none)";
    }
    bool lineShown(const std::string& target)
    {
        Node* board = screen->getScoreLayer()->getChildByName(B::kRoot);
        Node* text = board ? board->getChildByName("Text_" + target) : nullptr;
        Node* line = text ? text->getChildByName(B::kLine) : nullptr;
        return line && line->isVisible();
    }
    ui::Button* barButton(const char* name)
    {
        return dynamic_cast<ui::Button*>(layoutPart(screen->getCtrlLayer(), C::kRoot, name));
    }
    std::vector<host::BoardCommand> newCommands()
    {
        const auto& all = host::Host::instance().boardCommands();
        std::vector<host::BoardCommand> fresh(all.begin() + static_cast<long>(all.indexAfter(seen)), all.end());
        seen = all.total();
        return fresh;
    }
    OnlineCricketComboLayer* combo() { return findBelow<OnlineCricketComboLayer>(screen->getCtrlLayer()); }

    OnlineCricketGameScene* screen = nullptr;
    size_t seen = 0;
};

TEST_F(OnlineCricketMatch, TheStartShowsTheGamePanelsAndAnEmptyBoard)
{
    loginAs(kMe);
    startRoom(kMe, kThem, kMe, 1, 0);
    OnlineCricketGameLogic::getInstance()->init(CRICKET_STANDARD, 2);
    director()->replaceScene(OnlineCricketGameScene::createScene());
    frames(2);
    screen = running<OnlineCricketGameScene>();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(part(L::kPanelReady)->isVisible());
    EXPECT_FALSE(part(L::kPanel3)->isVisible());
    EXPECT_FALSE(part(L::kPanelPlayer)->isVisible());
    EXPECT_EQ(textOf(part(std::string(L::kReadyCards[1]) + "/" + L::Ready::kTextName), "ready 1"), "Last");
    EXPECT_EQ(textOf(part(std::string(L::kReadyCards[0]) + "/" + L::Ready::kTextTotalBattle), "battles"),
              "Battle total 03");
    EXPECT_EQ(textOf(part(std::string(L::kPlayerCards[1]) + "/" + L::Card::kPlayerName), "card 1"), "Last");
    for (const char* card : {L::kPlayerCards[0], L::kReadyCards[1]})
    {
        Node* frame = part(std::string(card) + "/" + L::Card::kImageDef);
        ASSERT_NE(frame, nullptr);
        EXPECT_NE(dynamic_cast<NetSprite*>(frame->getChildByName(L::kImageIcon)), nullptr) << card;
    }
    EXPECT_EQ(screen->getScoreLayer()->getParent(), part(L::kPanelScoreView));
    for (int player : {0, 1})
        for (const char* target : {"20", "15", "bull"})
            EXPECT_EQ(picture(player, target), "btn_transparent_bg.png");
    EXPECT_FALSE(lineShown("20"));
    EXPECT_FALSE(lineShown("bull"));

    // Checks at 5 and 10 s find the opponent not ready; the one at 15 s finds it ready.
    frames(2);
    sentAfter(1);
    // Before this device's start check its board counts for nobody.
    dart("T20");
    ASSERT_TRUE(host::Host::instance().sendChangeButton());
    EXPECT_TRUE(sentNow().empty());
    EXPECT_EQ(rules()->getAreaList()[0].getAreaCount(20), 0);
    step(10.0);
    EXPECT_FALSE(screen->relay().isStart());
    EXPECT_EQ(screen->relay().getStartCheckCount(), 2);
    action(kThem, 1);
    step(5.0);
    ASSERT_TRUE(screen->relay().isStart());
    EXPECT_FALSE(part(L::kPanelReady)->isVisible());
    EXPECT_TRUE(part(L::kPanel3)->isVisible());
    EXPECT_TRUE(part(L::kPanelPlayer)->isVisible());
    EXPECT_EQ(textOf(part(L::kRoundCount), "round count"), "1/20");
}

// Fault: a device whose start check passed after the opponent had begun still highlighted player 0 and ran
// player 0's banner.
TEST_F(OnlineCricketMatch, AStartAfterTheOpponentHasBegunShowsTheThrowerOfTheRules)
{
    enterMatch(false);
    sentAfter(1);
    opponentTurnBeforeTheStart(kThem);
    ASSERT_EQ(rules()->getNowDartPlayerIndex(), 1);
    step(5.1);
    ASSERT_TRUE(screen->relay().isStart());
    EXPECT_EQ(screen->getLastPlayerIndex(), 1);
    step(1.1); // the round's banner ends, the player's follows
    EXPECT_EQ(bannerText(part(std::string("Panel_3/") + L::kChangePlayerAnimation)), "Last THROW");
}

// The opponent's input counts only in the opponent's turn and only as the board could report it.
TEST_F(OnlineCricketMatch, OnlyTheOpponentsBoardDartsInTheirTurnApply)
{
    startedMatch();
    action(kThem, 2, 3, 20);
    action(kThem, 3);
    EXPECT_EQ(rules()->getAreaList()[1].getAreaCount(20), 0) << "not their turn";
    EXPECT_EQ(rules()->getNowDartPlayerIndex(), 0);
    dart("S20");
    ASSERT_TRUE(rules()->sendChangePlayer());
    EXPECT_EQ(sentAfter(2), (Frames{dartFor(kThem, 1, 20), changeFor(kThem)}));
    for (auto pair : {std::pair{7, 20}, std::pair{1, 50}, std::pair{2, 50}, std::pair{4, 20}, std::pair{-3, 20}})
    {
        SCOPED_TRACE(std::to_string(pair.first) + "," + std::to_string(pair.second));
        action(kThem, 2, pair.first, pair.second);
        EXPECT_EQ(rules()->getDartCount(), 1);
    }
    action(kMe, 2, 3, 20); // an echo of this device's own id
    EXPECT_EQ(rules()->getDartCount(), 1);
    action(kThem, 2, 3, 19);
    EXPECT_EQ(rules()->getAreaList()[1].getAreaCount(19), 3);
    EXPECT_EQ(rules()->getAreaList()[1].getAreaCount(20), 0);
}

// A whole match: I close everything in three turns while the opponent misses, and win on equal points;
// after the win nothing is sent or scored, and the match leaves for the Cricket room.
TEST_F(OnlineCricketMatch, AWholeMatchToAWinGoesOnToItsResults)
{
    startedMatch();
    const std::vector<std::vector<std::pair<const char*, std::pair<int, int>>>> myTurns{
        {{"T20", {3, 20}}, {"T19", {3, 19}}, {"T18", {3, 18}}},
        {{"T17", {3, 17}}, {"T16", {3, 16}}, {"T15", {3, 15}}},
        {{"DB", {4, 50}}, {"SB", {5, 50}}}};
    for (size_t turn = 0; turn < myTurns.size(); ++turn)
    {
        SCOPED_TRACE(turn);
        Frames expected;
        for (const auto& [name, pair] : myTurns[turn])
        {
            dart(name);
            expected.push_back(dartFor(kThem, pair.first, pair.second));
        }
        if (turn + 1 == myTurns.size())
        {
            EXPECT_EQ(sentAfter(expected.size()), expected);
            break;
        }
        ASSERT_TRUE(rules()->sendChangePlayer());
        expected.push_back(changeFor(kThem));
        EXPECT_EQ(sentAfter(expected.size()), expected);
        for (int k = 0; k < 3; ++k)
            action(kThem, 2, 1, 1);
        action(kThem, 3);
        EXPECT_EQ(rules()->getNowDartPlayerIndex(), 0);
    }
    EXPECT_TRUE(rules()->IsGameOver());
    EXPECT_EQ(rules()->getWinner(), 0) << "0 points against 0: the closer wins";

    dart("T20");
    ASSERT_TRUE(host::Host::instance().sendChangeButton());
    EXPECT_FALSE(rules()->sendChangePlayer());
    action(kThem, 2, 3, 20);
    EXPECT_TRUE(sentNow().empty());
    EXPECT_EQ(rules()->getPlayerRoundList(1).size(), 2u) << "no record opened after the win";
    step(2.1);
    // The results of (1, 5) come next; the match is left from there (Next), not at the end.
    auto* results = running<OnlineEndGameScene>();
    ASSERT_NE(results, nullptr);
    EXPECT_EQ(results->getGameMode(), 1);
    EXPECT_EQ(results->getGameType(), 5);
    // The match hands its winner and turns to the results (which no longer read its rules object): on
    // equal points the closer takes the win row, with the marks per round of its three turns. Guards a
    // handover that drops either, which shows a draw or "MPR 0.00".
    namespace R = layouts::OnlineEndGameScene;
    EXPECT_EQ(textOf(layoutPart(results, R::kRoot, "Panel_win/Text_name"), "Panel_win/Text_name"), "First");
    EXPECT_EQ(textOf(layoutPart(results, R::kRoot, "Panel_win/Text_rt"), "Panel_win/Text_rt"), "MPR 7.00");
    EXPECT_EQ(textOf(layoutPart(results, R::kRoot, "Panel_lose/Text_name"), "Panel_lose/Text_name"), "Last");
    // The two-argument form asks the match that has just ended for the same: it must not fall back to a
    // draw on points and "MPR 0.00".
    Scene* asked = OnlineEndGameScene::createScene(online_results::kModeCricket, online_results::kTypeCricket);
    OnlineEndGameScene* again = nullptr;
    for (Node* child : asked->getChildren())
        if ((again = dynamic_cast<OnlineEndGameScene*>(child)))
            break;
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(textOf(layoutPart(again, R::kRoot, "Panel_win/Text_name"), "Panel_win/Text_name"), "First");
    EXPECT_EQ(textOf(layoutPart(again, R::kRoot, "Panel_win/Text_rt"), "Panel_win/Text_rt"), "MPR 7.00");
    step(2.0);
    for (const std::string& frame : sentNow())
        EXPECT_EQ(frame.find("ActionId=3005"), std::string::npos) << frame;
}

TEST_F(OnlineCricketMatch, TurnRecordsShowTheLastEightAsMarkPictures)
{
    struct Case
    {
        int value;
        const char* picture; // empty: no picture
    };
    const std::vector<Case> cases{
        {0, "Res/online/cricket/cricket_small_0count.png"},
        {1, "Res/online/cricket/cricket_small_1count.png"},
        {2, "Res/online/cricket/cricket_small_2count.png"},
        {3, "Res/online/cricket/cricket_small_3count.png"},
        {4, "Res/online/cricket/cricket_small_2count.png"},
        {5, "Res/online/cricket/cricket_small_1count.png"},
        {-1, ""},
    };
    startedMatch();
    std::vector<Round_item>& records = rules()->getPlayerRoundList(0);
    auto area = [&](int row, int dartIndex)
    { return dynamic_cast<ui::Layout*>(part(std::string(L::kRoundScoreRows[row]) + "/" + L::kAreas[dartIndex])); };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.value);
        records.assign(1, Round_item());
        records[0].first_count = 3;
        records[0].second_count = c.value;
        screen->updateRoundListScreen(0);
        ASSERT_NE(area(0, 1), nullptr);
        EXPECT_EQ(area(0, 1)->getBackGroundImageFile(), c.picture);
        EXPECT_EQ(area(0, 0)->getBackGroundImageFile(), kThree);
    }

    // Ten records: rows 0 to 7 show records 3 to 10.
    records.assign(10, Round_item());
    records[2].first_count = 2;
    records[9].third_count = 1;
    screen->updateRoundListScreen(0);
    EXPECT_EQ(textOf(part(L::kRoundTitleRows[0]), "row 0"), "R3");
    EXPECT_EQ(textOf(part(L::kRoundTitleRows[7]), "row 7"), "R10");
    EXPECT_EQ(area(0, 0)->getBackGroundImageFile(), "Res/online/cricket/cricket_small_2count.png");
    EXPECT_EQ(area(7, 2)->getBackGroundImageFile(), "Res/online/cricket/cricket_small_1count.png");
}

TEST_F(OnlineCricketMatch, TheBoardShowsClosedTargetsAndSpoilers)
{
    startedMatch();
    std::vector<OpenArea>& areas = rules()->getAreaList();
    // Both have closed 20: my single 20 is dead and shows the target closed for both, struck out.
    areas[0].setAreaCount(20, 3);
    areas[1].setAreaCount(20, 4);
    areas[0].setAreaCount(18, 5);
    areas[1].setAreaCount(19, 1);
    dart("S20");
    EXPECT_EQ(picture(0, "20"), kThree);
    EXPECT_EQ(picture(1, "20"), kThree);
    EXPECT_TRUE(lineShown("20"));
    screen->updateScoreScreen(0);
    EXPECT_EQ(picture(0, "18"), "btn_transparent_bg.png") << "a miss draws nothing";

    // A full redraw: counts as stored, 3 or more as closed; only the targets closed by both struck out.
    areas[0].setAreaCount(25, 3);
    areas[1].setAreaCount(25, 3);
    screen->getScoreLayer()->updataAllScoreArea();
    EXPECT_EQ(picture(0, "18"), kThree);
    EXPECT_EQ(picture(1, "18"), "btn_transparent_bg.png");
    EXPECT_EQ(picture(1, "19"), "Res/online/cricket/cricket_small_1count.png");
    EXPECT_TRUE(lineShown("bull"));
    EXPECT_TRUE(lineShown("20"));
    EXPECT_FALSE(lineShown("18"));

    // A player out of play shows every target closed and the spoiler mark.
    Node* board = screen->getScoreLayer()->getChildByName(B::kRoot);
    rules()->getCantThrowList() = {0};
    screen->getScoreLayer()->updataAllScoreArea();
    screen->updataSpoiler();
    for (const char* target : {"20", "19", "18", "17", "16", "15", "bull"})
        EXPECT_EQ(picture(1, target), kThree) << target;
    EXPECT_TRUE(board->getChildByName("spoilerp1")->isVisible());
    EXPECT_FALSE(board->getChildByName("spoilerp0")->isVisible());
}

TEST_F(OnlineCricketMatch, TheComboShowsTheTurnsDartsOneAfterTheOther)
{
    startedMatch();
    rules()->getAreaList()[0].setAreaCount(18, 3);
    rules()->getAreaList()[1].setAreaCount(18, 3);
    dart("T20");
    dart("D19");
    EXPECT_EQ(combo(), nullptr);
    dart("T18"); // dead: no marks
    OnlineCricketComboLayer* layer = combo();
    ASSERT_NE(layer, nullptr) << "3 + 2 marks";
    auto image = [&](int k)
    {
        return dynamic_cast<ui::ImageView*>(
            layoutPart(layer, layouts::cricket3comboLayer::kRoot, layouts::cricket3comboLayer::kCombos[k]));
    };
    const char* const pictures[] = {"Res/cricket/cricket_big_3count.png", "Res/cricket/cricket_big_2count.png",
                                    "Res/cricket/cricket_big_miss.png"};
    const float xs[] = {384, 960, 1536};
    for (int k = 0; k < 3; ++k)
    {
        ASSERT_NE(image(k), nullptr);
        EXPECT_EQ(image(k)->getRenderFile(), pictures[k]);
        EXPECT_FLOAT_EQ(image(k)->getPosition().x, xs[k]);
        EXPECT_FALSE(image(k)->isVisible());
    }
    // The match goes on underneath: the turn changes and the display stays as it was built.
    ASSERT_TRUE(rules()->sendChangePlayer());
    const float shownAt[] = {0.2f, 0.8f, 1.6f};
    float now = 0;
    for (int k = 0; k < 3; ++k)
    {
        step(shownAt[k] - now - 0.05f);
        EXPECT_FALSE(image(k)->isVisible()) << k;
        step(0.1f);
        EXPECT_TRUE(image(k)->isVisible()) << k;
        now = shownAt[k] + 0.05f;
    }
    step(2.05f - now);
    EXPECT_NE(combo(), nullptr);
    step(0.1f);
    EXPECT_EQ(combo(), nullptr) << "gone 2.1 s after it entered";
}

// The bar on the thrower's device and on the opponent's: the change button, the state button where the
// layout puts it, the award video 0.1 s after it is asked for, the steady lights once after the last
// script.
TEST_F(OnlineCricketMatch, TheBarOfTheThrowerAndOfTheOpponent)
{
    for (bool iThrow : {true, false})
    {
        SCOPED_TRACE(iThrow ? "my turn" : "their turn");
        OnlineCenter::purge();
        startedMatch(iThrow);
        ui::Button* change = barButton(C::kBtnChange);
        ui::Button* state = barButton(C::kButtonState);
        ui::Button* option = barButton(C::kBtnOption);
        ASSERT_TRUE(change && state && option);
        EXPECT_FALSE(option->isVisible());
        EXPECT_FLOAT_EQ(state->getPosition().x, 1670) << "where the layout puts it";
        EXPECT_TRUE(state->isEnabled()) << "no board connected";
        newCommands();
        for (int k = 0; k < 3; ++k)
        {
            if (iThrow)
                dart("T20");
            else
                action(kThem, 2, 3, 20);
        }
        if (iThrow)
            sentAfter(3);
        EXPECT_EQ(screen->getCtrlLayer()->getChildByName("VideoPlayer"), nullptr);
        step(0.15);
        EXPECT_NE(screen->getCtrlLayer()->getChildByName("VideoPlayer"), nullptr) << "ton 80, 0.1 s later";
        step(0.9);
        EXPECT_EQ(change->isVisible(), iThrow);
        int steady = 0;
        for (const host::BoardCommand& command : newCommands())
            if (command.kind == host::BoardCommand::Kind::LightCommand)
                ++steady;
        EXPECT_EQ(steady, 1) << "the steady lights come back once, after the last dart's script";
        if (iThrow)
        {
            ASSERT_TRUE(tap(change));
            EXPECT_EQ(sentAfter(1), Frames{changeFor(kThem)});
        }
        else
        {
            action(kThem, 3);
        }
        EXPECT_FALSE(change->isVisible());
        EXPECT_EQ(screen->getCtrlLayer()->getChildByName("VideoPlayer"), nullptr) << "stopped at the change";
        EXPECT_EQ(rules()->getNowDartPlayerIndex(), 1);
        OnlineCricketGameLogic::removeAllData();
    }
}

} // namespace

namespace
{

TEST_F(OnlineCricketMatch, TheSoundsLoadWithTheScreenAndTheTurnTimerEndsTheOwnTurn)
{
    startedMatch();
    SoundEngine* sound = SoundEngine::getInstance();
    for (const char* path : {"audio/wingamedemo.mp3", "audio/crickek1.mp3", "audio/crickekx2.mp3",
                             "audio/crickekx3.mp3", "audio/5count3_3sound.mp3"})
        EXPECT_TRUE(sound->isPreloaded(path)) << path;

    // The player banner's end starts the countdown on the thrower's device; a dart restarts it.
    step(2.0);
    dart("S1");
    EXPECT_EQ(sentAfter(1), Frames{dartFor(kThem, 1, 1)});
    step(29.5);
    EXPECT_TRUE(sentNow().empty());
    step(1.0);
    EXPECT_EQ(sentAfter(1), Frames{changeFor(kThem)}) << "30 s after the last dart";
    EXPECT_EQ(rules()->getNowDartPlayerIndex(), 1);
    step(40.0);
    EXPECT_TRUE(sentNow().empty()) << "no countdown on the device of the one who does not throw";

    director()->replaceScene(Scene::create());
    frames(2);
    EXPECT_TRUE(sound->isPreloaded("audio/wingamedemo.mp3")) << "kept for the results";
    for (const char* path :
         {"audio/crickek1.mp3", "audio/crickekx2.mp3", "audio/crickekx3.mp3", "audio/5count3_3sound.mp3"})
        EXPECT_FALSE(sound->isPreloaded(path)) << path;
}

// A board error blocks this device's darts until it is confirmed, but the opponent's change of turn is
// still made: dropping it would leave each device waiting for the other.
TEST_F(OnlineCricketMatch, ABoardErrorBlocksOwnDartsButNotTheOpponentsChange)
{
    startedMatch();
    ASSERT_TRUE(host::Host::instance().sendBoardError());
    ASSERT_NE(screen->getChildByName(AlertDailogLayer::kName), nullptr);
    EXPECT_TRUE(rules()->isErrorState());
    dart("T20");
    EXPECT_TRUE(sentNow().empty());
    ASSERT_TRUE(host::Host::instance().sendBoardError());
    int boxes = 0;
    for (Node* child : screen->getChildren())
        if (child->getName() == AlertDailogLayer::kName)
            ++boxes;
    EXPECT_EQ(boxes, 1) << "no second box";
    ASSERT_TRUE(rules()->sendChangePlayer()) << "the turn timer or the change button still ends the turn";
    EXPECT_EQ(sentAfter(1), Frames{changeFor(kThem)});
    action(kThem, 2, 3, 19);
    action(kThem, 3);
    EXPECT_EQ(rules()->getNowDartPlayerIndex(), 0);
    EXPECT_EQ(rules()->getAreaList()[1].getAreaCount(19), 3);
    auto* box = dynamic_cast<AlertDailogLayer*>(screen->getChildByName(AlertDailogLayer::kName));
    ASSERT_TRUE(box && box->callback);
    auto ok = box->callback;
    box->removeFromParent();
    ok();
    dart("T20");
    EXPECT_EQ(sentAfter(1), Frames{dartFor(kThem, 3, 20)});
}

TEST_F(OnlineCricketMatch, ALostConnectionStopsTheMatchAndItsBoxLeadsHome)
{
    startedMatch();
    server.closeAll();
    ASSERT_TRUE(await(net::Event::Kind::Close));
    step(1.1);
    EXPECT_TRUE(screen->relay().isConnectionLost());
    dart("T20");
    EXPECT_EQ(rules()->getAreaList()[0].getAreaCount(20), 0) << "no own user any more: the board is not read";
    auto* box = dynamic_cast<AlertDailogLayer*>(screen->getChildByName(AlertDailogLayer::kName));
    ASSERT_TRUE(box && box->callback);
    auto ok = box->callback;
    box->removeFromParent();
    ok();
    step(0.5);
    EXPECT_NE(running<MainScene>(), nullptr);
}

// The round banner for 1 s, then the first thrower's for 1 s, and only then the countdown; the darts'
// texts, colours and effects.
TEST_F(OnlineCricketMatch, BannersThenTheCountdownAndTheDartsShown)
{
    MyResources::loadBullAnimation();
    startedMatch();
    Node* panel = part(L::kPanel3);
    EXPECT_NE(panel->getChildByName(L::kRoundAnimation), nullptr);
    step(1.05);
    EXPECT_EQ(panel->getChildByName(L::kRoundAnimation), nullptr);
    EXPECT_NE(panel->getChildByName(L::kChangePlayerAnimation), nullptr);
    step(0.9);
    EXPECT_EQ(screen->relay().getTimerCount(), 0);
    step(1.2);
    EXPECT_EQ(panel->getChildByName(L::kChangePlayerAnimation), nullptr);
    EXPECT_EQ(screen->relay().getTimerCount(), 1) << "counting since the player banner ended";

    struct Case
    {
        const char* dart;
        const char* text;
        Color4B colour;
        bool effect;
    };
    const Color4B red(255, 0, 0, 255), gold(255, 210, 0, 255), green(0, 255, 0, 255), white(255, 255, 255, 255);
    const std::vector<Case> cases{{"T20", "T-20", red, true},    {"D19", "D-19", green, false},
                                  {"S18", "S-18", white, false}, {"SB", "S-B", gold, true},
                                  {"DB", "D-B", red, true},      {"S5", "-", white, false}};
    const char* const paths[] = {L::kFirstDart, L::kSecondDart, L::kThirdDart};
    for (size_t k = 0; k < cases.size(); ++k)
    {
        const Case& c = cases[k];
        SCOPED_TRACE(c.dart);
        dart(c.dart);
        const char* path = paths[k % 3];
        EXPECT_EQ(textOf(part(path), path), c.text);
        EXPECT_EQ(colourOf(part(path)), c.colour);
        EXPECT_EQ(screen->getChildByName("Bull") != nullptr, c.effect);
        if (k % 3 == 2)
        {
            // The next own turn.
            ASSERT_TRUE(rules()->sendChangePlayer());
            action(kThem, 3);
            EXPECT_EQ(textOf(part(L::kFirstDart), "first"), "---");
        }
    }
    step(2.1);
    EXPECT_EQ(screen->getChildByName("Bull"), nullptr) << "an effect goes after 2 s";
    MyResources::unloadBullAnimation();
}

} // namespace
