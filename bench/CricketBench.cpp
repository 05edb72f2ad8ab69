// The Cricket rules object at speed, with the log's output off: one dart from the board message through
// the host's simulated board and the bridge to the hit light script and the (recording) screen update,
// on an open target and on a dead one.
#include "audio/SoundEngine.h"
#include "board/HostNatives.h"
#include "core/Context.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "games/cricket/CricketGameLogic.h"
#include "host/Host.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace
{

// Stand-ins for the Cricket screen and control bar that record each call, as a screen would be driven.
struct Call
{
    int op;
    int arg;
};

class RecordingScene : public CricketGameSceneDelegate
{
public:
    void updateRoundListScreen(int player) override { calls.push_back({0, player}); }
    void updateResultScreen(int player) override { calls.push_back({1, player}); }
    void updateScoreScreen(int number) override { calls.push_back({2, number}); }
    void closeScoreArea(int number) override { calls.push_back({7, number}); }
    std::vector<Call> calls;
};

class RecordingCtrl : public CricketGameCtrlDelegate
{
public:
    void changePlayer_callback() override { calls.push_back({0, 0}); }
    void runScoreAnimation(std::string name) override { calls.push_back({2, 0}); }
    void runLedScript(float seconds) override { calls.push_back({4, 0}); }
    std::vector<Call> calls;
};

void throwDarts(benchmark::State& state, const char* dart, bool deadTarget)
{
    engine::logging::setOutputEnabled(false);
    engine::FileUtils::getInstance()->setResourceRoot(DARTS_RESOURCES);
    engine::Director::reset();
    host::Host& host = host::Host::instance();
    host.reset();
    board::registerHostNatives();
    Context::setPlayerOrder(std::vector<Player>(4));
    CricketGameLogic::removeAllData();
    CricketGameLogic* logic = CricketGameLogic::getInstance();
    logic->init(CRICKET_STANDARD, 4);
    logic->bingCCBluetooth();
    RecordingScene scene;
    RecordingCtrl ctrl;
    logic->setSceneDelegate(&scene);
    logic->setCtrlDelegate(&ctrl);
    if (deadTarget)
    {
        for (OpenArea& area : logic->getAreaList())
            area.setAreaCount(20, 3);
        logic->reThrowDart(); // the backup now holds the dead target too
    }
    const std::vector<unsigned char> message = *host::Host::dartMessage(dart);
    int thrown = 0;
    for (auto _ : state)
    {
        host.sendBoardMessage(message);
        if (++thrown == 3)
        {
            // Take the turn back so that every dart meets the same marks.
            state.PauseTiming();
            thrown = 0;
            if (deadTarget)
                logic->reThrowDart();
            else
                logic->reStartGame();
            host.clearCalls();
            host.clearBoardCommands();
            engine::SoundEngine::getInstance()->takePlays();
            scene.calls.clear();
            ctrl.calls.clear();
            state.ResumeTiming();
        }
    }
    state.SetItemsProcessed(state.iterations());
    CricketGameLogic::removeAllData();
    Context::mPlayerList.clear();
    host.reset();
    engine::Director::reset();
    engine::logging::setOutputEnabled(true);
}

void BM_CricketDartOpenTarget(benchmark::State& state)
{
    throwDarts(state, "T20", false);
}
BENCHMARK(BM_CricketDartOpenTarget);

void BM_CricketDartInnerBull(benchmark::State& state)
{
    throwDarts(state, "DB", false);
}
BENCHMARK(BM_CricketDartInnerBull);

void BM_CricketDartDeadTarget(benchmark::State& state)
{
    throwDarts(state, "T20", true);
}
BENCHMARK(BM_CricketDartDeadTarget);

} // namespace
