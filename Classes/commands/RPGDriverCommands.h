// The driver's ways into the RPG: its hero choice pushed as the game-type menu pushes it, and a game started
// at once as the hero choice's start button starts it.
#pragma once

#include "driver/Driver.h"

#include <string>
#include <vector>

namespace rpg_driver
{

// "RPG" or "RPG:LEVEL".
bool isRPGMode(const std::string& mode);
// Pushes the hero choice through a 0.4 s fade.
driver::Result openPlayers();
// `start RPG[:LEVEL] NAME[:HERO] ...`: `args` begins with the mode. One to four players, each the owner's
// name, "Guest" or a stored guest with a user id; heroes 7 to 10, each once (those not given take the
// lowest free ones in order); level 0 (Beginner), 1 (Hard) or 2 (Legend), 0 when not given.
driver::Result start(const std::vector<std::string>& args);

} // namespace rpg_driver
