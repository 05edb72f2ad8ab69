// The online count-up match in one process, the loopback server playing the opponent's device: the
// variant's title, targets and results, HALF IT's mission view, the start checks 5 s apart, the
// opponent's input through the relay's check, and the online control bars side by side.
#include "core/AlertDailogLayer.h"
#include "core/MyResources.h"
#include "engine/Director.h"
#include "layouts/01GameControlLayerLayout.h"
#include "layouts/OnlineCountUpGameSceneLayout.h"
#include "online/lobby/OnlineRoomScene.h"
#include "online/matches/OnlineCountUpGameControllLayer.h"
#include "online/matches/OnlineCountUpGameLogic.h"
#include "online/matches/OnlineCountUpGameScene.h"
#include "online/matches/OnlineGameOneControllLayer.h"
#include "online/matches/OnlineGameOneLogic.h"
#include "online/matches/OnlineGameOneScene.h"
#include "online/results/OnlineEndGameScene.h"
#include "support/OnlineMatchFixture.h"
#include "support/TestEnvironment.h"
#include "ui/FindNode.h"
#include "ui/ImageView.h"
#include "ui/LayoutLoader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using namespace engine;
namespace L = layouts::OnlineCountUpGameScene;
namespace Bar = layouts::ZeroOneGameControlLayer;
using Frames = std::vector<std::string>;

namespace
{

constexpr int kMe = 7;
constexpr int kThem = 9;

std::string changeFor(int to)
{
    return "ActionId=3003&toUserId=" + std::to_string(to) + "&gameAction=3&area=0&value=0";
}

int roomType(CountUpType type)
{
    return type == HALF_IT ? 4 : type == CRICKET_COUNT_UP ? 3 : 2;
}

class OnlineCountUpMatch : public darts_test::OnlineMatchTest
{
protected:
    void TearDown() override
    {
        OnlineCountUpGameLogic::removeAllData();
        OnlineGameOneLogic::removeAllData();
        OnlineMatchTest::TearDown();
    }
    // Logged in as the master who throws first, the room record given, the rules initialised and the
    // screen entered.
    void enterMatch(CountUpType type)
    {
        loginAs(kMe);
        startRoom(kMe, kThem, kMe, 2, roomType(type));
        OnlineCountUpGameLogic::removeAllData();
        OnlineCountUpGameLogic::getInstance()->init(2, type);
        director()->replaceScene(OnlineCountUpGameScene::createScene());
        frames(2);
        screen = running<OnlineCountUpGameScene>();
        ASSERT_NE(screen, nullptr);
    }
    // A match that has passed this device's start check, the first banners over.
    void startedMatch(CountUpType type)
    {
        enterMatch(type);
        frames(2);
        ASSERT_EQ(sentAfter(1), Frames{"ActionId=3002&toUserId=9&success=true"});
        action(kThem, 1);
        step(5.0);
        ASSERT_TRUE(screen->relay().isStart());
        step(2.1);
    }
    Node* part(const std::string& path) { return layoutPart(screen, L::kRoot, path); }
    OnlineCountUpGameLogic* rules() { return OnlineCountUpGameLogic::getInstance(); }
    void dart(const std::string& name)
    {
        std::string error;
        ASSERT_TRUE(host::Host::instance().sendDart(name, error)) << error;
    }
    // My turn ended from the bar's change button's path, the opponent's relayed, the banners over.
    void nextRound()
    {
        ASSERT_TRUE(rules()->sendChangePlayer());
        EXPECT_EQ(sentAfter(1), Frames{changeFor(kThem)});
        action(kThem, 3);
        step(2.1);
    }
    bool hasBox() { return screen->getChildByName(AlertDailogLayer::kName) != nullptr; }

