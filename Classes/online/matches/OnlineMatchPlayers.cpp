// Reading the players of a starting match out of the room record.
#include "online/matches/OnlineMatchPlayers.h"

#include "core/Context.h"
#include "core/MyUtility.h"
#include "engine/Log.h"
#include "online/client/BattleRoomInfo.h"
#include "online/client/GameUser.h"
#include "online/client/OnlineCenter.h"

int OnlineMatchPlayers::ratingClass(float ppd, float mpr)
{
    // MPR is tested first, so a member with neither value gets the PPD class of 0.
    if (mpr == 0)
        return static_cast<int>(MyUtility::getPPDRanking(ppd));
    if (ppd == 0)
        return static_cast<int>(MyUtility::getMPRRanking(mpr));
    // Classes 5 and 8 have the mean 6.5, and the cast cuts it to 6.
    return static_cast<int>((MyUtility::getPPDRanking(ppd) + MyUtility::getMPRRanking(mpr)) / 2);
}

Player OnlineMatchPlayers::fromUser(const GameUser& user)
{
    Player player;
    player.userId = user.userId;
    player.name = user.nickName;
    player.lang = user.lang;
    player.headIconUrl = user.headIcon;
    player.battleTotal = user.total;
    player.ratingClass = ratingClass(user.ppd, user.mpr);
    return player;
}

std::vector<Player> OnlineMatchPlayers::fromRoom(const BattleRoomInfo* room)
{
    // One missing member empties the whole result, so callers get two players or none.
    if (!room || !room->getFirstUser() || !room->getLastUser())
        return {};
    return {fromUser(*room->getFirstUser()), fromUser(*room->getLastUser())};
}

bool OnlineMatchPlayers::takeRoomPlayers(const char* tag)
{
    std::vector<Player> players = fromRoom(OnlineCenter::getInstance()->getBattleInfo());
    if (players.empty())
        engine::log("<%s> no room record with both players: the match has no players", tag);
    // Read before the move, because afterwards `players` can no longer tell whether the room held
    // both members. OnlineGameOneLogic::init turns a false result into a player count of 0.
    const bool both = !players.empty();
    Context::setPlayerOrder(std::move(players));
    return both;
}
