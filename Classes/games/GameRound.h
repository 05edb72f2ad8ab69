// One game of the best-of-three match: its mode, its two players, its winner and whether it is over.
#pragma once

#include "core/Player.h"

#include <string>
#include <vector>

class GameRound
{
public:
    // "501", "STANDARD CRICKET", or empty while no mode has been chosen.
    std::string getGameMode();
    void setGameMode(std::string mode);
    // The players in the throwing order of the match start, copied in and out by value.
    std::vector<Player> getPlayerList();
    void setPlayerList(std::vector<Player> players);
    // The name of the winner, empty until it is known.
    std::string getWiner();
    void setWiner(std::string name);
    // Played, or skipped because the match was already decided.
    bool IsEnd();
    void setEnd(bool end);

private:
    std::string mGameMode;
    std::vector<Player> mPlayerList;
    std::string mWiner;
    bool mIsEnd = false;
};