    OnlineCountUpGameScene* screen = nullptr;
};

// --- the variants ----------------------------------------------------------------------------------

TEST_F(OnlineCountUpMatch, EachVariantShowsItsTitleAndTargetsAndEndsWithItsResultsType)
{
    struct Case
    {
        CountUpType type;
        const char* title;
        std::vector<std::string> targets; // by round; empty: the target view stays hidden
        int resultsType;
    };
    const std::vector<Case> cases{
        {COUNT_UP, "Count Up Game", {}, 2},
        {CRICKET_COUNT_UP, "Cricket Count Up", {"20", "19", "18", "17", "16", "15", "50", "Cricket"}, 3},
        {HALF_IT, "Half It Game", {"15", "16", "DOUBLES", "17", "18", "TRIPLES", "19", "20", "BULL"}, 4},
    };
    // The end animation's frames, as the start-up loads them.
    MyResources::loadBtnAnimation();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.title);
        OnlineCenter::purge();
        darts_test::LogCapture log;
        enterMatch(c.type);
        EXPECT_EQ(textOf(part(L::kTextTitle), "title"), c.title);
        Node* target = part(L::kTargetView);
        ASSERT_NE(target, nullptr);
        EXPECT_EQ(target->isVisible(), !c.targets.empty());
        EXPECT_FLOAT_EQ(target->getScale(), c.targets.empty() ? 1.0f : 0.0f) << "grown only with the first round";
        frames(2);
        sentAfter(1);
        action(kThem, 1);
        step(5.0);
        const int rounds = rules()->getTotalRound();
        EXPECT_EQ(rounds, c.type == HALF_IT ? 9 : 8);
        for (int round = 1; round <= rounds; ++round)
        {
            SCOPED_TRACE(round);
            step(0.2);
            if (!c.targets.empty())
            {
                EXPECT_FLOAT_EQ(target->getScale(), 0.0f) << "shrunk with the round banner";
                EXPECT_EQ(textOf(part(L::kTargetText), "target"),
                          "Throw at " + c.targets[static_cast<size_t>(round - 1)]);
                step(1.0);
                EXPECT_FLOAT_EQ(target->getScale(), 1.0f) << "grown back after it";
            }
            EXPECT_EQ(textOf(part(L::kRoundCount), "round"), std::to_string(round) + "/" + std::to_string(rounds));
            step(1.0);
            ASSERT_TRUE(rules()->sendChangePlayer());
            sentAfter(1);
            action(kThem, 3);
        }
        EXPECT_TRUE(rules()->isGameEnd());
        EXPECT_NE(screen->getChildByName("GameEnd"), nullptr);
        step(2.1);
        auto* results = running<OnlineEndGameScene>();
        ASSERT_NE(results, nullptr);
        EXPECT_EQ(results->getGameMode(), 2);
        EXPECT_EQ(results->getGameType(), c.resultsType);
        for (const std::string& frame : sentNow())
            EXPECT_EQ(frame.find("ActionId=3005"), std::string::npos) << "left from the results: " << frame;
    }
}

TEST_F(OnlineCountUpMatch, HalfItShowsTheMissionOfATurnWithoutAnAwardFor2Seconds)
{
    startedMatch(HALF_IT);
    Node* panel = part(L::kPanelMission);
    auto* image = dynamic_cast<ui::ImageView*>(part(L::kImageMission));
    ASSERT_TRUE(panel && image);
    EXPECT_FALSE(panel->isVisible());
    sounds();
    for (const char* d : {"S1", "S2", "S3"}) // round 1 wants 15
        dart(d);
    sentAfter(3);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(image->getRenderFile(), "Res/halfit/fail.png");
    const std::vector<std::string> played = sounds();
    EXPECT_NE(std::find(played.begin(), played.end(), "audio/bust.mp3"), played.end());
    step(2.1);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(textOf(part(L::kPlayerTotalScore), "total"), "20") << "halved with the third miss";

    nextRound();
    for (const char* d : {"S1", "S16", "S2"}) // round 2 wants 16
        dart(d);
    sentAfter(3);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(image->getRenderFile(), "Res/halfit/success.png");
    EXPECT_EQ(textOf(part(L::kPlayerTotalScore), "total"), "36");
    EXPECT_EQ(textOf(part(L::kRoundScoreRows[0]), "row 0"), "0");
    EXPECT_EQ(textOf(part(L::kRoundScoreRows[1]), "row 1"), "16");
    step(2.1);

    // Three double 20s in the doubles round earn a video and show no mission.
    nextRound();
    for (const char* d : {"D20", "D20", "D20"})
        dart(d);
    sentAfter(3);
    EXPECT_FALSE(panel->isVisible());
}

// --- the relay -------------------------------------------------------------------------------------

