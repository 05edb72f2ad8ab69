// The match: the match screen's toggles, the coin toss of the first-throw layer with a seeded draw, and the
// best-of-three flow on the results screen (winners, the decision, the order of the next game, a new match).
#include "SetupTestFixture.h"
#include "games/cricket/CricketGameScene.h"
#include "games/zero_one/GameOneScene.h"
#include "layouts/MatchModeLayout.h"
#include "results/EndGameScene.h"
#include "setup/MatchModeGameScene.h"
#include "setup/MatchModeLayer.h"
#include "setup/SelectGameScene.h"
#include "setup/SelectPlayerScene.h"
#include "ui/Button.h"

#include <string>
#include <vector>

using namespace engine;
using setup_test::kOwner;
using setup_test::kStoredGuest;
using setup_test::player;

namespace
{

using Names = std::vector<std::string>;

class MatchScreen : public setup_test::SetupScreenTest
{
protected:
    void SetUp() override
    {
        SetupScreenTest::SetUp();
        runAlone(SelectGameScene::createScene());
        director()->pushScene(MatchModeGameScene::createScene());
        settle();
        ASSERT_NE(running<MatchModeGameScene>(), nullptr);
        sounds();
    }
    static std::string mode(int game) { return MatchGameLogic::getInstance()->getGameRound(game)->getGameMode(); }
    bool enabled(const std::string& path)
    {
        auto* button = dynamic_cast<ui::Button*>(find(path));
        return button && button->isEnabled();
    }
};

// Untouched toggles once left the games without a mode, and OK led to a match that started nothing. The
// toggles show a default choice, which the match takes, so OK always leads to a whole match.
TEST_F(MatchScreen, TheTogglesShowADefaultChoiceThatTheMatchTakes)
{
    EXPECT_EQ(mode(0), "501");
    EXPECT_EQ(mode(1), "STANDARD CRICKET");
    EXPECT_EQ(mode(2), "501");
    for (const char* shownChosen : {"Scene/Button_G101", "Scene/Button_G2CR", "Scene/Button_G301"})
        EXPECT_FALSE(enabled(shownChosen)) << shownChosen;
    for (const char* open : {"Scene/Button_G1CR", "Scene/Button_G201", "Scene/Button_G3CR"})
        EXPECT_TRUE(enabled(open)) << open;
    EXPECT_TRUE(enabled("Scene/Button_ok"));
}

TEST_F(MatchScreen, EachGameTakesTheModeOfTheToggleChosenLast)
{
    ASSERT_TRUE(tap("Scene/Button_G1CR"));
    ASSERT_TRUE(tap("Scene/Button_G101"));
    ASSERT_TRUE(tap("Scene/Button_G201"));
    ASSERT_TRUE(tap("Scene/Button_G3CR"));
    EXPECT_EQ(mode(0), "501");
    EXPECT_EQ(mode(1), "501");
    EXPECT_EQ(mode(2), "STANDARD CRICKET");
    // A chosen toggle shows as chosen and takes no touch; its partner is open again.
    EXPECT_FALSE(enabled("Scene/Button_G101"));
    EXPECT_TRUE(enabled("Scene/Button_G1CR"));
    EXPECT_FALSE(enabled("Scene/Button_G3CR"));
    EXPECT_TRUE(enabled("Scene/Button_G301"));
    EXPECT_EQ(sounds(), Names(4, "audio/btn.mp3"));
}

// Should a game still be without a mode (both its toggles open), OK stays off and starts nothing.
TEST_F(MatchScreen, OkWaitsUntilEveryGameHasAMode)
{
    for (const char* toggle : {"Scene/Button_G301", "Scene/Button_G3CR"})
        dynamic_cast<ui::Button*>(find(toggle))->setEnabled(true);
    // The screen takes the toggles' choice when it is entered again, as after a return from the player choice.
    director()->pushScene(Scene::create());
    settle();
    director()->popScene();
    settle();
    ASSERT_NE(running<MatchModeGameScene>(), nullptr);
    EXPECT_EQ(mode(2), "");
    EXPECT_FALSE(enabled("Scene/Button_ok"));
    running<MatchModeGameScene>()->BtnCallBack(find("Scene/Button_ok"), ui::Widget::TouchEventType::ENDED);
    settle();
    EXPECT_NE(running<MatchModeGameScene>(), nullptr) << "no player choice for a match with a game unchosen";
    ASSERT_TRUE(tap("Scene/Button_G3CR"));
    EXPECT_TRUE(enabled("Scene/Button_ok"));
}

// Coming back from the player choice makes a new match: it must take the modes the toggles still show, or
// OK would lead to a match that starts nothing.
TEST_F(MatchScreen, ComingBackFromThePlayerChoiceKeepsTheChosenModes)
{
    ASSERT_TRUE(tap("Scene/Button_G1CR"));
    ASSERT_TRUE(tap("Scene/Button_G201"));
    ASSERT_TRUE(tap("Scene/Button_ok"));
    EXPECT_EQ(sounds().back(), "audio/decision4demo.mp3");
    settle();
    auto* players = running<SelectPlayerScene>();
    ASSERT_NE(players, nullptr);
    EXPECT_EQ(players->getModeName(), "MATCH MODE");
    ASSERT_TRUE(tap("Scene/Button_back"));
    settle();
    ASSERT_NE(running<MatchModeGameScene>(), nullptr);
    EXPECT_EQ(mode(0), "STANDARD CRICKET");
    EXPECT_EQ(mode(1), "501");
    EXPECT_EQ(mode(2), "501");
}

TEST_F(MatchScreen, BackReturnsToTheGameTypeMenu)
{
    ASSERT_TRUE(tap("Scene/Button_back"));
    EXPECT_EQ(sounds(), Names{"audio/back_listdemo.mp3"});
    settle();
    EXPECT_NE(running<SelectGameScene>(), nullptr);
    EXPECT_EQ(director()->getSceneCount(), 1u);
}

class CoinToss : public setup_test::SetupScreenTest
{
protected:
    void SetUp() override
    {
        SetupScreenTest::SetUp();
        Context::setPlayerOrder({player("Guest"), player("Guest")});
        layer = MatchModeLayer::create();
        ASSERT_NE(layer, nullptr);
        show(layer);
        layer->setPosition(Vec2(0, director()->getVisibleSize().height / 2));
        sounds();
    }
    void TearDown() override
    {
        engine::Clock::setNowSource({});
        SetupScreenTest::TearDown();
    }
    std::string icon(int card) { return find("//Player" + std::to_string(card) + "/icon")->getDescriptionTexture(); }
    Node* coin() { return layer->getChildByName("Coin"); }
    bool enabled(const std::string& path)
    {
        auto* widget = dynamic_cast<ui::Widget*>(find(path));
        return widget && widget->isEnabled();
    }

