// The 01 game with its real screen and control bar, headless, log output off: one dart from the board
// message to the light script sent and the screen updated (above 180, and below it where the hint table
// is read and the route layout loaded), and a whole 4-player 1501 game of 20 rounds played from the
// board with a frame after every message.
#include "ScreenBenchEnvironment.h"
#include "core/Context.h"
#include "games/zero_one/GameOneLogic.h"
#include "games/zero_one/GameOneScene.h"
#include "host/Host.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace
{

class ScreenGame : public ScreenBenchEnvironment
{
public:
    ~ScreenGame() { GameOneLogic::removeAllData(); }

    // The game as the player choice starts it, its screen entered and its transition over.
    GameOneLogic* start(int players, int score, int out)
    {
        std::vector<Player> list(static_cast<size_t>(players));
        for (size_t i = 0; i < list.size(); ++i)
        {
            list[i].name = "Player" + std::to_string(i + 1);
            list[i].outOption = out;
        }
        Context::setPlayerOrder(list);
        GameOneLogic::removeAllData();
        GameOneLogic* logic = GameOneLogic::getInstance();
        logic->init(players, score);
        show(GameOneScene::createScene());
        frames(3);
        forget();
        return logic;
    }
};

// One dart at the same remaining score each time: the turn is taken back (and a frame run, which lets
// the release pool drain) outside the measurement.
void throwDart(benchmark::State& state, GameOneLogic* logic, const std::vector<unsigned char>& message)
{
    host::Host& host = host::Host::instance();
    for (auto _ : state)
    {
        host.sendBoardMessage(message);
        state.PauseTiming();
        logic->reThrowDart();
        ScreenGame::frames(1);
        ScreenGame::forget();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations());
}

// 1501 - 60: a triple with its effect, far above any checkout.
void BM_ScreenDartAbove180(benchmark::State& state)
{
    ScreenGame game;
    GameOneLogic* logic = game.start(1, 1501, MyUtility::OPEN_OUT);
    throwDart(state, logic, *host::Host::dartMessage("T20"));
}
BENCHMARK(BM_ScreenDartAbove180);

// 121 - 1 = 120 with two darts left: the open-out table is read and its T20 T20 route layout loaded.
void BM_ScreenDartBelow180(benchmark::State& state)
{
    ScreenGame game;
    GameOneLogic* logic = game.start(1, 301, MyUtility::OPEN_OUT);
    host::Host& host = host::Host::instance();
    for (int i = 0; i < 3; ++i)
        host.sendBoardMessage(*host::Host::dartMessage("T20"));
    host.sendBoardMessage(host::Host::changeButtonMessage());
    ScreenGame::frames(1);
    throwDart(state, logic, *host::Host::dartMessage("O1"));
}
BENCHMARK(BM_ScreenDartBelow180);

// Four players, 1501, 20 rounds of T20 S1 S5 (66 a turn), each board message followed by one frame;
// the game ends when the round limit passes.
void BM_ScreenWhole1501Game(benchmark::State& state)
{
    ScreenGame game;
    host::Host& host = host::Host::instance();
    const std::vector<std::vector<unsigned char>> turn = {
        *host::Host::dartMessage("T20"), *host::Host::dartMessage("S1"), *host::Host::dartMessage("S5")};
    const std::vector<unsigned char> change = host::Host::changeButtonMessage();
    for (auto _ : state)
    {
        state.PauseTiming();
        GameOneLogic* logic = game.start(4, 1501, MyUtility::OPEN_OUT);
        state.ResumeTiming();
        while (!logic->IsGameOver())
        {
            for (const auto& dart : turn)
            {
                host.sendBoardMessage(dart);
                ScreenGame::frames(1);
            }
            host.sendBoardMessage(change);
            ScreenGame::frames(1);
        }
    }
    state.SetItemsProcessed(state.iterations() * 20 * 4 * 4);
}
BENCHMARK(BM_ScreenWhole1501Game)->Unit(benchmark::kMillisecond);

} // namespace
