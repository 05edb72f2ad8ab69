// A control bar bound to one game's rules object: it leaves the rules object when it goes (the rules object
// outlives the screen, and must not call a bar that has gone), and carries out the control operations that
// every such bar does the same way. `Base` is the shared bar it builds on (the offline or the online one),
// `Rules` the game's rules class and `Delegate` its control interface.
#pragma once

#include "engine/Log.h"

#include <string>

template <class Base, class Rules, class Delegate>
class RulesBar : public Base, public Delegate
{
public:
    ~RulesBar() override { Rules::detachCtrlDelegate(this); }

    void onExit() override
    {
        Base::onExit();
        Rules::detachCtrlDelegate(this);
    }

    void resetChangePlayerBtn() override
    {
        engine::log("<%s> resetChangePlayerBtn", this->mTag);
        this->resetChangeButton();
    }
    void runScoreAnimation(std::string path) override
    {
        engine::log("<%s> runScoreAnimation: %s", this->mTag, path.c_str());
        this->playScoreVideo(path, 0);
    }
    void onConnectionState(bool connected) override { this->showConnectionState(connected); }
    void runLedScript(float seconds) override { this->restoreLightsAfter(seconds); }

protected:
    using Base::Base;
};
