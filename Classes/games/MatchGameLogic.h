// The best-of-three match: its three games with their modes, players, winners and progress.
#pragma once

#include "board/CCBluetoothDelegate.h"
#include "games/GameRound.h"

#include <array>
#include <memory>

// Exists once, from the first getInstance to removeAllData. It takes the board interface's shape but is
// never registered as the board receiver: the game screens and the results screen are.
class MatchGameLogic : public bluetooth_plugin::CCBluetoothDelegate
{
public:
    static MatchGameLogic* getInstance();
    // Discards the match with its games; the next getInstance makes a new one.
    static void removeAllData();

    MatchGameLogic(const MatchGameLogic&) = delete;
    MatchGameLogic& operator=(const MatchGameLogic&) = delete;

    // Three new games: no mode, no players, no winner, not ended.
    void init();
    // 0 is game 1, 1 game 2, any other index game 3.
    GameRound* getGameRound(int index);
    // The three game modes, one line each.
    void printLog();

private:
    MatchGameLogic();
    ~MatchGameLogic() override;

    // Never empty: a match that was not initialised still answers with three blank games.
    std::array<std::unique_ptr<GameRound>, 3> mGames;
    const char* mTag = "MatchGameLogic";
};
