// The heartbeat timer: a node never added to a scene whose timer sends a heartbeat every interval.
#pragma once

#include "engine/Node.h"

class GlobalSchedule : public engine::Node
{
public:
    // Stops a running heartbeat, then sends one after `delay` seconds and every `interval` after that.
    static void start(float interval, float delay);
    static void stop();
    static bool isRunning() { return m_pSchedule != nullptr; }

    void globalUpdate(float elapsed);

    static GlobalSchedule* m_pSchedule;

protected:
    ~GlobalSchedule() override;
};
