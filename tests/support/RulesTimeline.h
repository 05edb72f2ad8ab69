// A rules object's doings in order, for tests: its calls on the recording screen and bar, with the board
// commands and sounds that reached the host in between slotted in before the next call.
#pragma once

#include "audio/SoundEngine.h"
#include "host/Host.h"

#include <cstdio>
#include <string>
#include <vector>

namespace darts_test
{

class RulesTimeline
{
public:
    void reset()
    {
        calls_.clear();
        seenCommands_ = host::Host::instance().boardCommands().total();
        seenSounds_ = engine::SoundEngine::getInstance()->plays().total();
    }
    void add(std::string call)
    {
        flush();
        calls_.push_back(std::move(call));
    }
    std::vector<std::string> take()
    {
        flush();
        std::vector<std::string> taken;
        taken.swap(calls_);
        return taken;
    }

private:
    void flush()
    {
        const auto& commands = host::Host::instance().boardCommands();
        for (size_t i = commands.indexAfter(seenCommands_); i < commands.size(); ++i)
        {
            const host::BoardCommand& command = commands[i];
            if (command.kind == host::BoardCommand::Kind::LightCommand)
                calls_.push_back("board lights");
            else if (command.kind == host::BoardCommand::Kind::LightScript)
                calls_.push_back("board script x" + std::to_string(command.frames.size()));
            else
                calls_.push_back("board invalid");
        }
        seenCommands_ = commands.total();
        const auto& plays = engine::SoundEngine::getInstance()->plays();
        for (size_t i = plays.indexAfter(seenSounds_); i < plays.size(); ++i)
            calls_.push_back("sound " + plays[i].path);
        seenSounds_ = plays.total();
    }

    std::vector<std::string> calls_;
    size_t seenCommands_ = 0; // counts of the commands and sounds already slotted in
    size_t seenSounds_ = 0;
};

// The base of a screen that records each call of the rules' screen interface `Scene` into a timeline, as
// "scene.op" or, through add(), "scene.op(arg)".
template <class Scene>
class RecordingScene : public Scene
{
public:
    explicit RecordingScene(RulesTimeline& log) : log_(log) {}

protected:
    void add(const char* op, int arg) { log_.add(std::string("scene.") + op + "(" + std::to_string(arg) + ")"); }

    RulesTimeline& log_;
};

// A control bar that records into a timeline each call of the four operations every game's control
// interface `Ctrl` has (the change button's reset, the award video, the link state, the light restore).
template <class Ctrl>
class RecordingCtrlBase : public Ctrl
{
public:
    explicit RecordingCtrlBase(RulesTimeline& log) : log_(log) {}

    void resetChangePlayerBtn() override { log_.add("ctrl.resetChangePlayerBtn"); }
    void runScoreAnimation(std::string video) override
    {
        videos.push_back(video);
        log_.add("ctrl.runScoreAnimation(" + video + ")");
    }
    void onConnectionState(bool connected) override
    {
        log_.add(std::string("ctrl.onConnectionState(") + (connected ? "1" : "0") + ")");
    }
    void runLedScript(float seconds) override
    {
        char text[48];
        std::snprintf(text, sizeof text, "ctrl.runLedScript(%.1f)", static_cast<double>(seconds));
        log_.add(text);
    }

    std::vector<std::string> videos;

protected:
    RulesTimeline& timeline() { return log_; }

private:
    RulesTimeline& log_;
};

// The same for the five-operation interfaces, whose change button is also shown by a call.
template <class Ctrl>
class RecordingCtrl : public RecordingCtrlBase<Ctrl>
{
public:
    using RecordingCtrlBase<Ctrl>::RecordingCtrlBase;

    void showChangePlayerBtn() override { this->timeline().add("ctrl.showChangePlayerBtn"); }
};

} // namespace darts_test
