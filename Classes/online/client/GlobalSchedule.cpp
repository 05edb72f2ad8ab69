// The heartbeat timer.
#include "online/client/GlobalSchedule.h"

#include "engine/Director.h"
#include "engine/Log.h"

#include <utility>

// Runs a single repeating timer on a node owned through this static pointer, which also tells
// whether it is running. Each tick calls the stored beat function, which outlasts stop and
// restart.
GlobalSchedule* GlobalSchedule::m_pSchedule = nullptr;

namespace
{
std::function<void()> gBeat;
} // namespace

void GlobalSchedule::setBeat(std::function<void()> beat)
{
    gBeat = std::move(beat);
}

void GlobalSchedule::start(float interval, float delay)
{
    // Without this a second start would lose the old node and leave two timers beating.
    stop();
    m_pSchedule = new GlobalSchedule(); // held by this pointer's reference
    engine::Director::getInstance()->getScheduler()->schedule(
        static_cast<engine::SEL_SCHEDULE>(&GlobalSchedule::globalUpdate), m_pSchedule, interval,
        engine::Scheduler::REPEAT_FOREVER, delay, false);
}

void GlobalSchedule::stop()
{
    if (!m_pSchedule)
        return;
    // Takes over the reference from new, keeping the node alive until it is unscheduled.
    auto node = engine::RefPtr<GlobalSchedule>::adopt(m_pSchedule);
    m_pSchedule = nullptr;
    if (engine::Director::hasInstance())
        engine::Director::getInstance()->getScheduler()->unscheduleAllForTarget(node.get());
}

void GlobalSchedule::globalUpdate(float elapsed)
{
    engine::log("===>>>>globalUpdate");
    if (gBeat)
        gBeat();
}

GlobalSchedule::~GlobalSchedule()
{
    engine::log("GlobalSchedule().~()");
}
