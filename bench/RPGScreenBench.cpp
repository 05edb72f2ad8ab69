// The RPG with its real screen and control bar, headless, log output off: a dart that hurts the boss, from
// the board message to the light script sent and the screen updated (dart text, attack effect), and the
// last hero's change of turn that starts the boss's strike.
#include "ScreenBenchEnvironment.h"
#include "engine/Clock.h"
#include "games/party/RPGGameLogic.h"
#include "games/party/RPGGameScene.h"
#include "host/Host.h"

#include <benchmark/benchmark.h>

#include <ctime>
#include <vector>

namespace
{

// A second at which the heal number drawn is not 20: a T20 hurts the boss.
constexpr std::time_t kSomeDay = 1798000000;

// The RPG as the hero choice starts it, on its real screen, with the time of day fixed.
class RPGScreenGame : public ScreenBenchEnvironment
{
public:
    RPGScreenGame()
    {
        engine::Clock::setNowSource([] { return kSomeDay; });
    }
    ~RPGScreenGame()
    {
        RPGGameLogic::removeAllData();
        engine::Clock::setNowSource({});
    }

    RPGGameLogic* start(int heroes)
    {
        RPGGameLogic::removeAllData();
        RPGGameLogic* logic = RPGGameLogic::getInstance();
        for (int i = 0; i < heroes; ++i)
            logic->addRule(static_cast<RoleType>(ROLE_7 + i), -101, "Guest");
        logic->init();
        show(RPGGameScene::createScene());
        frames(3);
        forget();
        return logic;
    }
};

// Four heroes; hero 0 throws T20 each time, the turn taken back outside the measurement.
void BM_RPGScreenDartHurtsTheBoss(benchmark::State& state)
{
    RPGScreenGame game;
    RPGGameLogic* logic = game.start(4);
    host::Host& host = host::Host::instance();
    const std::vector<unsigned char> message = *host::Host::dartMessage("T20");
    for (auto _ : state)
    {
        host.sendBoardMessage(message);
        state.PauseTiming();
        if (logic->getBossRole().getRoleBlood() != logic->getBossRole().getRoleTotalBlood() - 60)
            state.SkipWithError("the dart did not hurt the boss");
        logic->reThrowDart();
        RPGScreenGame::frames(1);
        RPGScreenGame::forget();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RPGScreenDartHurtsTheBoss);

// Four heroes; the fourth hero's change of turn: the turn saved, a new heal number, the boss's damage and
// target drawn, every standing hero put at rest and the strike scheduled. The game starts again outside
// the measurement and the first three heroes pass their turns.
void BM_RPGScreenChangeStartsTheStrike(benchmark::State& state)
{
    RPGScreenGame game;
    RPGGameLogic* logic = game.start(4);
    host::Host& host = host::Host::instance();
    const std::vector<unsigned char> change = host::Host::changeButtonMessage();
    auto toLastHero = [&]
    {
        logic->reStartInGame();
        for (int i = 0; i < 3; ++i)
            host.sendBoardMessage(change);
        RPGScreenGame::frames(1);
        RPGScreenGame::forget();
    };
    toLastHero();
    for (auto _ : state)
    {
        host.sendBoardMessage(change);
        state.PauseTiming();
        if (!logic->IsBossAttacking())
            state.SkipWithError("the change did not start the strike");
        toLastHero();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RPGScreenChangeStartsTheStrike);

} // namespace
