// A checkout route of up to three darts and whether the screen should show it.
#pragma once

#include "games/zero_one/Hint.h"

#include <vector>

class GameOneHint
{
public:
    explicit GameOneHint(std::vector<Hint> route);

    void setIsShow(bool show);
    bool IsShow() const;
    // A copy of the route, in throwing order.
    std::vector<Hint> getValue() const;

private:
    std::vector<Hint> mHints;
    bool mIsShow = false;
};
