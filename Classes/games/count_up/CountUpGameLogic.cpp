// The count-up rules object: start and restart.
#include "games/count_up/CountUpGameLogic.h"

#include "core/Context.h"
#include "engine/Log.h"

namespace
{
CountUpGameLogic* gInstance = nullptr;
constexpr int kHalfItRounds = 9;
constexpr int kHalfItStart = 40;
} // namespace

CountUpGameLogic* CountUpGameLogic::getInstance()
{
    if (!gInstance)
        gInstance = new CountUpGameLogic();
    return gInstance;
}

void CountUpGameLogic::removeAllData()
{
    delete gInstance;
    gInstance = nullptr;
}

CountUpGameLogic::CountUpGameLogic() = default;

CountUpGameLogic::~CountUpGameLogic() = default;

void CountUpGameLogic::init(int count, CountUpType type)
{
    engine::log("<%s> init count:%d type:%d", mTag, count, static_cast<int>(type));
    mPlayerCount = count;
    mCountUpType = type;
    mNowPlayerIndex = 0;
    nowRound = 1;
    dart_count = 1;
    mErrorState = false;
    mStandarScore = 0;
    if (type == HALF_IT)
    {
        mTotalRound = kHalfItRounds;
        mStandarScore = kHalfItStart;
    }
    for (Player& player : Context::mPlayerList)
    {
        player.resetNowScore();
        player.roundScores.clear();
        player.total_Score = mStandarScore;
    }
}

void CountUpGameLogic::reStartGame()
{
    engine::log("<%s> --reStartGame--", mTag);
    dart_count = 1;
    mNowPlayerIndex = 0;
    nowRound = 1;
    mErrorState = false;
    Context::resetAllPlayerSocre();
    for (Player& player : Context::mPlayerList)
    {
        player.total_Score = mStandarScore;
        player.doubleInDone = false;
        player.resetGlory();
    }
}

int CountUpGameLogic::getTotalRound()
{
    return mTotalRound;
}

int CountUpGameLogic::getNowRound()
{
    return nowRound;
}

CountUpType CountUpGameLogic::getCountUpType()
{
    return mCountUpType;
}

int CountUpGameLogic::getPlayerCount()
{
    return mPlayerCount;
}

int CountUpGameLogic::getStandarScore()
{
    return mStandarScore;
}

void CountUpGameLogic::bingCCBluetooth()
{
    mBluetooth = std::make_unique<bluetooth_plugin::CCBluetooth>(this);
    bluetooth_plugin::CCBluetooth::startLeScan();
}
