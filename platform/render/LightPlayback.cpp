// Playing the board's light commands and scripts in real time.
#include "render/LightPlayback.h"

namespace render
{

LightPlayback::LightPlayback(const host::Host& host) : host_(host)
{
    seen_ = host.boardCommands().total();
    lights_ = host.lights();
}

void LightPlayback::update(double dt)
{
    const auto& commands = host_.boardCommands();
    // Only the newest command that the board accepts matters: each one replaces the one before. (A host
    // reset since the last look starts the count again: every kept command is new.)
    const size_t first = commands.indexAfter(seen_);
    for (size_t i = commands.size(); i-- > first;)
    {
        if (commands[i].kind != host::BoardCommand::Kind::Invalid)
        {
            start(commands[i]);
            dt = 0; // it starts now
            break;
        }
    }
    seen_ = commands.total();
    if (!playing_)
        return;
    inFrame_ += dt;
    while (playing_ && inFrame_ + 1e-9 >= frames_[frame_].duration * kStep)
    {
        inFrame_ -= frames_[frame_].duration * kStep;
        if (frame_ + 1 >= frames_.size())
        {
            // The board stops on the last frame.
            playing_ = false;
            inFrame_ = 0;
            break;
        }
        show(frame_ + 1);
    }
}

void LightPlayback::start(const host::BoardCommand& command)
{
    frames_ = command.frames;
    playing_ = false;
    inFrame_ = 0;
    if (frames_.empty())
        return;
    show(0);
    playing_ = command.kind == host::BoardCommand::Kind::LightScript;
}

void LightPlayback::show(size_t frame)
{
    frame_ = frame;
    lights_ = frames_[frame].lights;
}

} // namespace render
