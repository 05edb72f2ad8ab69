// The screen capture: what the Director shows, drawn off-screen and written as a PNG, for the engine's
// ScreenCapture and the program's `screenshot` command. No display is needed.
#pragma once

#include <string>

namespace render
{

// Installs the engine's capturer (the window and the headless program both do, at start-up).
void installCapturer();

// Draws what the Director shows at the design size and writes it to `path`; false with the reason.
bool captureToFile(const std::string& path, std::string& error);

} // namespace render
