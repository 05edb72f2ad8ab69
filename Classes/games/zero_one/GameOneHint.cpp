// A checkout route and its show flag.
#include "games/zero_one/GameOneHint.h"

#include <utility>

GameOneHint::GameOneHint(std::vector<Hint> route) : mHints(std::move(route)) {}

void GameOneHint::setIsShow(bool show)
{
    mIsShow = show;
}

bool GameOneHint::IsShow() const
{
    return mIsShow;
}

std::vector<Hint> GameOneHint::getValue() const
{
    return mHints;
}
