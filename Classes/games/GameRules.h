// What the control bars and screens ask of any game's rules object, whichever game it is: the change of
// player, taking a turn back, the restart, the rounds, the steady lights, the board link, the end, and
// (as the board receiver) the board's data and the test entry. A game's screen knows its own rules
// class; what every game's bar does is written once against this interface.
#pragma once

#include "board/CCBluetoothDelegate.h"

class GameRules : public bluetooth_plugin::CCBluetoothDelegate
{
public:
    GameRules() = default;
    GameRules(const GameRules&) = delete;
    GameRules& operator=(const GameRules&) = delete;

    // Ends the turn; ignored once the game is over.
    virtual void changePlayer() = 0;
    // Takes back the current turn.
    virtual void reThrowDart() = 0;
    // The option menu's restart: the same players from the start.
    virtual void reStartInGaming() = 0;
    virtual int getNowRound() = 0;
    virtual int getTotalRound() = 0;
    // The round limit chosen in the option menu; a game whose rounds are fixed keeps its own.
    virtual void setTotalRound(int /*rounds*/) {}
    // The steady lights of the current situation.
    virtual void sendLEDCommand() = 0;
    virtual bool getConnectState() = 0;
    // True from the end of the game until a restart.
    virtual bool IsGameOver() = 0;

protected:
    // Only the one instance of each game ever deletes it (RulesInstance).
    ~GameRules() override = default;
};

// How a bar reaches its game's one rules object without naming the class: `get` makes it on first use,
// `discard` removes it (removeAllData).
struct RulesHandle
{
    GameRules* (*get)();
    void (*discard)();

    GameRules* operator->() const { return get(); }

    template <class Rules>
    static RulesHandle of()
    {
        return {[]() -> GameRules* { return Rules::getInstance(); }, [] { Rules::removeAllData(); }};
    }
};
