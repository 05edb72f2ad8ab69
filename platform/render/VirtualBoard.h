// The dartboard drawn beside the game: a click on a field sends that field's hit message through the host,
// a button sends the change button, a switch connects or disconnects the board, darts can be typed, and the
// twenty segments glow in the colours of the board's lights as the real board would show them.
#pragma once

#include "render/DartKeys.h"
#include "render/LightPlayback.h"

#include <SDL.h>

#include <array>
#include <cstdint>
#include <string>

namespace host
{
class Host;
}

namespace render
{

class TextStore;

class VirtualBoard
{
public:
    // The numbers clockwise from the top.
    static constexpr std::array<int, 20> kOrder = {20, 1,  18, 4,  13, 6,  10, 15, 2,  17,
                                                   3,  19, 7,  16, 8,  11, 14, 9,  12, 5};

    explicit VirtualBoard(host::Host& host);

    // The panel's place in the window, in pixels.
    void setArea(const SDL_Rect& area);
    const SDL_Rect& area() const { return area_; }

    // Plays the lights on and sends a typed dart whose pause is over.
    void update(double dt);
    // Lights still changing on their own, or a typed number waiting for its pause.
    bool isBusy() const { return lights_.isPlaying() || keys_.isWaiting(); }
    // Changes whenever the panel would look different.
    uint64_t lookHash() const;

    // A click at a window pixel: true when the panel took it (a field, the change button, the switch, or
    // anywhere on the panel).
    bool click(int x, int y);
    // The dart name of the field under a window pixel ("T20", "O7", "S7", "SB", "DB"), or "".
    std::string fieldAt(float x, float y) const;

    // Typing while no text input has the focus.
    void typeText(const std::string& text);
    void enter();
    void backspace();
    void escape();

    void draw(SDL_Renderer* renderer, TextStore& texts) const;

    const host::BoardLights& lights() const { return lights_.lights(); }
    const std::string& status() const { return status_; }
    SDL_Rect changeButton() const;
    SDL_Rect connectSwitch() const;

private:
    void perform(const std::vector<DartKeys::Action>& actions);
    void sendDart(const std::string& name);
    void sendChange();
    void toggleConnection();

    host::Host& host_;
    LightPlayback lights_;
    DartKeys keys_;
    SDL_Rect area_{0, 0, 0, 0};
    float cx_ = 0, cy_ = 0, radius_ = 0; // the board's centre and its outer radius (with the numbers)
    std::string status_;
};

} // namespace render
