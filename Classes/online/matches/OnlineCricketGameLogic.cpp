#include "online/matches/OnlineCricketGameLogic.h"

#include "core/Context.h"
#include "online/matches/OnlineMatchPlayers.h"

#include <memory>

namespace
{
std::unique_ptr<OnlineCricketGameLogic> instance;
}

OnlineCricketGameLogic* OnlineCricketGameLogic::getInstance()
{
    if (!instance)
        instance = std::make_unique<OnlineCricketGameLogic>();
    return instance.get();
}

void OnlineCricketGameLogic::removeAllData()
{
    instance.reset();
}

void OnlineCricketGameLogic::init(CricketGameType type, int count)
{
    if (!OnlineMatchPlayers::takeRoomPlayers("OnlineCricketGameLogic"))
        count = 0;
    playerCount = count;
    for (Player& player : Context::mPlayerList)
        player.total_Score = 0;
    areaList.assign(static_cast<size_t>(count), OpenArea());
    total_Round = 20;
    gameType = type;
}

std::vector<Round_item>& OnlineCricketGameLogic::getPlayerRoundList(int player)
{
    if (player < 0)
        player = 0;
    if (static_cast<size_t>(player) >= roundList.size())
        roundList.resize(static_cast<size_t>(player) + 1);
    return roundList[static_cast<size_t>(player)];
}
