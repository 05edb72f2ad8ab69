// What the BOXING rules object asks of the BOXING screen beyond what every game's screen shows
// (games/GameSceneDelegate.h; a restart there builds the screen anew); every operation does nothing unless
// the screen overrides it. An int argument is the index of a boxer in the rules object's role list.
#pragma once

#include "games/GameSceneDelegate.h"

class BoxingGameSceneDelegate : public GameSceneDelegate
{
public:
    virtual void callRoleAttack(int index) {}
    // The boxer was hurt by `damage`; its blood is already lowered.
    virtual void callRoleTake(int index, int damage) {}
    // The thrower was healed; its blood is already raised.
    virtual void callRoleAddBlood(int index) {}
    // A re-throw restored the role list: every card follows it again.
    virtual void reInitRole() {}
    // The text of the last dart.
    virtual void updateResultScreen() {}

protected:
    ~BoxingGameSceneDelegate() override = default;
};
