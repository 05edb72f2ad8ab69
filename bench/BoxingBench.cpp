// BOXING with its real screen and control bar, headless, log output off: one dart from the board message
// to the light script sent and the screen updated (the hit animation loaded and started on the card),
// for a dart that hurts one boxer and for an inner bull that hurts three.
#include "ScreenBenchEnvironment.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "games/party/BoxingGameLogic.h"
#include "games/party/BoxingGameScene.h"
#include "host/Host.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace
{

// A BOXING game of `boxers` on its screen, entered, with numbers that let 2 hurt boxer 1 alone; boxer 2 throws.
class BoxingTable : public ScreenBenchEnvironment
{
public:
    explicit BoxingTable(int boxers)
    {
        engine::Clock::setNowSource([] { return std::time_t(1798000000); });

        BoxingGameLogic::removeAllData();
        logic_ = BoxingGameLogic::getInstance();
        for (int i = 0; i < boxers; ++i)
            logic_->addRule(static_cast<BoxingRoleType>(i), -101, "Guest");
        logic_->init();
        engine::Director::getInstance()->runWithScene(BoxingGameScene::createScene());
        frames(90);
        BoxingHitValue values[] = {{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}, {13, 14, 15, 16}};
        for (int i = 0; i < boxers; ++i)
            logic_->getPlayerRole(i)->setHitValue(values[i]);
        // Boxer 2 throws; the backup of its turn holds these numbers, so that each re-throw meets them again.
        logic_->changePlayer();
        frames(90);
        forget();
    }
    ~BoxingTable()
    {
        BoxingGameLogic::removeAllData();
        engine::Director::reset();
        engine::Clock::setNowSource({});
    }

    // Each dart meets full blood: the turn is taken back and the animations run out of the measurement.
    void throwDart(benchmark::State& state, const char* dart)
    {
        const std::vector<unsigned char> message = *host::Host::dartMessage(dart);
        host::Host& host = host::Host::instance();
        for (auto _ : state)
        {
            host.sendBoardMessage(message);
            state.PauseTiming();
            logic_->reThrowDart();
            frames(2);
            forget();
            state.ResumeTiming();
        }
        state.SetItemsProcessed(state.iterations());
    }

private:
    BoxingGameLogic* logic_ = nullptr;
};

void BM_BoxingDartHurtsOneBoxer(benchmark::State& state)
{
    BoxingTable table(2);
    table.throwDart(state, "S2");
}
BENCHMARK(BM_BoxingDartHurtsOneBoxer);

void BM_BoxingBullHurtsThreeBoxers(benchmark::State& state)
{
    BoxingTable table(4);
    table.throwDart(state, "DB");
}
BENCHMARK(BM_BoxingBullHurtsThreeBoxers);

} // namespace
