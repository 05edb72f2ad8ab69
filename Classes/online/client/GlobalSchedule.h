// The heartbeat timer: a node never added to a scene whose timer sends a heartbeat every interval.
#pragma once

#include "engine/Node.h"

#include <functional>

class GlobalSchedule : public engine::Node
{
public:
    // Stops a running heartbeat, then sends one after `delay` seconds and every `interval` after that.
    static void start(float interval, float delay);
    static void stop();
    static bool isRunning() { return m_pSchedule != nullptr; }
    // What every beat does after its log line: the client hands its heartbeat send here before it starts
    // the timer, so that the timer need not know the client.
    static void setBeat(std::function<void()> beat);

    void globalUpdate(float elapsed);

    static GlobalSchedule* m_pSchedule;

protected:
    ~GlobalSchedule() override;
};
