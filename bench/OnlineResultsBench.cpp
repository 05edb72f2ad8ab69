// The online results screen of a Cricket match, headless, log output off, logged in to the stand-in
// server: createScene with its ranking, rows, marks per round over twenty turns each and the upload frame
// handed to the socket.
#include "ScreenBenchEnvironment.h"
#include "StandinLogin.h"
#include "core/Context.h"
#include "net/Endpoints.h"
#include "net/EventQueue.h"
#include "net/WebSocket.h"
#include "online/client/LoginProtocol.h"
#include "online/client/OnlineCenter.h"
#include "online/matches/OnlineMatchPlayers.h"
#include "online/results/OnlineEndGameScene.h"
#include "support/StandinServer.h"

#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <vector>

namespace
{

// A new match's room record: the upload goes once per match, so every measurement gets a match of its own.
std::string room(int match)
{
    return R"({"ActionId":3001,"ErrorCode":0,"battleinfo":{"masterId":1,"rtc_roomID":"r)" + std::to_string(match) +
           R"(","gameMode":1,"gameType":5,"FirstAttackUser":{"UserID":1,"NickName":"Ann","Lang":"JP","PPD":30,"MPR":2},)"
           R"("LastAttackUser":{"UserID":2,"NickName":"Bob","Lang":"US","PPD":20,"MPR":3}}})";
}

class CricketResults : public ScreenBenchEnvironment
{
public:
    ~CricketResults()
    {
        engine::Director::reset();
        OnlineCenter::purge();
        net::EventQueue::instance().clear();
        net::EventQueue::instance().setHeld(false);
        net::Endpoints::setGameServer("");
    }

    // Logged in as Ann; the Cricket match with twenty turns each, ended on points (no winner), as its match
    // screen hands it over. False when the stand-in server could not be reached.
    bool start()
    {
        if (!server.ok() || server.control("account ann@x pw Ann A1") != "ok 1")
            return false;
        if (!loginToStandin(server, "ann@x"))
            return false;
        OnlineCenter* client = OnlineCenter::getInstance();
        client->receive(room(0), false);
        if (!OnlineMatchPlayers::takeRoomPlayers("CricketResults"))
            return false;
        outcome.turns.resize(2);
        for (int player = 0; player < 2; ++player)
        {
            std::vector<Round_item>& turns = outcome.turns[static_cast<size_t>(player)];
            for (int t = 0; t < 20; ++t)
            {
                Round_item turn;
                turn.first_count = t % 4;
                turn.second_count = (t + player) % 3;
                turn.third_count = t % 2 ? -1 : 1;
                turns.push_back(turn);
            }
        }
        Context::mPlayerList[0].total_Score = 120;
        Context::mPlayerList[1].total_Score = 95;
        show(engine::Scene::create());
        frames(1);
        return true;
    }

    darts_test::StandinServer server;
    online_results::MatchOutcome outcome;
};

void BM_OnlineCricketResultsCreateScene(benchmark::State& state)
{
    CricketResults results;
    if (!results.start())
    {
        state.SkipWithError("no session");
        return;
    }
    OnlineCenter* client = OnlineCenter::getInstance();
    int match = 0;
    online_results::MatchOutcome outcome = results.outcome;
    for (auto _ : state)
    {
        engine::Scene* scene = OnlineEndGameScene::createScene(1, 5, std::move(outcome));
        benchmark::DoNotOptimize(scene);
        state.PauseTiming();
        // The scene is freed with the next drain of the release pool.
        CricketResults::frames(1);
        client->receive(room(++match), false);
        CricketResults::forget();
        outcome = results.outcome;
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_OnlineCricketResultsCreateScene)->Unit(benchmark::kMicrosecond);

} // namespace
