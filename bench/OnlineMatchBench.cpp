// The online 01 match with its real screen and bar, headless, log output off, logged in to the stand-in
// server: one relayed dart of the opponent from the pushed text to the lights and screen updated (above
// 180, and below it where the hint table is read), and one own dart from the board message to its game
// action handed to the socket and the screen updated.
#include "ScreenBenchEnvironment.h"
#include "StandinLogin.h"
#include "core/Context.h"
#include "net/Endpoints.h"
#include "net/EventQueue.h"
#include "net/WebSocket.h"
#include "online/client/LoginProtocol.h"
#include "online/client/OnlineCenter.h"
#include "online/matches/OnlineGameOneLogic.h"
#include "online/matches/OnlineGameOneScene.h"
#include "support/StandinServer.h"

#include <benchmark/benchmark.h>

#include <string>

namespace
{

const std::string kRoom =
    R"({"ActionId":3001,"ErrorCode":0,"battleinfo":{"masterId":1,"rtc_roomID":"r","gameMode":0,"gameType":0,)"
    R"("FirstAttackUser":{"UserID":1,"NickName":"Ann"},"LastAttackUser":{"UserID":2,"NickName":"Bob"}}})";

std::string opponentDart(int area, int value)
{
    return R"({"ActionId":3004,"ErrorCode":0,"fromUserId":2,"gameAction":2,"area":)" + std::to_string(area) +
           R"(,"value":)" + std::to_string(value) + "}";
}

class OnlineMatch : public ScreenBenchEnvironment
{
public:
    ~OnlineMatch()
    {
        OnlineGameOneLogic::removeAllData();
        engine::Director::reset();
        OnlineCenter::purge();
        net::EventQueue::instance().clear();
        net::EventQueue::instance().setHeld(false);
        net::Endpoints::setGameServer("");
    }

    // Logged in as Ann, who throws first against Bob; the match screen entered and started. Null when the
    // stand-in server could not be reached.
    OnlineGameOneLogic* start()
    {
        if (!server.ok() || server.control("account ann@x pw Ann A1") != "ok 1")
            return nullptr;
        if (!loginToStandin(server, "ann@x"))
            return nullptr;
        OnlineCenter* client = OnlineCenter::getInstance();
        client->receive(kRoom, false);
        OnlineGameOneLogic::removeAllData();
        OnlineGameOneLogic* rules = OnlineGameOneLogic::getInstance();
        rules->init(2);
        show(OnlineGameOneScene::createScene());
        frames(3);
        client->receive(R"({"ActionId":3004,"ErrorCode":0,"fromUserId":2,"gameAction":1})", false);
        frames(330); // the start check at 5 s and the opening banners
        forget();
        return rules->isMatchStarted() ? rules : nullptr;
    }

    darts_test::StandinServer server;
};

// The opponent's turn, then its dart again and again: the turn is taken back outside the measurement.
void relayedDart(benchmark::State& state, int startScore, int area, int value)
{
    OnlineMatch match;
    OnlineGameOneLogic* rules = match.start();
    if (!rules)
    {
        state.SkipWithError("no match");
        return;
    }
    rules->sendChangePlayer();
    Context::mPlayerList[1].setStandardScore(startScore);
    const std::string push = opponentDart(area, value);
    OnlineCenter* client = OnlineCenter::getInstance();
    for (auto _ : state)
    {
        client->receive(push, false);
        state.PauseTiming();
        rules->reThrowDart();
        OnlineMatch::frames(1);
        OnlineMatch::forget();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations());
}

// 501 - 60: a triple with its effect, far above any checkout.
void BM_OnlineRelayedDartAbove180(benchmark::State& state)
{
    relayedDart(state, 501, 3, 20);
}
BENCHMARK(BM_OnlineRelayedDartAbove180)->Unit(benchmark::kMicrosecond);

// 121 - 1 = 120 with two darts left: the open-out table is read and its route layout loaded.
void BM_OnlineRelayedDartBelow180(benchmark::State& state)
{
    relayedDart(state, 121, 1, 1);
}
BENCHMARK(BM_OnlineRelayedDartBelow180)->Unit(benchmark::kMicrosecond);

// The own turn: the board's dart is sent to the opponent, then scored and shown.
void BM_OnlineLocalDart(benchmark::State& state)
{
    OnlineMatch match;
    OnlineGameOneLogic* rules = match.start();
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
        OnlineMatch::frames(1);
        OnlineMatch::forget();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_OnlineLocalDart)->Unit(benchmark::kMicrosecond);

} // namespace
