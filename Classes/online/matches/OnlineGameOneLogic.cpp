#include "online/matches/OnlineGameOneLogic.h"

#include "core/Context.h"
#include "online/client/OnlineCenter.h"
#include "online/matches/OnlineMatchPlayers.h"

#include <memory>

namespace
{
std::unique_ptr<OnlineGameOneLogic> instance;
}

OnlineGameOneLogic* OnlineGameOneLogic::getInstance()
{
    if (!instance)
        instance = std::make_unique<OnlineGameOneLogic>();
    return instance.get();
}

void OnlineGameOneLogic::removeAllData()
{
    instance.reset();
}

void OnlineGameOneLogic::init(int count)
{
    if (!OnlineMatchPlayers::takeRoomPlayers("OnlineGameOneLogic"))
        count = 0;
    setPlayerCount(count);
    const BattleRoomInfo* room = OnlineCenter::getInstance()->getBattleInfo();
    const int start = room && room->getGameType() == 1 ? 701 : 501;
    setStandardScore(start);
    setDefRound(start);
}

void OnlineGameOneLogic::setPlayerCount(int n)
{
    playerCount = n;
    nowDartPlayerIndex = 0;
    nowRound = 1;
}

void OnlineGameOneLogic::setStandardScore(int s)
{
    standarScore = s;
    for (Player& player : Context::mPlayerList)
    {
        player.setStandardScore(s);
        player.resetGlory();
        player.doubleInDone = false;
    }
}

void OnlineGameOneLogic::setDefRound(int s)
{
    if (s == 301)
        totalRound = 10;
    else if (s == 501 || s == 701 || s == 901 || s == 1101 || s == 1501)
        totalRound = 15;
}
