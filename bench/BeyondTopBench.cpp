// BEYOND TOP with its real screen and control bar, headless, log output off: one dart from the board
// message to the light script sent and the screen updated, and the third dart apart, which also judges
// the turn and shows the clear or miss overlay.
#include "ScreenBenchEnvironment.h"
#include "core/Context.h"
#include "games/party/BeyondTopGameLogic.h"
#include "games/party/BeyondTopScene.h"
#include "host/Host.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace
{

class BeyondTopGame : public ScreenBenchEnvironment
{
public:
    ~BeyondTopGame() { BeyondTopGameLogic::removeAllData(); }

    // The game as the player choice starts it, its screen entered and its banners over.
    BeyondTopGameLogic* start(int players)
    {
        std::vector<Player> list(static_cast<size_t>(players));
        for (size_t i = 0; i < list.size(); ++i)
            list[i].name = "Player" + std::to_string(i + 1);
        Context::setPlayerOrder(list);
        BeyondTopGameLogic::removeAllData();
        BeyondTopGameLogic* logic = BeyondTopGameLogic::getInstance();
        logic->init();
        show(BeyondTopScene::createScene());
        frames(150);
        forget();
        return logic;
    }
};

// The turn is taken back, the darts before the measured one thrown again and a frame run (which lets
// the release pool drain) outside the measurement.
void throwDart(benchmark::State& state, int before, const char* dart)
{
    BeyondTopGame game;
    BeyondTopGameLogic* logic = game.start(4);
    host::Host& host = host::Host::instance();
    const std::vector<unsigned char> measured = *host::Host::dartMessage(dart);
    const std::vector<unsigned char> first = *host::Host::dartMessage("S1");
    for (auto _ : state)
    {
        state.PauseTiming();
        logic->reThrowDart();
        for (int i = 0; i < before; ++i)
            host.sendBoardMessage(first);
        BeyondTopGame::frames(1);
        BeyondTopGame::forget();
        state.ResumeTiming();
        host.sendBoardMessage(measured);
    }
    state.SetItemsProcessed(state.iterations());
}

// A first dart: a triple with its effect.
void BM_BeyondTopScreenDart(benchmark::State& state)
{
    throwDart(state, 0, "T20");
}
BENCHMARK(BM_BeyondTopScreenDart);

// A third dart: the turn judged a clear, the change button brought in and the overlay shown.
void BM_BeyondTopScreenThirdDart(benchmark::State& state)
{
    throwDart(state, 2, "T20");
}
BENCHMARK(BM_BeyondTopScreenThirdDart);

} // namespace
