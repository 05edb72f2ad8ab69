// What the BOXING rules object asks of the BOXING screen; every operation does nothing unless the screen
// overrides it. An int argument is the index of a boxer in the rules object's role list.
#pragma once

#include <string>

class BoxingGameSceneDelegate
{
public:
    BoxingGameSceneDelegate() = default;
    BoxingGameSceneDelegate(const BoxingGameSceneDelegate&) = default;
    BoxingGameSceneDelegate& operator=(const BoxingGameSceneDelegate&) = default;

    virtual void callRoleAttack(int index) {}
    // The boxer was hurt by `damage`; its blood is already lowered.
    virtual void callRoleTake(int index, int damage) {}
    // The thrower was healed; its blood is already raised.
    virtual void callRoleAddBlood(int index) {}
    // A re-throw restored the role list: every card follows it again.
    virtual void reInitRole() {}
    // The text of the last dart.
    virtual void updateResultScreen() {}
    // The round counter.
    virtual void updateRoundScreen() {}
    virtual void runChangeRoundAnimation(std::string text) {}
    virtual void runChangePlayerAnimation(int index) {}
    // Marks the boxer whose turn it is.
    virtual void changePlayer(int index) {}
    // A restart chosen during the game: the screen is built anew.
    virtual void resetScreen() {}
    // The game is over: the end animation, then the results screen.
    virtual void endGame() {}
    // The message in a box whose OK calls BoxingGameLogic::clearErrorState.
    virtual void showErrorMsg(std::string text) {}

protected:
    // Never deleted through this interface: the screen belongs to the engine's scene graph.
    virtual ~BoxingGameSceneDelegate() = default;
};
