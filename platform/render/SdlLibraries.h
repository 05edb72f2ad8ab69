// Starting the SDL libraries the renderer needs: pictures always, video only for the window.
#pragma once

#include <string>

namespace render
{

class SdlLibraries
{
public:
    // SDL_image, once per process; drawing off-screen needs nothing more (no display).
    static bool initDrawing();
    // The video and event subsystems; false with SDL's reason when no display can be opened.
    static bool initVideo(std::string& reason);
    // The audio subsystem and the mixer; false with the reason when there is no sound device.
    static bool initAudio(std::string& reason);
    static void quitAudio();
};

} // namespace render
