// The BEYOND TOP rules object: the start of a game.
#include "games/party/BeyondTopGameLogic.h"

#include "board/LEDDelegate.h"
#include "core/Context.h"
#include "engine/Log.h"

namespace
{
BeyondTopGameLogic* gInstance = nullptr;
constexpr int kLightCommandLength = 15;
} // namespace

BeyondTopGameLogic* BeyondTopGameLogic::getInstance()
{
    if (!gInstance)
        gInstance = new BeyondTopGameLogic();
    return gInstance;
}

void BeyondTopGameLogic::removeAllData()
{
    delete gInstance;
    gInstance = nullptr;
}

BeyondTopGameLogic::BeyondTopGameLogic() = default;

BeyondTopGameLogic::~BeyondTopGameLogic() = default;

void BeyondTopGameLogic::init()
{
    engine::log("<%s> init", tag);
    roles.clear();
    for (const Player& player : Context::mPlayerList)
        roles.push_back({player.name, player.isMaster, kLives});
    playerCount = static_cast<int>(roles.size());
    totalRound = 10;
    nowPlayer = 0;
    nowRound = 1;
    dartCount = 1;
    mTargetScore = 30;
    LEDDelegate* lights = LEDDelegate::getInstance();
    lights->setAllLEDColor(1, 1, 1);
    lights->setAllLEDEnable(true);
    bluetooth_plugin::CCBluetooth::sendCommand(lights->getLedCommand(), kLightCommandLength);
}

int BeyondTopGameLogic::getPlayerCount()
{
    return playerCount;
}

int BeyondTopGameLogic::getNowRound()
{
    return nowRound;
}

int BeyondTopGameLogic::getTotalRound()
{
    return totalRound;
}

int BeyondTopGameLogic::getTargetScore()
{
    return mTargetScore;
}

std::vector<std::string> BeyondTopGameLogic::getRoleNames()
{
    std::vector<std::string> names;
    for (const RoleStart& role : roles)
        names.push_back(role.name);
    return names;
}

void BeyondTopGameLogic::bingCCBluetooth()
{
    bluetooth = std::make_unique<bluetooth_plugin::CCBluetooth>(this);
    bluetooth_plugin::CCBluetooth::startLeScan();
}
