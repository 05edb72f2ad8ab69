// Building board light commands and scripts, with the log's output off (its lines are still formatted).
#include "board/LEDDelegate.h"
#include "engine/Log.h"

#include <benchmark/benchmark.h>

namespace
{

// The LED is set once, before the timed loop, so an iteration measures only building the command
// and freeing it.
void BM_LedCommand(benchmark::State& state)
{
    engine::logging::setOutputEnabled(false);
    LEDDelegate* led = LEDDelegate::getInstance();
    led->initLED();
    led->setOneLEDColor(19, 1, 0, 0);
    for (auto _ : state)
    {
        // The caller owns the returned array and must release it with delete[], so that cost is
        // part of the timing.
        unsigned char* command = led->getLedCommand();
        benchmark::DoNotOptimize(command);
        delete[] command;
    }
    engine::logging::setOutputEnabled(true);
}
BENCHMARK(BM_LedCommand);

// Unlike the single-light case, setting up the script is timed together with building its command,
// because both calls sit inside the loop.
void BM_BullSweepScript(benchmark::State& state)
{
    engine::logging::setOutputEnabled(false);
    LEDDelegate* led = LEDDelegate::getInstance();
    led->initLED();
    for (auto _ : state)
    {
        led->setBullLightScript();
        unsigned char* script = led->getScriptCommand();
        benchmark::DoNotOptimize(script);
        delete[] script;
    }
    // The switch outlives this function, so output is turned back on for whatever runs next in the
    // process.
    engine::logging::setOutputEnabled(true);
}
BENCHMARK(BM_BullSweepScript);

} // namespace
