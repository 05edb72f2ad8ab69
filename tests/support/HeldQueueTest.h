// Network tests with the event queue held: notifications reach the delegates only when a test delivers
// them; whatever is left queued is dropped at the end.
#pragma once

#include "net/EventQueue.h"
#include "support/EngineFixture.h"

namespace darts_test
{

class HeldQueueTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        net::EventQueue::instance().setHeld(true);
    }
    void TearDown() override
    {
        net::EventQueue::instance().setHeld(false);
        net::EventQueue::instance().clear();
        EngineTest::TearDown();
    }
};

} // namespace darts_test
