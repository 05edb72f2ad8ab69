// The best-of-three match and its three games.
#include "games/MatchGameLogic.h"

#include "engine/Log.h"

namespace
{
MatchGameLogic* gInstance = nullptr;
} // namespace

MatchGameLogic* MatchGameLogic::getInstance()
{
    if (!gInstance)
        gInstance = new MatchGameLogic();
    return gInstance;
}

void MatchGameLogic::removeAllData()
{
    // Deleting null does nothing, so this may run before a match exists; clearing the pointer is
    // what makes the next getInstance build a new match instead of returning the deleted one.
    delete gInstance;
    gInstance = nullptr;
}

MatchGameLogic::MatchGameLogic()
{
    for (auto& game : mGames)
        game = std::make_unique<GameRound>();
}

MatchGameLogic::~MatchGameLogic() = default;

void MatchGameLogic::init()
{
    engine::log("<%s> init", mTag);
    // Each assignment destroys the game held before, so a pointer taken earlier from getGameRound
    // must not be used after this; the match object itself stays the same.
    for (auto& game : mGames)
        game = std::make_unique<GameRound>();
}

GameRound* MatchGameLogic::getGameRound(int index)
{
    if (index == 0)
        return mGames[0].get();
    if (index == 1)
        return mGames[1].get();
    return mGames[2].get();
}

void MatchGameLogic::printLog()
{
    engine::log("<%s> 1:%s", mTag, mGames[0]->getGameMode().c_str());
    engine::log("<%s> 2:%s", mTag, mGames[1]->getGameMode().c_str());
    engine::log("<%s> 3:%s", mTag, mGames[2]->getGameMode().c_str());
}
