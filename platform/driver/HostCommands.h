// The driver's commands that speak for the host: board messages, darts, the change button, board
// errors, the board link, the photo picker and the board's lights.
#pragma once

namespace driver
{

class Driver;

void registerHostCommands(Driver& driver);

} // namespace driver
