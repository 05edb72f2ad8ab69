// The control bar of a party game: the shared bar wired to the game's rules object. The party games never
// offer the round limit, and their award video starts on the next frame. `Rules` is the game's rules
// class, `Delegate` its control interface.
#pragma once

#include "engine/Log.h"
#include "games/GameControllLayerBase.h"

#include <string>

template <class Rules, class Delegate>
class PartyGameControllLayer : public GameControllLayerBase, public Delegate
{
public:
    ~PartyGameControllLayer() override { Rules::detachCtrlDelegate(this); }

    // The rules object outlives the screen (the results screen reads it): it must not call a bar that
    // has gone.
    void onExit() override
    {
        GameControllLayerBase::onExit();
        Rules::detachCtrlDelegate(this);
    }

    void showChangePlayerBtn() override
    {
        engine::log("changePlayer_callback");
        // The rules ask after every attack and heal that ends once the turn's darts are thrown: the
        // button comes in once a turn, and a later ask leaves its entrance and pulse running.
        if (engine::ui::Button* button = findChangeButton(); button && button->isVisible())
            return;
        showChangeButton();
    }
    void resetChangePlayerBtn() override
    {
        engine::log("<%s> resetChangePlayerBtn", mTag);
        resetChangeButton();
    }
    void runScoreAnimation(std::string path) override
    {
        engine::log("<%s> runScoreAnimation: %s", mTag, path.c_str());
        playScoreVideo(path, 0);
    }
    void onConnectionState(bool connected) override { showConnectionState(connected); }
    void runLedScript(float seconds) override { restoreLightsAfter(seconds); }

protected:
    PartyGameControllLayer(const char* tag, const char* helpKey, float effectInterval, BarLogLines logLines)
        : GameControllLayerBase(tag, RulesHandle::of<Rules>(), effectInterval, logLines), mHelpKey(helpKey)
    {
    }

    // The party games keep their round limits.
    bool roundSettingOffered() override { return false; }
    const char* helpKey() override { return mHelpKey; }

private:
    const char* const mHelpKey;
};
