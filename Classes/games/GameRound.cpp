// One game of the best-of-three match.
#include "games/GameRound.h"

#include <utility>

// Stores one game's record without checks: setters move their by-value argument in, getters return
// copies, so a changed player list must be set again. Setting a winner does not mark the game
// ended.
std::string GameRound::getGameMode()
{
    return mGameMode;
}

void GameRound::setGameMode(std::string mode)
{
    mGameMode = std::move(mode);
}

std::vector<Player> GameRound::getPlayerList()
{
    return mPlayerList;
}

void GameRound::setPlayerList(std::vector<Player> players)
{
    mPlayerList = std::move(players);
}

std::string GameRound::getWiner()
{
    return mWiner;
}

void GameRound::setWiner(std::string name)
{
    mWiner = std::move(name);
}

bool GameRound::IsEnd()
{
    return mIsEnd;
}

void GameRound::setEnd(bool end)
{
    mIsEnd = end;
}
