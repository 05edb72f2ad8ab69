// What the virtual board's lights show over time: it follows the commands the system sent to the host's
// board; a light command shows at once, a light script plays frame by frame (a duration step is 10 ms)
// and stays on its last frame, and a new command or script replaces one still playing.
#pragma once

#include "host/Host.h"

#include <cstddef>
#include <vector>

namespace render
{

class LightPlayback
{
public:
    // A duration step of a light script, in seconds.
    static constexpr double kStep = 0.010;

    // Starts from what the board shows now, without replaying what was sent before.
    explicit LightPlayback(const host::Host& host);

    // Takes the commands sent since the last call, then plays on by `dt` seconds.
    void update(double dt);

    const host::BoardLights& lights() const { return lights_; }
    bool isPlaying() const { return playing_; }

private:
    void start(const host::BoardCommand& command);
    void show(size_t frame);

    const host::Host& host_;
    size_t seen_ = 0; // the count of board commands already taken
    std::vector<host::LightFrame> frames_;
    size_t frame_ = 0;
    double inFrame_ = 0;
    bool playing_ = false;
    host::BoardLights lights_{};
};

} // namespace render
