// One social-id request (1011) and its answer through the stand-in game server over loopback, with the
// median and the 99th percentile of the round trips.
#include "RoundTrips.h"
#include "net/BlockingSocket.h"
#include "support/StandinServer.h"
#include "support/WireFrames.h"

#include <benchmark/benchmark.h>
#include <rapidjson/document.h>

#include <chrono>
#include <string>
#include <vector>

namespace
{

// Measures how long one request and its answer take on a single connection that is already logged
// in. The setup creates an account on the server, connects, logs in and takes the session id from
// the answer; none of that is timed. Each pass sends one text frame, waits up to 5 s for one frame
// back and keeps the elapsed microseconds, which are reported once the loop is over.
void StandinSocialIdRoundTrip(benchmark::State& state)
{
    darts_test::StandinServer server;
    if (!server.ok() || server.control("account ann@x pw Ann A1 Fb=ann") != "ok 1")
    {
        state.SkipWithError("the stand-in server did not start");
        return;
    }
    net::BlockingSocket socket;
    std::string error;
    net::BlockingSocket::Frame frame;
    if (!socket.connect(server.url(), "/", 5, error) ||
        !socket.sendText("?d=MsgId=0&sign=&uid=0&st=st&sid=&" +
                         darts_test::frames::request(wire::ActionId::Login, "account=ann@x&pwd=pw&lang=JP")) ||
        socket.receive(frame, 5) != net::BlockingSocket::Got::Frame)
    {
        state.SkipWithError("no login");
        return;
    }
    rapidjson::Document login;
    login.Parse(frame.data.c_str());
    // The unchanging part of each request, built once outside the timed section.
    std::string head = "&sign=&uid=1&st=st&sid=" + std::string(login["SessionID"].GetString()) + "&";
    std::vector<double> micros;
    // The login went out as MsgId 0, so the numbering goes on from 1.
    int msgId = 1;
    for (auto _ : state)
    {
        auto start = std::chrono::steady_clock::now();
        socket.sendText("?d=MsgId=" + std::to_string(msgId++) + head + "ActionId=1011&userId=1");
        if (socket.receive(frame, 5) != net::BlockingSocket::Got::Frame)
        {
            state.SkipWithError("no answer");
            return;
        }
        micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    reportRoundTrips(state, micros);
}
BENCHMARK(StandinSocialIdRoundTrip)->Unit(benchmark::kMicrosecond);

} // namespace
