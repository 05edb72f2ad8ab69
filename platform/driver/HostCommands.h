// The driver's commands that speak for the host: board messages, darts, the change button, board
// errors, the board link, the photo picker, the board's lights and the video call.
#pragma once

namespace driver
{

class Driver;

void registerHostCommands(Driver& driver);

} // namespace driver
