// The way into the online part: the main menu's "ONLINE BATTLE" case, which no entry of its wheel reaches,
// run by the driver's `online` command (commands/OnlineDriverCommands) and the window's F2 key.
#pragma once

#include <string>

class OnlineWayIn
{
public:
    // Runs the main menu's case (the online menu when logged in, else the login choice with mode 1); false,
    // with why in `error`, when the running screen is not the main menu.
    static bool enter(std::string& error);
};
