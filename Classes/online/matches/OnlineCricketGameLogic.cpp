#include "online/matches/OnlineCricketGameLogic.h"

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

void OnlineCricketGameLogic::init(CricketGameType /*type*/, int /*playerCount*/) {}