TEST_F(OnlineCountUpMatch, StartChecksAt5_10And15SecondsThenTheErrorBoxLeadsToTheCountUpRoom)
{
    enterMatch(COUNT_UP);
    frames(2);
    sentAfter(1);
    // A dart before the start check counts nothing and goes nowhere.
    dart("S20");
    EXPECT_TRUE(sentNow().empty());
    EXPECT_EQ(Context::mPlayerList[0].total_Score, 0);
    step(5.1);
    EXPECT_EQ(screen->relay().getStartCheckCount(), 1);
    step(4.0);
    EXPECT_EQ(screen->relay().getStartCheckCount(), 1) << "the checks are 5 s apart";
    step(1.0);
    EXPECT_EQ(screen->relay().getStartCheckCount(), 2);
    step(4.0);
    EXPECT_FALSE(hasBox());
    step(1.0);
    ASSERT_TRUE(hasBox());
    auto* box = dynamic_cast<AlertDailogLayer*>(screen->getChildByName(AlertDailogLayer::kName));
    ASSERT_TRUE(box && box->callback);
    auto ok = box->callback;
    box->removeFromParent();
    ok();
    const Frames leaving = sentAfter(1);
    ASSERT_FALSE(leaving.empty());
    EXPECT_EQ(leaving.front(), "ActionId=3005");
    step(0.5);
    auto* room = running<OnlineRoomScene>();
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->getGameMode(), 2);
}

// The relay's one check guards this match too: only the opponent's darts the board can report, and only
// in the opponent's turn; the change of turn also while the board error box is open.
// The turn's darts, the latest one's effect and the totals are drawn by the part the three match screens
// share; this guards that the count-up screen still gets its own darts and the relayed ones into it.
TEST_F(OnlineCountUpMatch, TheTurnsDartsAndTotalsShowForTheOwnAndTheRelayedTurn)
{
    const char* const paths[] = {L::kFirstDart, L::kSecondDart, L::kThirdDart};
    auto darts = [&]
    {
        std::vector<std::string> texts;
        for (const char* path : paths)
            texts.push_back(textOf(part(path), path));
        return texts;
    };
    // The effects' frames, as the start-up loads them.
    MyResources::loadBullAnimation();
    startedMatch(COUNT_UP);
    dart("T20");
    dart("S5");
    EXPECT_EQ(darts()[0], "T-20");
    EXPECT_EQ(darts()[1], "S-5");
    EXPECT_EQ(screen->getChildByName("Bull"), nullptr) << "the effect is the latest dart's, and a single has none";
    EXPECT_EQ(textOf(part(L::kPlayerTotalScore), "big total"), "65");
    EXPECT_EQ(textOf(part(std::string(L::kPlayerCards[0]) + "/" + L::Card::kPlayerTotalScore), "card"), "65");
    EXPECT_EQ(sentAfter(2).size(), 2u) << "both darts relayed";
    // The opponent's turn.
    ASSERT_TRUE(rules()->sendChangePlayer());
    sentAfter(1);
    step(2.1);
    action(kThem, 2, 2, 10);
    action(kThem, 2, 3, 19);
    EXPECT_EQ(darts()[0], "D-10");
    EXPECT_EQ(darts()[1], "T-19");
    EXPECT_NE(screen->getChildByName("Bull"), nullptr) << "a relayed triple 19 has its effect too";
    EXPECT_EQ(textOf(part(std::string(L::kPlayerCards[1]) + "/" + L::Card::kPlayerTotalScore), "card"), "77");
    step(2.1);
    EXPECT_EQ(screen->getChildByName("Bull"), nullptr) << "an effect goes after 2 s";
    MyResources::unloadBullAnimation();
}

TEST_F(OnlineCountUpMatch, OnlyTheOpponentsBoardDartsInTheirTurnApply)
{
    startedMatch(CRICKET_COUNT_UP);
    Player& them = Context::mPlayerList[1];
    action(kThem, 2, 3, 20);
    EXPECT_EQ(them.total_Score, 0) << "not in my turn";
    ASSERT_TRUE(host::Host::instance().sendBoardError());
    ASSERT_TRUE(hasBox());
    // The bar's change button still ends my turn.
    ASSERT_TRUE(rules()->sendChangePlayer());
    sentAfter(1);
    action(kThem, 2, 7, 20); // seven marks of 20
    action(kThem, 2, 1, 50); // a single of a number that does not exist
    action(kMe, 2, 3, 20);   // my own id
    EXPECT_EQ(them.total_Score, 0);
    EXPECT_EQ(rules()->getDartCount(), 1);
    action(kThem, 2, 3, 20);
    EXPECT_EQ(them.total_Score, 60);
    action(kThem, 2, 3, 19);
    EXPECT_EQ(them.total_Score, 60) << "off the round's target on this device too";
    action(kThem, 3);
    EXPECT_EQ(rules()->getNowDartPlayerIndex(), 0) << "the change applies while the box is open";
}

