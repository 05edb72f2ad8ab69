// The driver's network commands: waiting for the game connection's held notifications.
#pragma once

namespace driver
{

class Driver;

void registerNetCommands(Driver& driver);

} // namespace driver
