// What a rules object asks of its game's screen, the same for every game; each game's own screen
// delegate derives from it and adds what only its screen shows. A player argument is an index as that
// game's delegate says (a player of Context::mPlayerList or one of the rules object's roles). Every
// operation does nothing unless the screen overrides it.
#pragma once

#include <string>

class GameSceneDelegate
{
public:
    GameSceneDelegate() = default;
    GameSceneDelegate(const GameSceneDelegate&) = default;
    GameSceneDelegate& operator=(const GameSceneDelegate&) = default;

    // The round counter.
    virtual void updateRoundScreen() {}
    // The game was restarted from the option menu: everything drawn again.
    virtual void resetScreen() {}
    // Marks the player whose turn it is.
    virtual void changePlayer(int player) {}
    virtual void runChangeRoundAnimation(std::string title) {}
    virtual void runChangePlayerAnimation(int player) {}
    // The game is over: the end animation, then the results screen.
    virtual void endGame() {}
    // The message in a box whose OK calls the rules object's clearErrorState.
    virtual void showErrorMsg(std::string text) {}

protected:
    // Never deleted through this interface: the screen belongs to the engine's scene graph.
    virtual ~GameSceneDelegate() = default;
};
