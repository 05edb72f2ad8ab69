// The online count-up match in HALF IT with its real screen and bar, headless, log output off, logged in
// to the stand-in server: one relayed dart of the opponent from the pushed text to the lights and screen
// updated, and one own dart from the board message to its game action handed to the socket and the
// screen updated.
#include "OnlineBenchMatch.h"
#include "ScreenBenchEnvironment.h"
#include "core/Context.h"
#include "online/client/OnlineCenter.h"
#include "online/matches/OnlineCountUpGameLogic.h"
#include "online/matches/OnlineCountUpGameScene.h"

#include <benchmark/benchmark.h>

#include <string>

namespace
{

class HalfItMatch : public ScreenBenchEnvironment
{
public:
    ~HalfItMatch()
    {
        OnlineCountUpGameLogic::removeAllData();
        online_bench::endSession();
    }

    // Logged in as Ann, who throws first against Bob; the match screen entered and started. Null when the
    // stand-in server could not be reached.
    OnlineCountUpGameLogic* start()
    {
        if (!online_bench::login(server, online_bench::room(2, 4)))
            return nullptr;
        OnlineCountUpGameLogic::removeAllData();
        OnlineCountUpGameLogic* rules = OnlineCountUpGameLogic::getInstance();
        rules->init(2, HALF_IT);
        show(OnlineCountUpGameScene::createScene());
        frames(3);
        online_bench::opponentReady();
        frames(330); // the start check at 5 s and the opening banners
        forget();
        return rules->isMatchStarted() ? rules : nullptr;
    }

    darts_test::StandinServer server;
};

// The opponent's turn, then its dart on the round's target again and again: the turn is taken back
// outside the measurement.
void BM_OnlineHalfItRelayedDart(benchmark::State& state)
{
    HalfItMatch match;
    OnlineCountUpGameLogic* rules = match.start();
    if (!rules)
    {
        state.SkipWithError("no match");
        return;
    }
    rules->sendChangePlayer();
    const std::string push = R"({"ActionId":3004,"ErrorCode":0,"fromUserId":2,"gameAction":2,"area":3,"value":15})";
    OnlineCenter* client = OnlineCenter::getInstance();
    // A triple 15 on round 1's target: 40 + 45.
    client->receive(push, false);
    if (Context::mPlayerList[1].total_Score != 85)
    {
        state.SkipWithError("the relayed dart did not count");
        return;
    }
    rules->reThrowDart();
    for (auto _ : state)
    {
        client->receive(push, false);
        state.PauseTiming();
        rules->reThrowDart();
        HalfItMatch::frames(1);
        HalfItMatch::forget();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_OnlineHalfItRelayedDart)->Unit(benchmark::kMicrosecond);

// The own turn: the board's dart is sent to the opponent, then filtered, scored and shown.
void BM_OnlineHalfItLocalDart(benchmark::State& state)
{
    HalfItMatch match;
    OnlineCountUpGameLogic* rules = match.start();
    if (!rules)
    {
        state.SkipWithError("no match");
        return;
    }
    host::Host& host = host::Host::instance();
    const std::vector<unsigned char> message = *host::Host::dartMessage("T15");
    host.sendBoardMessage(message);
    if (Context::mPlayerList[0].total_Score != 85)
    {
        state.SkipWithError("the own dart did not count");
        return;
    }
    rules->reThrowDart();
    for (auto _ : state)
    {
        host.sendBoardMessage(message);
        state.PauseTiming();
        rules->reThrowDart();
        HalfItMatch::frames(1);
        HalfItMatch::forget();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_OnlineHalfItLocalDart)->Unit(benchmark::kMicrosecond);

} // namespace
