// Game screen tests: a database screen test (its own writable folder and database, a fresh host with the
// board's natives registered) with the button and bull animations the start-up loads for every screen.
#pragma once

#include "core/MyResources.h"
#include "support/DatabaseScreenTest.h"

namespace darts_test
{

class GameScreenTest : public DatabaseScreenTest
{
protected:
    void SetUp() override
    {
        DatabaseScreenTest::SetUp();
        MyResources::loadBtnAnimation();
        MyResources::loadBullAnimation();
    }
};

} // namespace darts_test
