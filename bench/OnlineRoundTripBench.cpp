// One social-id request (1011) from the online client through the stand-in game server and back to its
// receiver on this thread: the worker thread, the loopback and the server's work, with the median and the
// 99th percentile of the round trips. Then the same request sent right behind a heartbeat, which the
// server does not answer: the second of two frames sent back to back.
#include "RoundTrips.h"
#include "StandinLogin.h"
#include "engine/Log.h"
#include "net/Endpoints.h"
#include "net/EventQueue.h"
#include "net/WebSocket.h"
#include "online/client/GetSNSProtocol.h"
#include "online/client/OnlineCenter.h"
#include "online/client/ScutCallBack.h"
#include "support/StandinServer.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

namespace
{
struct Answer : ScutCallBack
{
    int answers = 0;
    void scutCallback(int, std::string) override { ++answers; }
};

bool deliverMessage()
{
    return net::EventQueue::instance().deliverUntil(
        net::WebSocket::kChannel, [](const net::Event& e) { return e.kind == net::Event::Kind::Message; },
        std::chrono::seconds(5));
}

// Round trips of the 1011 request; `behindHeartbeat`: each sent right behind a heartbeat.
void roundTrips(benchmark::State& state, bool behindHeartbeat)
{
    engine::logging::setOutputEnabled(false);
    darts_test::StandinServer server;
    if (!server.ok() || server.control("account ann@x pw Ann A1 Fb=ann") != "ok 1" || !loginToStandin(server, "ann@x"))
    {
        state.SkipWithError("the stand-in server did not start or refused the login");
        return;
    }
    OnlineCenter* client = OnlineCenter::getInstance();
    Answer answer;
    std::vector<double> micros;
    for (auto _ : state)
    {
        auto start = std::chrono::steady_clock::now();
        if (behindHeartbeat)
            client->sendHeartbeat();
        auto ask = std::make_unique<GetSNSProtocol>();
        ask->setUserId(1);
        client->send(std::move(ask), &answer);
        if (!deliverMessage())
        {
            state.SkipWithError("no answer");
            break;
        }
        micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    reportRoundTrips(state, micros);
    state.counters["answers"] = answer.answers;
    OnlineCenter::purge();
    net::EventQueue::instance().clear();
    net::EventQueue::instance().setHeld(false);
    net::Endpoints::setGameServer("");
}

void BM_OnlineRoundTrip1011(benchmark::State& state)
{
    roundTrips(state, false);
}
BENCHMARK(BM_OnlineRoundTrip1011)->Iterations(2000)->Unit(benchmark::kMicrosecond);

// A heartbeat and the request sent back to back: the time the request waits behind the heartbeat (for
// its acknowledgement, when the sockets let the kernel gather small frames) is part of its round trip.
void BM_BackToBackSecondFrame(benchmark::State& state)
{
    roundTrips(state, true);
}
BENCHMARK(BM_BackToBackSecondFrame)->Iterations(1000)->Unit(benchmark::kMicrosecond);
} // namespace
