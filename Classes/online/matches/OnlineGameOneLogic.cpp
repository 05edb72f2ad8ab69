#include "online/matches/OnlineGameOneLogic.h"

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

void OnlineGameOneLogic::init(int /*playerCount*/) {}
