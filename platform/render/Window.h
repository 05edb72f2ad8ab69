// The program's window: the game's design area letterboxed on the left (show-all), the virtual board in a
// column on the right, mouse as touches, keyboard to the focused text input or the board, sound through
// SDL_mixer, and a frame loop on real time that idles while nothing changes.
#pragma once

#include "engine/Event.h"
#include "engine/Ref.h"

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace render
{

class SceneRenderer;
class VirtualBoard;

class Window
{
public:
    Window();
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Opens the window; false with the reason when no display can be opened. `width` x `height` is the
    // window's size in pixels, or 0 for a size that fits the display.
    bool open(std::string& reason, int width = 0, int height = 0);
    // The frame loop, until the window is closed or the program ends; the exit code.
    int run();

    // One event, as the loop handles it.
    void handleEvent(const SDL_Event& event);
    // One frame of `dt` real seconds (capped): the Director's tick, the board, and a new picture when it
    // differs from the one shown; true when one was presented.
    bool frame(double dt);

    // Where the game and the board lie in the window, in pixels.
    const SDL_Rect& gameArea() const { return game_; }
    const SDL_Rect& boardArea() const { return boardArea_; }
    VirtualBoard& board() { return *board_; }
    // What a key does that neither a text input nor the board takes (the game's own shortcuts, such as F2
    // for the online part); a later call for the same key replaces the earlier.
    void setKeyAction(SDL_Keycode key, std::function<void()> action) { keyActions_[key] = std::move(action); }
    SDL_Renderer* sdlRenderer() const { return renderer_; }

    // The longest step one frame advances the game by: a stall (a debugger, a dragged window) must not
    // fire every timer at once.
    static constexpr double kMaxStep = 0.1;
    // Frames without a change before the loop only wakes for events and a few times a second.
    static constexpr int kQuietFrames = 30;

private:
    void layout();
    bool busy() const;
    SDL_Point toPixels(int x, int y) const;
    void touch(engine::EventTouch::EventCode code, SDL_Point at);
    void key(const SDL_KeyboardEvent& key);
    void text(const std::string& typed);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool vsync_ = false;
    bool audio_ = false;
    int refreshRate_ = 60;
    std::unique_ptr<SceneRenderer> scene_;
    std::unique_ptr<VirtualBoard> board_;
    SDL_Rect game_{0, 0, 0, 0};
    SDL_Rect boardArea_{0, 0, 0, 0};
    engine::RefPtr<engine::Touch> touch_;
    uint64_t shown_ = 0;
    bool dirty_ = true;
    bool quit_ = false;
    std::map<SDL_Keycode, std::function<void()>> keyActions_;
};

} // namespace render
