// Game screen tests: a screen test with its own writable data folder and database, a fresh host with the
// board's natives registered, and the button and bull animations the start-up loads for every screen.
#pragma once

#include "board/HostNatives.h"
#include "core/MyResources.h"
#include "core/SqlUtil.h"
#include "host/Host.h"
#include "support/ScreenFixture.h"
#include "support/TestEnvironment.h"

#include <memory>

namespace darts_test
{

class GameScreenTest : public ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        data_ = std::make_unique<TempWritableDir>();
        host::Host::instance().reset();
        board::registerHostNatives();
        SqlUtil::init();
        MyResources::loadBtnAnimation();
        MyResources::loadBullAnimation();
    }
    void TearDown() override
    {
        ScreenTest::TearDown();
        host::Host::instance().reset();
        data_.reset();
    }

private:
    std::unique_ptr<TempWritableDir> data_;
};

} // namespace darts_test
