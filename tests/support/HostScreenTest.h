// Screen tests with a scratch writable folder of their own and the host's stand-in with its natives.
#pragma once

#include "board/HostNatives.h"
#include "host/Host.h"
#include "support/ScreenFixture.h"
#include "support/TestEnvironment.h"

#include <memory>

namespace darts_test
{

class HostScreenTest : public ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        dir_ = std::make_unique<TempWritableDir>();
        host::Host::instance().reset();
        board::registerHostNatives();
    }
    void TearDown() override
    {
        ScreenTest::TearDown();
        dir_.reset();
        host::Host::instance().reset();
    }

    std::unique_ptr<TempWritableDir> dir_;
};

} // namespace darts_test