    MatchModeLayer* layer = nullptr;
};

TEST_F(CoinToss, TheSeededDrawLandsTheCoinOnACardAndTheTappedCardThrowsFirst)
{
    EXPECT_EQ(textAt("//Player0/Text"), "Guest1");
    EXPECT_EQ(textAt("//Player1/Text"), "Guest2");
    EXPECT_FALSE(enabled("//Player0"));
    EXPECT_FALSE(enabled("//Button_start"));
    for (std::time_t now : {1000, 1001, 1002, 1003})
    {
        SCOPED_TRACE(now);
        // The draw is seeded with the time of day.
        engine::Clock::seed(static_cast<uint32_t>(now));
        const int expected = engine::Clock::random() % 2;
        engine::Clock::setNowSource([now] { return now; });
        darts_test::LogCapture log;
        ASSERT_TRUE(tap("//Button_cork"));
        EXPECT_EQ(sounds(), Names{"audio/coin-spinning.mp3"});
        EXPECT_TRUE(coin()->isVisible());
        EXPECT_FLOAT_EQ(coin()->getScale(), 4.0f);
        step(1.9);
        EXPECT_FALSE(enabled("//Player0"));
        step(0.5);
        EXPECT_TRUE(log.contains("<MatchModeLayer> randam:" + std::to_string(expected)));
        EXPECT_TRUE(enabled("//Player0"));
        EXPECT_TRUE(enabled("//Player1"));
        Node* landed = find("//Player" + std::to_string(expected));
        EXPECT_EQ(coin()->getPosition(), landed->getPosition());
        EXPECT_FLOAT_EQ(coin()->getScale(), 1.0f);
        EXPECT_EQ(layer->getFirstPlayer(), -1);

        // The card tapped decides, whichever the coin landed on.
        const int other = 1 - expected;
        ASSERT_TRUE(tap("//Player" + std::to_string(other)));
        EXPECT_EQ(layer->getFirstPlayer(), other);
        EXPECT_TRUE(enabled("//Button_start"));
        EXPECT_TRUE(find("//Player" + std::to_string(other) + "/Text_first")->isVisible());
        EXPECT_FALSE(find("//Player" + std::to_string(expected) + "/Text_first")->isVisible());
        EXPECT_EQ(find("//Player" + std::to_string(other))->getDescriptionTexture(),
                  "Res/selectplayer/VarorOzer_common_play1.png");
        // Two anonymous guests: the first thrower shows red, the other blue.
        EXPECT_EQ(icon(other), "Res/selectplayer/VarorOzer_red_men.png");
        EXPECT_EQ(icon(expected), "Res/selectplayer/VarorOzer_blue_men.png");
    }
}

TEST_F(CoinToss, ATossWhileTheCoinSpinsKeepsTheFirstDraw)
{
    ASSERT_TRUE(tap("//Button_cork"));
    step(1.5);
    ASSERT_TRUE(tap("//Button_cork"));
    EXPECT_EQ(sounds(), Names(2, "audio/coin-spinning.mp3"));
    step(0.6);
    EXPECT_TRUE(enabled("//Player0"));
}

// The match as the results screen runs it: each game is finished with the given totals and ends on the
// results screen, whose next (or again) starts the next game.
class MatchFlow : public setup_test::SetupScreenTest
{
protected:
    void startMatch(const char* g1, const char* g2, const char* g3)
    {
        runAlone(Scene::create());
        MatchGameLogic* match = MatchGameLogic::getInstance();
        const char* modes[] = {g1, g2, g3};
        Context::setPlayerOrder({player(kOwner, true), player(kStoredGuest)});
        Context::mPlayerList[1].outOption = MyUtility::DOUBLE_OUT;
        for (int i = 0; i < 3; ++i)
        {
            match->getGameRound(i)->setGameMode(modes[i]);
            match->getGameRound(i)->setPlayerList(Context::mPlayerList);
        }
        startGame(g1);
    }
    static void startGame(const std::string& mode)
    {
        const int n = static_cast<int>(Context::mPlayerList.size());
        if (mode == "501")
        {
            GameOneLogic::removeAllData();
            GameOneLogic::getInstance()->init(n, 501);
            GameOneLogic::getInstance()->setIsMatch(true);
        }
        else
        {
            CricketGameLogic::removeAllData();
            CricketGameLogic::getInstance()->init(CRICKET_STANDARD, n);
            CricketGameLogic::getInstance()->setIsMatch(true);
        }
    }
    // Ends the running game with these totals for the first and the second thrower.
    void finish(int first, int second)
    {
        const bool cricket = running<CricketGameScene>() != nullptr;
        Context::mPlayerList[0].total_Score = first;
        Context::mPlayerList[1].total_Score = second;
        run(EndGameScene::createScene(cricket ? GameType::TYPE_CRICKET : GameType::TYPE_01));
        ASSERT_NE(running<EndGameScene>(), nullptr);
    }
    static Names order()
    {
        Names names;
        for (const Player& p : Context::mPlayerList)
            names.push_back(p.name);
        return names;
    }
    static GameRound* game(int i) { return MatchGameLogic::getInstance()->getGameRound(i); }
    bool shown(const std::string& path) { return find(path)->isVisible(); }
};

// In the 01 game the lower total wins; in Cricket the higher.
TEST_F(MatchFlow, TheLoserOfEachGameThrowsFirstInTheNext)
{
    const struct
    {
        const char* what;
        int game1[2];
        Names game2Order;
        const char* game1Winner;
        int game2[2];
        Names game3Order;
    } cases[] = {
        // game 1 (501) won by its first thrower, game 2 (Cricket) by the other: one win each.
        {"first thrower wins game 1", {0, 100}, {kStoredGuest, kOwner}, kOwner, {80, 50}, {kOwner, kStoredGuest}},
        {"second thrower wins game 1",
         {100, 0},
         {kOwner, kStoredGuest},
         kStoredGuest,
         {80, 50},
         {kStoredGuest, kOwner}},
        // A draw: the later thrower is the recorded winner, and throws first in the next game.
        {"draw in game 1", {40, 40}, {kStoredGuest, kOwner}, kStoredGuest, {50, 80}, {kStoredGuest, kOwner}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        MatchGameLogic::removeAllData();
        startMatch("501", "STANDARD CRICKET", "501");
        run(GameOneScene::createScene());
        finish(c.game1[0], c.game1[1]);
        EXPECT_TRUE(game(0)->IsEnd());
        EXPECT_FALSE(game(1)->IsEnd());
        EXPECT_EQ(game(0)->getWiner(), c.game1Winner);
        EXPECT_TRUE(shown("//Button_next"));
        EXPECT_FALSE(shown("//Button_again"));
        sounds();
        ASSERT_TRUE(tap("//Button_next"));
        EXPECT_EQ(sounds(), Names{"audio/game_start.mp3"});
        settle();
        ASSERT_NE(running<CricketGameScene>(), nullptr);
        EXPECT_TRUE(CricketGameLogic::getInstance()->IsMatch());
        EXPECT_EQ(order(), c.game2Order);

        finish(c.game2[0], c.game2[1]);
        EXPECT_TRUE(game(1)->IsEnd());
        ASSERT_NE(game(0)->getWiner(), game(1)->getWiner());
        EXPECT_TRUE(shown("//Button_next"));
        // The board's change button means next in a match.
        change();
        settle();
        ASSERT_NE(running<GameOneScene>(), nullptr);
        EXPECT_TRUE(GameOneLogic::getInstance()->IsMatch());
        EXPECT_EQ(order(), c.game3Order);
        // The options chosen at the start follow the player into every game.
        const Player& ben = Context::mPlayerList[order()[0] == kStoredGuest ? 0 : 1];
        EXPECT_EQ(ben.outOption, MyUtility::DOUBLE_OUT);
    }
}

// The first thrower closes every target at 0:0 and wins: the game is credited to them, not to the later
// thrower as a draw would be, and the loser throws first in game 2.
TEST_F(MatchFlow, ACricketGameWonOnEqualPointsIsCreditedToTheCloser)
{
    startMatch("STANDARD CRICKET", "501", "501");
    run(CricketGameScene::createScene());
    CricketGameLogic* cricket = CricketGameLogic::getInstance();
    for (int target : OpenArea::kTargets)
        cricket->getAreaList()[0].getAreaCount(target) = 3;
    cricket->getAreaList()[0].getAreaCount(25) = 2;
    dart("SB");
    ASSERT_EQ(cricket->getWinner(), 0);
    step(2.1);
    settle();
    ASSERT_NE(running<EndGameScene>(), nullptr);
    EXPECT_EQ(game(0)->getWiner(), kOwner);
    ASSERT_TRUE(tap("//Button_next"));
    settle();
    ASSERT_NE(running<GameOneScene>(), nullptr);
    EXPECT_EQ(order(), (Names{kStoredGuest, kOwner}));
}

TEST_F(MatchFlow, TwoWinsDecideTheMatchAndAgainStartsANewOne)
{
    startMatch("501", "STANDARD CRICKET", "501");
    run(GameOneScene::createScene());
    finish(0, 100);
    ASSERT_TRUE(tap("//Button_next"));
    settle();
    // Game 2: the stored guest throws first; the owner wins again.
    ASSERT_EQ(order(), (Names{kStoredGuest, kOwner}));
    finish(20, 90);
    EXPECT_EQ(game(1)->getWiner(), kOwner);
    EXPECT_TRUE(game(2)->IsEnd());
    EXPECT_FALSE(shown("//Button_next"));
    EXPECT_TRUE(shown("//Button_again"));
    sounds();
    ASSERT_TRUE(tap("//Button_again"));
    EXPECT_EQ(sounds(), Names{"audio/game_start.mp3"});
    settle();
    // A new match: game 1 again, in the start order, with nothing ended.
    ASSERT_NE(running<GameOneScene>(), nullptr);
    EXPECT_EQ(order(), (Names{kOwner, kStoredGuest}));
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(game(i)->IsEnd());
    EXPECT_EQ(GameOneLogic::getInstance()->getStandarScore(), 501);
}

TEST_F(MatchFlow, AfterAThirdGameTheChangeButtonStartsANewMatch)
{
    startMatch("STANDARD CRICKET", "STANDARD CRICKET", "STANDARD CRICKET");
    run(CricketGameScene::createScene());
    finish(100, 0);
    ASSERT_TRUE(tap("//Button_next"));
    settle();
    finish(100, 0);
    ASSERT_TRUE(tap("//Button_next"));
    settle();
    finish(0, 100);
    EXPECT_TRUE(game(2)->IsEnd());
    EXPECT_FALSE(shown("//Button_next"));
    change();
    settle();
    ASSERT_NE(running<CricketGameScene>(), nullptr);
    EXPECT_EQ(order(), (Names{kOwner, kStoredGuest}));
    EXPECT_FALSE(game(0)->IsEnd());
}

TEST_F(MatchFlow, ANextGameWithoutAModeStartsNothing)
{
    startMatch("501", "", "");
    run(GameOneScene::createScene());
    finish(0, 100);
    sounds();
    ASSERT_TRUE(tap("//Button_next"));
    settle();
    EXPECT_NE(running<EndGameScene>(), nullptr);
    EXPECT_TRUE(sounds().empty());
}

} // namespace
