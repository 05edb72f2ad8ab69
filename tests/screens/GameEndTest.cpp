// What every offline game does between its end and its results: the option menu's choices no longer act,
// so the results screen opens on time and the finished game's statistics are written once.
#include "SetupTestFixture.h"
#include "games/count_up/CountUpGameScene.h"
#include "games/cricket/CricketGameScene.h"
#include "games/zero_one/GameOneScene.h"
#include "layouts/DailogLayerLayout.h"
#include "results/EndGameScene.h"

#include <functional>
#include <string>

using namespace engine;
using setup_test::kOwner;
using setup_test::player;

namespace
{

struct Game
{
    const char* name;
    // Starts a one-player game of one round and returns its screen.
    std::function<Scene*()> start;
};

void PrintTo(const Game& game, std::ostream* os)
{
    *os << game.name;
}

class GameEnd : public setup_test::SetupScreenTest, public testing::WithParamInterface<Game>
{
protected:
    // Opens the option menu, picks the entry and confirms it, as a player would.
    void confirmOption(const std::string& entry)
    {
        ASSERT_TRUE(tap("//btn_option"));
        step(0.2);
        ASSERT_TRUE(tap("//" + entry));
        step(0.3);
        Node* ok = exists("//" + std::string(layouts::DailogLayer::kButtonOk))
                       ? find("//" + std::string(layouts::DailogLayer::kButtonOk))
                       : nullptr;
        ASSERT_NE(ok, nullptr) << "no confirmation box for " << entry;
        ASSERT_TRUE(tap(ok));
        frames(1);
    }
};

// A restart or the way home confirmed in the 2.0 s after the end used to start a new game or leave, and
// the finished game was never shown nor stored. Every game shares the guard through its control bar.
TEST_P(GameEnd, TheOptionMenuCannotThrowAFinishedGameAway)
{
    for (const char* entry : {"btn_restart_game", "btn_back_mainview", "btn_reset_dart_count", "btn_change_player"})
    {
        SCOPED_TRACE(entry);
        runAlone(Scene::create());
        Context::setPlayerOrder({player(kOwner, true)});
        run(GetParam().start());
        Context::mPlayerList[0].glory.Ton80 = 1;
        const std::string before = counters()[0][4];
        change(); // the board's change button ends the only round
        step(0.5);
        confirmOption(entry);
        step(1.0);
        settle();
        ASSERT_NE(running<EndGameScene>(), nullptr) << "the results open 2.0 s after the end";
        EXPECT_EQ(std::stoi(counters()[0][4]), std::stoi(before) + 1) << "the game's awards are stored";
        Scene* results = director()->getRunningScene();
        step(3.0);
        EXPECT_EQ(director()->getRunningScene(), results) << "the results open once";
        EXPECT_EQ(std::stoi(counters()[0][4]), std::stoi(before) + 1) << "and are written once";
    }
}

INSTANTIATE_TEST_SUITE_P(EveryGame, GameEnd,
                         testing::Values(Game{"ZeroOne",
                                              []
                                              {
                                                  GameOneLogic::removeAllData();
                                                  GameOneLogic::getInstance()->init(1, 301);
                                                  GameOneLogic::getInstance()->setTotalRound(1);
                                                  return GameOneScene::createScene();
                                              }},
                                         Game{"Cricket",
                                              []
                                              {
                                                  CricketGameLogic::removeAllData();
                                                  CricketGameLogic::getInstance()->init(CRICKET_STANDARD, 1);
                                                  CricketGameLogic::getInstance()->setTotalRound(1);
                                                  return CricketGameScene::createScene();
                                              }},
                                         Game{"CountUp",
                                              []
                                              {
                                                  CountUpGameLogic::removeAllData();
                                                  CountUpGameLogic::getInstance()->init(1, COUNT_UP);
                                                  CountUpGameLogic::getInstance()->setTotalRound(1);
                                                  return CountUpGameScene::createScene();
                                              }}),
                         [](const testing::TestParamInfo<Game>& game) { return std::string(game.param.name); });

} // namespace
