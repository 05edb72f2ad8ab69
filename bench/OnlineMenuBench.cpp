// The online menu's wheel, headless, log output off: one touch-moved of a finger dragging the centre
// button, back and forth across the heights where the large style passes to the neighbour (no step).
#include "ScreenBenchEnvironment.h"
#include "driver/Driver.h"
#include "engine/Event.h"
#include "online/lobby/OnlineMenuScene.h"

#include <benchmark/benchmark.h>

#include <string>

namespace
{

void BM_OnlineWheelTouchMoved(benchmark::State& state)
{
    ScreenBenchEnvironment environment;
    ScreenBenchEnvironment::show(OnlineMenuScene::createScene());
    ScreenBenchEnvironment::frames(2);
    std::string error;
    engine::Node* centre = driver::Driver::resolve("//ButtonMid", error);
    if (!centre)
    {
        state.SkipWithError(error.c_str());
        return;
    }
    const engine::Size& size = centre->getContentSize();
    const engine::Vec2 at = centre->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    driver::Driver::touch(static_cast<int>(engine::EventTouch::EventCode::BEGAN), at);
    const engine::Vec2 near(at.x, at.y + 40);
    const engine::Vec2 far(at.x, at.y + 100);
    const int moved = static_cast<int>(engine::EventTouch::EventCode::MOVED);
    long count = 0;
    for (auto _ : state)
    {
        driver::Driver::touch(moved, ++count % 2 ? far : near);
        // Each move starts a short press animation: let the frames finish them now and then.
        if (count % 256 == 0)
        {
            state.PauseTiming();
            ScreenBenchEnvironment::frames(4);
            state.ResumeTiming();
        }
    }
    // The height the finger left the centre at: 295 or 355 when the wheel followed it.
    state.counters["centreY"] = centre->getPositionY();
    driver::Driver::touch(static_cast<int>(engine::EventTouch::EventCode::ENDED), near);
    ScreenBenchEnvironment::forget();
}
BENCHMARK(BM_OnlineWheelTouchMoved)->Unit(benchmark::kMicrosecond);

} // namespace
