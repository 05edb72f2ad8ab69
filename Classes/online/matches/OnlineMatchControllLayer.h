// What the three online control bars are alike beyond OnlineGameControllLayerBase: their detaching from
// the match's rules object, the control operations that every match's bar carries out the same way, and
// the calls on the rules object. A match's bar derives from it with its rules object and control
// interface, and adds the operations of its own.
#pragma once

#include "engine/Log.h"
#include "online/matches/OnlineGameControllLayerBase.h"

#include <string>

template <class Rules, class CtrlDelegate>
class OnlineMatchControllLayer : public OnlineGameControllLayerBase, public CtrlDelegate
{
public:
    ~OnlineMatchControllLayer() override { Rules::detachCtrlDelegate(this); }

    // The rules object outlives the match screen: it must not call a bar that has gone.
    void onExit() override
    {
        OnlineGameControllLayerBase::onExit();
        Rules::detachCtrlDelegate(this);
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
    explicit OnlineMatchControllLayer(const char* tag) : OnlineGameControllLayerBase(tag, RulesHandle::of<Rules>()) {}

    static Rules* rules() { return Rules::getInstance(); }

    // The change button and the test change: sent, then made (only in the own turn of a running match).
    void rulesChangePlayer() override { rules()->sendChangePlayer(); }
    bool rulesOwnTurn() override { return rules()->isOwnTurn(); }
};
