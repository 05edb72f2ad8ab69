// One frame of the engine over a busy scene, and the headless driver's boot as a whole process.
#include "engine/Action.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Scene.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <sys/resource.h>

using namespace engine;

namespace
{
class Ticker : public Node
{
public:
    int count = 0;
    void tick(float) { ++count; }
};

// 2,000 nodes (a tree of 20 panels of 99 children), 200 running actions, 100 timers.
void buildBusyScene()
{
    Director::reset();
    auto* scene = Scene::create();
    Director::getInstance()->runWithScene(scene);
    int actions = 0, timers = 0;
    for (int p = 0; p < 20; ++p)
    {
        auto* panel = createRef<Ticker>();
        scene->addChild(panel);
        for (int c = 0; c < 99; ++c)
        {
            auto* child = createRef<Ticker>();
            child->setPosition(Vec2(static_cast<float>(c), static_cast<float>(p)));
            panel->addChild(child);
            if (actions < 200 && c % 10 == 0)
            {
                child->runAction(RepeatForever::create(
                    Sequence::create({MoveBy::create(0.5f, Vec2(10, 0)), MoveBy::create(0.5f, Vec2(-10, 0))})));
                ++actions;
            }
            if (timers < 100 && c % 20 == 1)
            {
                child->schedule(&Ticker::tick, 0.1f);
                ++timers;
            }
        }
    }
    Director::getInstance()->tick(1.0 / 60);
}
} // namespace

static void BM_DirectorTickBusyScene(benchmark::State& state)
{
    logging::setOutputEnabled(false);
    buildBusyScene();
    for (auto _ : state)
        Director::getInstance()->tick(1.0 / 60);
    state.counters["actions"] =
        static_cast<double>(Director::getInstance()->getActionManager()->getNumberOfRunningActions());
    state.counters["timers"] = static_cast<double>(Director::getInstance()->getScheduler()->timerCount());
    Director::reset();
}
BENCHMARK(BM_DirectorTickBusyScene)->Unit(benchmark::kMicrosecond);

// Boot through the start-up sequence to the main menu's first frame and exit, as a whole process (fork and
// exec of the program); the peak memory of the largest run is reported.
static void BM_HeadlessBootAndExit(benchmark::State& state)
{
    std::string command = std::string(DARTS_EXECUTABLE) + " --headless --script /dev/null --resources " +
                          DARTS_RESOURCES + " --data /tmp/darts-bench-boot >/dev/null 2>&1";
    for (auto _ : state)
    {
        if (std::system(command.c_str()) != 0)
            state.SkipWithError("darts failed");
    }
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_HeadlessBootAndExit)->Unit(benchmark::kMillisecond)->Iterations(20);
