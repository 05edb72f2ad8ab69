// The online count-up match in HALF IT with its real screen and bar, headless, log output off, logged in
// to the stand-in server: one relayed dart of the opponent from the pushed text to the lights and screen
// updated, and one own dart from the board message to its game action handed to the socket and the
// screen updated.
#include "ScreenBenchEnvironment.h"
#include "core/Context.h"
#include "net/Endpoints.h"
#include "net/EventQueue.h"
#include "net/WebSocket.h"
#include "online/client/LoginProtocol.h"
#include "online/client/OnlineCenter.h"
#include "online/matches/OnlineCountUpGameLogic.h"
#include "online/matches/OnlineCountUpGameScene.h"
#include "support/StandinServer.h"

#include <benchmark/benchmark.h>

#include <string>

namespace
{

const std::string kRoom =
    R"({"ActionId":3001,"ErrorCode":0,"battleinfo":{"masterId":1,"rtc_roomID":"r","gameMode":2,"gameType":4,)"
    R"("FirstAttackUser":{"UserID":1,"NickName":"Ann"},"LastAttackUser":{"UserID":2,"NickName":"Bob"}}})";

class HalfItMatch : public ScreenBenchEnvironment
{
public:
    ~HalfItMatch()
    {
        OnlineCountUpGameLogic::removeAllData();
        engine::Director::reset();
        OnlineCenter::purge();
        net::EventQueue::instance().clear();
        net::EventQueue::instance().setHeld(false);
        net::Endpoints::setGameServer("");
    }

    // Logged in as Ann, who throws first against Bob; the match screen entered and started. Null when the
    // stand-in server could not be reached.
    OnlineCountUpGameLogic* start()
    {
        if (!server.ok() || server.control("account ann@x pw Ann A1") != "ok 1")
            return nullptr;
        net::EventQueue::instance().setHeld(true);
        net::Endpoints::setGameServer(server.url());
        OnlineCenter* client = OnlineCenter::getInstance();
        auto* login = new LoginProtocol();
        login->setAccount("ann@x");
        login->setPwd("pw");
        client->login(login, nullptr);
        const bool answered = net::EventQueue::instance().deliverUntil(
            net::WebSocket::kChannel, [](const net::Event& e) { return e.kind == net::Event::Kind::Message; },
            std::chrono::seconds(5));
        if (!answered || !client->IsLogin())
            return nullptr;
        client->receive(kRoom, false);
        OnlineCountUpGameLogic::removeAllData();
        OnlineCountUpGameLogic* rules = OnlineCountUpGameLogic::getInstance();
        rules->init(2, HALF_IT);
        show(OnlineCountUpGameScene::createScene());
        frames(3);
        client->receive(R"({"ActionId":3004,"ErrorCode":0,"fromUserId":2,"gameAction":1})", false);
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
