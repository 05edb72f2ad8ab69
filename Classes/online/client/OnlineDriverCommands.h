// The driver's commands that show the online client: its traffic and its state.
#pragma once

namespace driver
{
class Driver;
}

void registerOnlineDriverCommands(driver::Driver& driver);
