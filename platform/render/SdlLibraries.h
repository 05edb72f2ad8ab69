// Starting the SDL libraries the renderer needs: pictures and fonts always, video only for the window.
#pragma once

#include <string>

namespace render
{

class SdlLibraries
{
public:
    // SDL_image and SDL_ttf, once per process; drawing off-screen needs nothing more (no display).
    static bool initDrawing();
    // The video and event subsystems; false with SDL's reason when no display can be opened.
    static bool initVideo(std::string& reason);
    // The audio subsystem and the mixer; false with the reason when there is no sound device.
    static bool initAudio(std::string& reason);
    static void quitAudio();

    // The fonts every text falls back on.
    static const char* defaultFontPath();
    static const char* cjkFontPath();
};

} // namespace render
