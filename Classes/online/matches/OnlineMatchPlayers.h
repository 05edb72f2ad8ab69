// The players of an online match, as the room record of the starting match names them.
#pragma once

#include "core/Player.h"

#include <vector>

class BattleRoomInfo;
class GameUser;

class OnlineMatchPlayers
{
public:
    // The rating class of a member: the PPD class when no MPR is known, the MPR class when no PPD is
    // known, otherwise the mean of the two; the whole part of it.
    static int ratingClass(float ppd, float mpr);
    // A new player record for one member of the record; every rule option is a new record's.
    static Player fromUser(const GameUser& user);
    // The two players, the first thrower first; empty without a record or when the record lacks one.
    static std::vector<Player> fromRoom(const BattleRoomInfo* room);
    // Makes the online client's room record the running game's player list (`Context::mPlayerList`).
    // Without a record holding both players the list is emptied and false returned, so that no match
    // is played against a player who is not there; `tag` names the caller in the log line.
    static bool takeRoomPlayers(const char* tag);
};
