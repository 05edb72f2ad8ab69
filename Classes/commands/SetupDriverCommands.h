// The driver's commands of the game setup: opening the player choice for a mode name, and reading back what
// the results screens stored for a player.
#pragma once

namespace driver
{
class Driver;
} // namespace driver

void registerSetupDriverCommands(driver::Driver& driver);
