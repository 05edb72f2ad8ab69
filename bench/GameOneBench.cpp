// The 01 rules object at speed, with the log's output off: one dart from the board message through the
// host's simulated board and the bridge to the light script sent (above 180, and below it where the hint
// table is read), and a whole 4-player 1501 game of 20 rounds.
#include "audio/SoundEngine.h"
#include "board/BluetoothJni.h"
#include "board/HostNatives.h"
#include "core/Context.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "games/zero_one/GameOneLogic.h"
#include "host/Host.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace
{

// Stand-ins for the 01 screen and control bar that record each call, as a screen would be driven.
struct Call
{
    int op;
    int arg;
};

class RecordingScene : public GameOneSceneDelegate
{
public:
    void updateScreen(int player) override { calls.push_back({0, player}); }
    void updateResultScreen(int player) override { calls.push_back({1, player}); }
    void updatePlayerRule(int player) override { calls.push_back({2, player}); }
    void updateRoundScreen() override { calls.push_back({3, 0}); }
    void changePlayer(int player) override { calls.push_back({5, player}); }
    void runChangeRoundAnimation(std::string title) override { calls.push_back({6, 0}); }
    void runChangePlayerAnimation(int player) override { calls.push_back({7, player}); }
    void endGameDelay(float seconds) override { calls.push_back({10, 0}); }
    void showBustAnimation(bool show) override { calls.push_back({11, show ? 1 : 0}); }
    void showHint(MyUtility::Bull_Eye rule, GameOneHint* hint) override
    {
        calls.push_back({12, hint != nullptr && hint->IsShow() ? static_cast<int>(hint->getValue().size()) : 0});
    }
    std::vector<Call> calls;
};

class RecordingCtrl : public GameOneCtrlDelegate
{
public:
    void showChangePlayerBtn() override { calls.push_back({0, 0}); }
    void resetChangePlayerBtn() override { calls.push_back({1, 0}); }
    void runScoreAnimation(std::string video) override { calls.push_back({2, 0}); }
    void runLedScript(float seconds) override { calls.push_back({4, 0}); }
    std::vector<Call> calls;
};

class Game
{
public:
    Game()
    {
        engine::logging::setOutputEnabled(false);
        engine::FileUtils::getInstance()->setResourceRoot(DARTS_RESOURCES);
        engine::Director::reset();
        host::Host::instance().reset();
        board::registerHostNatives();
    }
    ~Game()
    {
        GameOneLogic::removeAllData();
        host::Host::instance().reset();
        engine::Director::reset();
        engine::logging::setOutputEnabled(true);
    }

    GameOneLogic* start(int players, int score, int out)
    {
        std::vector<Player> list(static_cast<size_t>(players));
        for (Player& player : list)
        {
            player.name = "Guest";
            player.outOption = out;
        }
        Context::setPlayerOrder(list);
        GameOneLogic::removeAllData();
        GameOneLogic* logic = GameOneLogic::getInstance();
        logic->init(players, score);
        logic->bingCCBluetooth();
        logic->setSceneDelegate(&scene);
        logic->setCtrlDelegate(&ctrl);
        return logic;
    }

    // What the host, the sound engine and the stand-ins recorded, forgotten between measurements.
    void forget()
    {
        host::Host::instance().clearCalls();
        host::Host::instance().clearBoardCommands();
        engine::SoundEngine::getInstance()->takePlays();
        scene.calls.clear();
        ctrl.calls.clear();
    }

    RecordingScene scene;
    RecordingCtrl ctrl;
};

void throwDarts(benchmark::State& state, int score, int out, const std::vector<unsigned char>& message)
{
    Game game;
    GameOneLogic* logic = game.start(1, score, out);
    host::Host& host = host::Host::instance();
    int thrown = 0;
    for (auto _ : state)
    {
        host.sendBoardMessage(message);
        if (++thrown == 3)
        {
            // Take the turn back so that every dart meets the same remaining score.
            state.PauseTiming();
            thrown = 0;
            logic->reThrowDart();
            game.forget();
            state.ResumeTiming();
        }
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_DartAbove180(benchmark::State& state)
{
    throwDarts(state, 1501, MyUtility::OPEN_OUT, *host::Host::dartMessage("O1"));
}
BENCHMARK(BM_DartAbove180);

// 101 - 1 = 100: the double-out table is read and its T20 D20 route shown after each dart.
void BM_DartBelow180(benchmark::State& state)
{
    throwDarts(state, 101, MyUtility::DOUBLE_OUT, *host::Host::dartMessage("O1"));
}
BENCHMARK(BM_DartBelow180);

// Four players, 1501, open out, 20 rounds of T20 S20 S5 (85 a turn): the remaining scores fall below 180
// in round 16 and every turn from round 18 on busts on its first dart.
void BM_Whole1501Game(benchmark::State& state)
{
    Game game;
    host::Host& host = host::Host::instance();
    const std::vector<std::vector<unsigned char>> turn = {
        *host::Host::dartMessage("T20"), *host::Host::dartMessage("O20"), *host::Host::dartMessage("O5")};
    const std::vector<unsigned char> change = host::Host::changeButtonMessage();
    for (auto _ : state)
    {
        GameOneLogic* logic = game.start(4, 1501, MyUtility::OPEN_OUT);
        while (!logic->IsGameOver())
        {
            for (const auto& dart : turn)
                host.sendBoardMessage(dart);
            host.sendBoardMessage(change);
        }
        state.PauseTiming();
        game.forget();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 20 * 4 * 4);
}
BENCHMARK(BM_Whole1501Game)->Unit(benchmark::kMillisecond);

} // namespace
