// Benchmarks of the online client: reading and routing one opponent's dart and building one game-action frame,
// with the log output off.
#include "engine/Log.h"
#include "online/client/GameData.h"
#include "online/client/GameListener.h"
#include "online/client/OnlineCenter.h"
#include "online/client/SendGameActionProtocol.h"
#include "support/WireFrames.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace
{
struct Match : GameListener
{
    int sum = 0;
    void BattleDataListener(std::string json) override
    {
        GameData data(json);
        sum += data.getValue();
    }
};

void BM_OnlineRoute3004(benchmark::State& state)
{
    engine::logging::setOutputEnabled(false);
    Match match;
    OnlineCenter* client = OnlineCenter::getInstance();
    client->setBattleListener(&match);
    const std::string push = darts_test::frames::push(
        wire::ActionId::OpponentAction,
        R"("fromUserId":4,"gameAction":)" + std::to_string(wire::GameAction::Dart) + R"(,"area":3,"value":20)");
    for (auto _ : state)
        client->receive(push, false);
    benchmark::DoNotOptimize(match.sum);
    OnlineCenter::purge();
}
BENCHMARK(BM_OnlineRoute3004);

void BM_OnlineBuild3003(benchmark::State& state)
{
    engine::logging::setOutputEnabled(false);
    OnlineCenter* client = OnlineCenter::getInstance(); // no connection: the frame is built and logged only
    for (auto _ : state)
    {
        auto dart = std::make_unique<SendGameActionProtocol>();
        dart->setToUserID(4);
        dart->setGameAction(wire::GameAction::Dart);
        dart->setArea(3);
        dart->setValue(20);
        client->send(std::move(dart));
    }
    OnlineCenter::purge();
}
BENCHMARK(BM_OnlineBuild3003);

} // namespace
