// The one process-wide player list of the running game, in throwing order.
#pragma once

#include "core/Player.h"

#include <vector>

class Context
{
public:
    // Index 0 throws first. Filled by the setup screens before each game.
    static std::vector<Player> mPlayerList;

    // Fills the list with copies of the given players; each anonymous guest (`Player::isAnonymous`)
    // is named "Guest" and its number among them.
    static void setPlayerOrder(std::vector<Player> players);
    static void savePlayerNowScore();
    static void resetAllPlayerSocre();
    static Player getPlayer(int i);
};
