// Screen tests that also run driver lines: the fixture `Base` with a driver that knows the game and the
// setup commands.
#pragma once

#include "commands/GameDriverCommands.h"
#include "commands/SetupDriverCommands.h"
#include "driver/Driver.h"

#include <sstream>
#include <string>

namespace darts_test
{

template <class Base>
class WithDriver : public Base
{
protected:
    void SetUp() override
    {
        Base::SetUp();
        registerGameDriverCommands(driver);
        registerSetupDriverCommands(driver);
    }
    // Runs one line; what it prints is dropped.
    driver::Result run(const std::string& line)
    {
        std::ostringstream out;
        return driver.runLine(line, out);
    }

    driver::Driver driver;
};

} // namespace darts_test
