// The driver's commands that show the online client: its traffic and its state.
#pragma once

namespace driver
{
class Driver;
}

void registerOnlineDriverCommands(driver::Driver& driver);
// `online`: the main menu's ONLINE BATTLE case (login choice or online menu).
void registerOnlineWayInCommand(driver::Driver& driver);