// --- the control bars ------------------------------------------------------------------------------

// The online bars alike: the change button on the thrower's device only, sent before the change; the
// award video stopped at the reset; the steady lights back after a dart's light script.
TEST_F(OnlineCountUpMatch, TheOnlineBarsShowTheChangeOnTheThrowersDeviceAndRestoreTheLights)
{
    struct Case
    {
        const char* name;
        std::function<Node*()> enter; // the bar of a started match in which I throw first
        std::function<int()> thrower;
        bool stateAtRightEdge;
    };
    auto started = [this](std::function<Scene*()> make, std::function<void()> init, int mode)
    {
        OnlineCenter::purge();
        loginAs(kMe);
        startRoom(kMe, kThem, kMe, mode, 0);
        init();
        director()->replaceScene(make());
        frames(4);
        sentAfter(1);
        action(kThem, 1);
        step(7.1);
    };
    const std::vector<Case> cases{
        {"01",
         [&]
         {
             started([] { return OnlineGameOneScene::createScene(); },
                     []
                     {
                         OnlineGameOneLogic::removeAllData();
                         OnlineGameOneLogic::getInstance()->init(2);
                     },
                     0);
             auto* s = running<OnlineGameOneScene>();
             return s ? static_cast<Node*>(s->getCtrlLayer()) : nullptr;
         },
         [] { return OnlineGameOneLogic::getInstance()->getNowDartPlayerIndex(); }, true},
        {"count-up",
         [&]
         {
             started([] { return OnlineCountUpGameScene::createScene(); },
                     []
                     {
                         OnlineCountUpGameLogic::removeAllData();
                         OnlineCountUpGameLogic::getInstance()->init(2, COUNT_UP);
                     },
                     2);
             auto* s = running<OnlineCountUpGameScene>();
             return s ? static_cast<Node*>(s->getCtrlLayer()) : nullptr;
         },
         [] { return OnlineCountUpGameLogic::getInstance()->getNowDartPlayerIndex(); }, false},
    };
    Node* layout = ui::LayoutLoader::loadSized(Bar::kFile);
    ASSERT_NE(layout, nullptr);
    const float layoutStateX = ui::findNode<Node>(layout, Bar::kButtonState)->getPosition().x;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Node* ctrl = c.enter();
        ASSERT_NE(ctrl, nullptr);
        Node* bar = ctrl->getChildByName(Bar::kRoot);
        ASSERT_NE(bar, nullptr);
        auto* change = ui::findNode<Node>(bar, Bar::kBtnChange);
        auto* option = ui::findNode<Node>(bar, Bar::kBtnOption);
        auto* state = ui::findNode<Node>(bar, Bar::kButtonState);
        ASSERT_TRUE(change && option && state);
        EXPECT_FALSE(option->isVisible());
        EXPECT_FLOAT_EQ(state->getPosition().x, c.stateAtRightEdge ? 1800 : layoutStateX);

        // A dart's light script, then the steady frame 0.9 s later.
        dart("T20");
        host::Host::instance().clearBoardCommands();
        step(1.0);
        ASSERT_FALSE(host::Host::instance().boardCommands().empty());
        EXPECT_EQ(host::Host::instance().boardCommands().back().kind, host::BoardCommand::Kind::LightCommand);

        // Three triple 20s in the turn: the ton 80 video plays until the change resets the bar.
        dart("T20");
        dart("T20");
        sentAfter(3);
        step(1.0);
        ASSERT_TRUE(change->isVisible());
        EXPECT_NE(ctrl->getChildByName("VideoPlayer"), nullptr);
        ASSERT_TRUE(tap(change));
        EXPECT_EQ(sentAfter(1), Frames{changeFor(kThem)});
        EXPECT_FALSE(change->isVisible());
        EXPECT_EQ(ctrl->getChildByName("VideoPlayer"), nullptr) << "stopped at the reset";
        EXPECT_EQ(c.thrower(), 1);

        // The opponent's third dart shows no button on this device.
        for (int k = 0; k < 3; ++k)
            action(kThem, 2, 1, 1);
        step(1.0);
        EXPECT_FALSE(change->isVisible());
    }
}

} // namespace
