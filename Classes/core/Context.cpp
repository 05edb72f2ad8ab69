// The player list of the running game and its whole-list operations.
#include "core/Context.h"

#include "engine/Log.h"

#include <cstdio>

std::vector<Player> Context::mPlayerList;

void Context::setPlayerOrder(std::vector<Player> players)
{
    mPlayerList.clear();
    int guestNumber = 1;
    for (Player& player : players)
    {
        // Several anonymous guests in one game must be told apart on the screens and results. Only the
        // player choice's anonymous guest is numbered: an owner or stored guest keeps its name, whatever it is.
        if (player.isAnonymous && !player.isMaster)
        {
            char numbered[32];
            std::snprintf(numbered, sizeof numbered, "Guest%d", guestNumber);
            player.name = numbered;
            ++guestNumber;
        }
        mPlayerList.push_back(player);
    }
}

void Context::savePlayerNowScore()
{
    for (Player& player : mPlayerList)
        player.saveNowScore();
}

void Context::resetAllPlayerSocre()
{
    for (Player& player : mPlayerList)
    {
        player.resetNowScore();
        player.roundScores.clear();
        player.calculateScore();
    }
}

Player Context::getPlayer(int i)
{
    // An index outside the list is a caller's mistake; answer an empty player instead of reading past it.
    if (i < 0 || static_cast<size_t>(i) >= mPlayerList.size())
    {
        engine::log("Context::getPlayer(%d) outside the list of %zu players", i, mPlayerList.size());
        return Player();
    }
    return mPlayerList[static_cast<size_t>(i)];
}
