// Benchmark of one social-id request's round trip through a loopback WebSocket server.
#include "engine/Log.h"
#include "net/Endpoints.h"
#include "net/EventQueue.h"
#include "net/WebSocket.h"
#include "online/client/GetSNSProtocol.h"
#include "online/client/OnlineCenter.h"
#include "online/client/ScutCallBack.h"
#include "support/LoopbackServer.h"

#include <benchmark/benchmark.h>

#include <algorithm>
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

// Each iteration: the request leaves through the worker thread, the server answers, and the answer is
// delivered on this thread. Reported: the median and 99th percentile of single round trips.
void BM_OnlineRoundTrip1011(benchmark::State& state)
{
    engine::logging::setOutputEnabled(false);
    darts_test::LoopbackServer server;
    server.setResponder(
        [](const std::string& frame)
        {
            return std::vector<std::string>{
                R"({"MsgId":)" + std::to_string(darts_test::LoopbackServer::msgIdOf(frame)) +
                R"(,"ActionId":1011,"ErrorCode":0,"Fb":"f","Line":"l","Ig":"i","Whats":"w"})"};
        });
    net::EventQueue::instance().setHeld(true);
    net::Endpoints::setGameServer(server.url());
    OnlineCenter* client = OnlineCenter::getInstance();
    client->connect();
    auto wanted = [](net::Event::Kind kind) { return [kind](const net::Event& e) { return e.kind == kind; }; };
    if (!net::EventQueue::instance().deliverUntil(net::WebSocket::kChannel, wanted(net::Event::Kind::Open),
                                                  std::chrono::seconds(5)))
    {
        state.SkipWithError("no connection");
        return;
    }
    Answer answer;
    std::vector<double> micros;
    for (auto _ : state)
    {
        auto start = std::chrono::steady_clock::now();
        auto* ask = new GetSNSProtocol();
        ask->setUserId(4);
        client->send(ask, &answer);
        net::EventQueue::instance().deliverUntil(net::WebSocket::kChannel, wanted(net::Event::Kind::Message),
                                                 std::chrono::seconds(5));
        micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(micros.begin(), micros.end());
    if (!micros.empty())
    {
        state.counters["median_us"] = micros[micros.size() / 2];
        state.counters["p99_us"] = micros[std::min(micros.size() - 1, micros.size() * 99 / 100)];
    }
    state.counters["answers"] = answer.answers;
    OnlineCenter::purge();
    net::EventQueue::instance().clear();
    net::EventQueue::instance().setHeld(false);
    net::Endpoints::setGameServer("");
}
BENCHMARK(BM_OnlineRoundTrip1011)->Iterations(2000)->Unit(benchmark::kMicrosecond);
} // namespace
