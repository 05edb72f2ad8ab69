#include "online/matches/OnlineCountUpGameLogic.h"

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

void OnlineCountUpGameLogic::init(int /*playerCount*/, CountUpType /*type*/) {}
