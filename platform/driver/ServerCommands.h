// The driver's command that speaks to the stand-in game server: `server LINE` sends one control line.
#pragma once

namespace driver
{

class Driver;

void registerServerCommands(Driver& driver);

} // namespace driver
