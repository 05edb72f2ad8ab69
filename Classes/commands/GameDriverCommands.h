// The headless driver's commands that start a game at once, as the player choice does.
#pragma once

namespace driver
{
class Driver;
}

// `start MODE NAME[:IN,OUT,BULL] ...`: fills the player list and replaces the running scene by the game.
void registerGameDriverCommands(driver::Driver& driver);
