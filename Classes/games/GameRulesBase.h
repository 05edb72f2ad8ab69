// What every game's rules object keeps the same way: its one instance (made on first use, discarded by
// removeAllData), the screen's and the control bar's attaching and detaching, and the two delegates,
// which do nothing while no screen or bar is attached. A game's rules class derives from it with its own
// class and its two delegate interfaces.
#pragma once

#include "games/DelegateSlot.h"
#include "games/GameRules.h"
#include "games/RulesInstance.h"

template <class Rules, class SceneDelegate, class CtrlDelegate>
class GameRulesBase : public GameRules
{
public:
    // Exists once, from the first getInstance to removeAllData.
    static Rules* getInstance() { return RulesInstance<Rules>::get(); }
    // Discards the rules object; it stops being the board receiver first. The next getInstance makes a
    // fresh one.
    static void removeAllData() { RulesInstance<Rules>::discard(); }
    // The screen and the control bar call these when they leave, so that the rules object never calls
    // into a screen that has gone. Only the delegate that is set is cleared; no rules object is made.
    static void detachSceneDelegate(SceneDelegate* delegate)
    {
        RulesInstance<Rules>::template detach<SceneDelegate>(&GameRulesBase::sceneDelegate, delegate);
    }
    static void detachCtrlDelegate(CtrlDelegate* delegate)
    {
        RulesInstance<Rules>::template detach<CtrlDelegate>(&GameRulesBase::ctrlDelegate, delegate);
    }

    void setSceneDelegate(SceneDelegate* delegate) { sceneDelegate = delegate; }
    void setCtrlDelegate(CtrlDelegate* delegate) { ctrlDelegate = delegate; }

protected:
    GameRulesBase() = default;
    ~GameRulesBase() override = default;

    // Sends the light script set up on the LEDDelegate to the board, as this game does.
    virtual void sendScript() = 0;
    // Sends the light script just set up and has the bar bring the steady lights back after `seconds`.
    void runLightScript(float seconds)
    {
        sendScript();
        ctrlDelegate->runLedScript(seconds);
    }

    DelegateSlot<SceneDelegate> sceneDelegate;
    DelegateSlot<CtrlDelegate> ctrlDelegate;
};
