// SDL start-up, done once and only as far as the caller needs it.
#include "render/SdlLibraries.h"

#include "engine/Log.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>

namespace render
{

bool SdlLibraries::initDrawing()
{
    static const bool ok = []
    {
        // PNG and JPEG are what the assets and the picked photos are; a failure here only means those
        // pictures show as placeholders, so it is logged rather than fatal. (Texts need nothing started:
        // each text store has its own font library.)
        int wanted = IMG_INIT_PNG | IMG_INIT_JPG;
        if ((IMG_Init(wanted) & wanted) != wanted)
            engine::log("render: picture formats missing: %s", IMG_GetError());
        return true;
    }();
    return ok;
}

bool SdlLibraries::initVideo(std::string& reason)
{
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0)
        return true;
    const char* display = SDL_getenv("DISPLAY");
    const char* wayland = SDL_getenv("WAYLAND_DISPLAY");
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    bool noDisplay = (!display || !*display) && (!wayland || !*wayland);
    // Nothing to try: asking SDL would only have its display libraries print their own complaints first.
    if (noDisplay && (!asked || !*asked))
    {
        reason = "DISPLAY and WAYLAND_DISPLAY are not set";
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
    {
        reason = SDL_GetError();
        return false;
    }
    // Without a display SDL falls back on a video driver that shows nothing; a window there would run
    // unseen, so it counts as no display unless that driver was asked for (tests do).
    std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if ((driver == "offscreen" || driver == "dummy") && !(asked && driver == asked))
    {
        reason = noDisplay ? "DISPLAY and WAYLAND_DISPLAY are not set"
                           : "SDL can open no display, only its " + driver + " video driver";
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return false;
    }
    return initDrawing();
}

bool SdlLibraries::initAudio(std::string& reason)
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
    {
        reason = SDL_GetError();
        return false;
    }
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0)
    {
        reason = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // Effects overlap (a dart, an award, a voice): enough channels that none cuts another off.
    Mix_AllocateChannels(32);
    return true;
}

void SdlLibraries::quitAudio()
{
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

} // namespace render
