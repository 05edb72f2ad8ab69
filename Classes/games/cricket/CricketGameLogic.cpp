// The Cricket rules object: start, restart, the match flag and the turn records.
#include "games/cricket/CricketGameLogic.h"

#include "core/Context.h"
#include "engine/Log.h"

namespace
{
CricketGameLogic* gInstance = nullptr;
} // namespace

CricketGameLogic* CricketGameLogic::getInstance()
{
    if (!gInstance)
        gInstance = new CricketGameLogic();
    return gInstance;
}

void CricketGameLogic::removeAllData()
{
    delete gInstance;
    gInstance = nullptr;
}

CricketGameLogic::CricketGameLogic() = default;

CricketGameLogic::~CricketGameLogic() = default;

void CricketGameLogic::init(CricketGameType type, int count)
{
    engine::log("<%s> init type:%d count:%d", tag, static_cast<int>(type), count);
    setPlayerCount(count);
    gameType = type;
    errorState = false;
}

void CricketGameLogic::setPlayerCount(int n)
{
    playerCount = n;
    nowPlayer = 0;
    nowRound = 0;
    roundList.clear();
    for (int i = 0; i < n && static_cast<size_t>(i) < Context::mPlayerList.size(); ++i)
    {
        Player& player = Context::mPlayerList[static_cast<size_t>(i)];
        player.total_Score = 0;
        player.resetNowScore();
        roundList.emplace_back();
    }
    // The first thrower's first turn is open from the start.
    if (!roundList.empty())
        roundList[0].emplace_back();
}

void CricketGameLogic::reStartGame()
{
    dart_count = 1;
    nowPlayer = 0;
    nowRound = 0;
    errorState = false;
    Context::resetAllPlayerSocre();
    for (Player& player : Context::mPlayerList)
        player.resetGlory();
    init(gameType, playerCount);
}

void CricketGameLogic::setIsMatch(bool match)
{
    isMatch = match;
}

bool CricketGameLogic::IsMatch()
{
    return isMatch;
}

std::vector<Round_item>& CricketGameLogic::getPlayerRoundList(int index)
{
    if (index < 0 || static_cast<size_t>(index) >= roundList.size())
    {
        static std::vector<Round_item> none;
        none.clear();
        return none;
    }
    return roundList[static_cast<size_t>(index)];
}

CricketGameType CricketGameLogic::getGameType()
{
    return gameType;
}

int CricketGameLogic::getPlayerCount()
{
    return playerCount;
}

void CricketGameLogic::bingCCBluetooth()
{
    bluetooth = std::make_unique<bluetooth_plugin::CCBluetooth>(this);
    bluetooth_plugin::CCBluetooth::startLeScan();
}
