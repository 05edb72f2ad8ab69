// The online Cricket match with its real screen, marks board and bar, headless, log output off, logged in
// to the stand-in server: one relayed dart of the opponent from the pushed text to the lights and the
// screen updated, and one own dart from the board message to its game action handed to the socket and
// the screen updated.
#include "OnlineBenchMatch.h"
#include "ScreenBenchEnvironment.h"
#include "online/client/OnlineCenter.h"
#include "online/matches/OnlineCricketGameLogic.h"
#include "online/matches/OnlineCricketGameScene.h"

#include <benchmark/benchmark.h>

#include <string>

namespace
{

class CricketMatch : public ScreenBenchEnvironment
{
public:
    ~CricketMatch()
    {
        OnlineCricketGameLogic::removeAllData();
        online_bench::endSession();
    }

    // Logged in as Ann, who throws first against Bob; the match screen entered and started. Null when the
    // stand-in server could not be reached.
    OnlineCricketGameLogic* start()
    {
        if (!online_bench::login(server, online_bench::room(1, 0)))
            return nullptr;
        OnlineCricketGameLogic::removeAllData();
        OnlineCricketGameLogic* rules = OnlineCricketGameLogic::getInstance();
        rules->init(CRICKET_STANDARD, 2);
        show(OnlineCricketGameScene::createScene());
        frames(3);
        online_bench::opponentReady();
        frames(330); // the start check at 5 s and the opening banners
        forget();
        return rules->isMatchStarted() ? rules : nullptr;
    }

    darts_test::StandinServer server;
};

// The opponent's turn, then its triple 20 on the open 20 again and again: the turn is taken back outside
// the measurement.
void BM_OnlineCricketRelayedDart(benchmark::State& state)
{
    CricketMatch match;
    OnlineCricketGameLogic* rules = match.start();
    if (!rules)
    {
        state.SkipWithError("no match");
        return;
    }
    rules->sendChangePlayer();
    const std::string push = R"({"ActionId":3004,"ErrorCode":0,"fromUserId":2,"gameAction":2,"area":3,"value":20})";
    OnlineCenter* client = OnlineCenter::getInstance();
    for (auto _ : state)
    {
        client->receive(push, false);
        state.PauseTiming();
        rules->reThrowDart();
        CricketMatch::frames(1);
        CricketMatch::forget();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations());
    // The dart was scored, not dropped: the opponent's 20 is closed by one more.
    client->receive(push, false);
    state.counters["marks"] = rules->getAreaList()[1].getAreaCount(20);
}
BENCHMARK(BM_OnlineCricketRelayedDart)->Unit(benchmark::kMicrosecond);

// The own turn: the board's triple 20 is sent to the opponent, then marked and shown.
void BM_OnlineCricketLocalDart(benchmark::State& state)
{
    CricketMatch match;
    OnlineCricketGameLogic* rules = match.start();
    if (!rules)
    {
        state.SkipWithError("no match");
        return;
    }
    host::Host& host = host::Host::instance();
    const std::vector<unsigned char> message = *host::Host::dartMessage("T20");
    for (auto _ : state)
    {
        host.sendBoardMessage(message);
        state.PauseTiming();
        rules->reThrowDart();
        CricketMatch::frames(1);
        CricketMatch::forget();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations());
    host.sendBoardMessage(message);
    state.counters["marks"] = rules->getAreaList()[0].getAreaCount(20);
}
BENCHMARK(BM_OnlineCricketLocalDart)->Unit(benchmark::kMicrosecond);

} // namespace
