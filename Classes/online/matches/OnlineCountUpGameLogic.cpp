#include "online/matches/OnlineCountUpGameLogic.h"

#include "core/Context.h"
#include "online/matches/OnlineMatchPlayers.h"

#include <memory>

namespace
{
std::unique_ptr<OnlineCountUpGameLogic> instance;
}

OnlineCountUpGameLogic* OnlineCountUpGameLogic::getInstance()
{
    if (!instance)
        instance = std::make_unique<OnlineCountUpGameLogic>();
    return instance.get();
}

void OnlineCountUpGameLogic::removeAllData()
{
    instance.reset();
}

void OnlineCountUpGameLogic::init(int count, CountUpType type)
{
    countUpType = type;
    if (!OnlineMatchPlayers::takeRoomPlayers("OnlineCountUpGameLogic"))
        count = 0;
    setPlayerCount(count);
    setStandardScore(0);
    if (type == HALF_IT)
    {
        totalRound = 9;
        setStandardScore(40);
    }
}

void OnlineCountUpGameLogic::setPlayerCount(int n)
{
    playerCount = n;
    nowDartPlayerIndex = 0;
    nowRound = 1;
}

void OnlineCountUpGameLogic::setStandardScore(int s)
{
    standarScore = s;
    for (Player& player : Context::mPlayerList)
    {
        player.setStandardScore(s);
        player.resetGlory();
        player.doubleInDone = false;
    }
}
